function varargout = ddinv (a_hi, a_lo)
% DDINV  Double-double inverse of a square matrix (LU without pivoting).
%
%   [V_HI, V_LO, A_HI, A_LO, Y_HI, Y_LO] = DDINV (A_HI, A_LO)
%
%   V is the inverse of A.  The further outputs are A overwritten by its
%   factors (multipliers of L below the diagonal, U on and above it) and the
%   work vector y (the forward substitution of the last column).  There is
%   no pivoting: a zero pivot (a permutation matrix, say) gives NaN.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also ddlu, ddgauss, qdinv.
  if (nargin < 1)
    error ('binotetra:usage', 'ddinv: argument A_HI is missing');
  end
  if (nargin < 2), a_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddinv', a_hi, a_lo);
end

function varargout = ddlu (a_hi, a_lo)
% DDLU  Double-double LU factorisation without pivoting.
%
%   [L_HI, L_LO, U_HI, U_LO, A_HI, A_LO] = DDLU (A_HI, A_LO)
%
%   A = L*U with L unit lower triangular and U upper triangular (Doolittle).
%   Below the diagonal U holds the tiny residuals of the elimination; the
%   last outputs are A as reduced in place, equal to U.  There is no
%   pivoting: a zero pivot gives NaN in the rows below it.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also ddgauss, ddinv, qdlu.
  if (nargin < 1)
    error ('binotetra:usage', 'ddlu: argument A_HI is missing');
  end
  if (nargin < 2), a_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddlu', a_hi, a_lo);
end

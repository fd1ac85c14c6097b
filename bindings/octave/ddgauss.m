function varargout = ddgauss (a_hi, a_lo, b_hi, b_lo)
% DDGAUSS  Solve A*x = b in double-double arithmetic (partial pivoting).
%
%   [X_HI, X_LO, A_HI, A_LO, B_HI, B_LO] = DDGAUSS (A_HI, A_LO, B_HI, B_LO)
%
%   A is a square matrix (components A_HI, A_LO), b a vector of as many
%   elements.  Gaussian elimination with partial pivoting on the high
%   components, then back substitution.  The further outputs are A and b as
%   the elimination leaves them: U on and above the diagonal, the pivot-time
%   entries below it, and the reduced right-hand side.  A zero pivot gives
%   NaN in the dependent elements of x.  The inputs themselves are not
%   changed.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also ddlu, ddinv, qdgauss.
  if (nargin < 1)
    error ('binotetra:usage', 'ddgauss: argument A_HI is missing');
  end
  if (nargin < 3)
    msg = 'ddgauss: argument B_HI is missing';
    if (nargin >= 2)
      msg = [msg '; ddgauss (A, B) passes B as A_LO: write ddgauss (A, 0, B)'];
    end
    error ('binotetra:usage', msg);
  end
  if (nargin < 4), b_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddgauss', a_hi, a_lo, b_hi, b_lo);
end

function varargout = qdgauss (a0, a1, a2, a3, b0, b1, b2, b3)
% QDGAUSS  Solve A*x = b in quad-double arithmetic (partial pivoting).
%
%   [X0, X1, X2, X3, A0, A1, A2, A3, B0, B1, B2, B3] = QDGAUSS (A0, A1, A2, A3, B0, B1, B2, B3)
%
%   As ddgauss, with four components per number: pivoting on the leading
%   components, the further outputs are A and b as the elimination leaves
%   them.  The inputs themselves are not changed.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also qdlu, qdinv, ddgauss.
  if (nargin < 1)
    error ('binotetra:usage', 'qdgauss: argument A0 is missing');
  end
  if (nargin < 5)
    msg = 'qdgauss: argument B0 is missing';
    if (nargin >= 2)
      msg = [msg '; qdgauss (A, B) passes B as A1: write qdgauss (A, 0, 0, 0, B)'];
    end
    error ('binotetra:usage', msg);
  end
  if (nargin < 6), b1 = 0; end
  if (nargin < 7), b2 = 0; end
  if (nargin < 8), b3 = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdgauss', a0, a1, a2, a3, b0, b1, b2, b3);
end

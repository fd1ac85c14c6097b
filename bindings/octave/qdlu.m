function varargout = qdlu (a0, a1, a2, a3)
% QDLU  Quad-double LU factorisation without pivoting.
%
%   [L0, L1, L2, L3, U0, U1, U2, U3, A0, A1, A2, A3] = QDLU (A0, A1, A2, A3)
%
%   As ddlu, with four components per number: A = L*U, L unit lower
%   triangular; the last outputs are A as reduced in place, equal to U.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also qdgauss, qdinv, ddlu.
  if (nargin < 1)
    error ('binotetra:usage', 'qdlu: argument A0 is missing');
  end
  if (nargin < 2), a1 = 0; end
  if (nargin < 3), a2 = 0; end
  if (nargin < 4), a3 = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdlu', a0, a1, a2, a3);
end

function varargout = qdinv (a0, a1, a2, a3)
% QDINV  Quad-double inverse of a square matrix (LU without pivoting).
%
%   [V0, V1, V2, V3, A0, A1, A2, A3, Y0, Y1, Y2, Y3] = QDINV (A0, A1, A2, A3)
%
%   As ddinv, with four components per number: V is the inverse, then A
%   overwritten by its factors and the work vector y.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also qdlu, qdgauss, ddinv.
  if (nargin < 1)
    error ('binotetra:usage', 'qdinv: argument A0 is missing');
  end
  if (nargin < 2), a1 = 0; end
  if (nargin < 3), a2 = 0; end
  if (nargin < 4), a3 = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdinv', a0, a1, a2, a3);
end

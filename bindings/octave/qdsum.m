function varargout = qdsum (a0, a1, a2, a3)
% QDSUM  Quad-double sum of all elements.
%
%   [S0, S1, S2, S3] = QDSUM (A0, A1, A2, A3)
%
%   A0 .. A3: components of the array, summed in storage (column-major)
%   order.  An empty array gives zero.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also qdip, ddsum.
  if (nargin < 1)
    error ('binotetra:usage', 'qdsum: argument A0 is missing');
  end
  if (nargin < 2), a1 = 0; end
  if (nargin < 3), a2 = 0; end
  if (nargin < 4), a3 = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdsum', a0, a1, a2, a3);
end

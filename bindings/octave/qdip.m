function varargout = qdip (x0, x1, x2, x3, y0, y1, y2, y3)
% QDIP  Quad-double inner product sum of x(i) * y(i).
%
%   [S0, S1, S2, S3] = QDIP (X0, X1, X2, X3, Y0, Y1, Y2, Y3)
%
%   X and Y have the same number of elements, taken in storage order.  Empty
%   vectors give zero.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also qdsum, qdnorm_two, ddip.
  if (nargin < 1)
    error ('binotetra:usage', 'qdip: argument X0 is missing');
  end
  if (nargin < 5)
    msg = 'qdip: argument Y0 is missing';
    if (nargin >= 2)
      msg = [msg '; qdip (X, Y) passes Y as X1: write qdip (X, 0, 0, 0, Y)'];
    end
    error ('binotetra:usage', msg);
  end
  if (nargin < 6), y1 = 0; end
  if (nargin < 7), y2 = 0; end
  if (nargin < 8), y3 = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdip', x0, x1, x2, x3, y0, y1, y2, y3);
end

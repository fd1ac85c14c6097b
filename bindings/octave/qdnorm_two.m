function varargout = qdnorm_two (x0, x1, x2, x3)
% QDNORM_TWO  Quad-double Euclidean norm of all elements.
%
%   [R0, R1, R2, R3] = QDNORM_TWO (X0, X1, X2, X3)
%
%   No scaling: squares beyond about 1e300 overflow.  An empty or all-zero
%   vector gives zero.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also qdip, ddnorm_two.
  if (nargin < 1)
    error ('binotetra:usage', 'qdnorm_two: argument X0 is missing');
  end
  if (nargin < 2), x1 = 0; end
  if (nargin < 3), x2 = 0; end
  if (nargin < 4), x3 = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdnorm_two', x0, x1, x2, x3);
end

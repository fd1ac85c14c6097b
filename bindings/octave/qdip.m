function varargout = qdip (x0, x1, x2, x3, y0, y1, y2, y3)
% QDIP  Quad-double inner product sum of x(i) * y(i).
%
%   [S0, S1, S2, S3] = QDIP (X0, X1, X2, X3, Y0, Y1, Y2, Y3)
%
%   X and Y have the same number of elements, taken in storage order.  Empty
%   vectors give zero.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Only the outputs asked for
%   are returned.
%
%   See also qdsum, qdnorm_two, ddip.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdip', x0, x1, x2, x3, y0, y1, y2, y3);
end

function varargout = qddot (varargin)
% QDDOT  Quad-double inner product of X and Y (bitetralin).
%
%   [RESULT, INFO] = QDDOT (N, X0, X1, X2, X3, Y0, Y1, Y2, Y3, 4)
%
%   RESULT = [c0; c1; c2; c3] is the sum of x(i) * y(i), i = 1 .. N,
%   accumulated left to right in the IEEE-grade arithmetic.
%   The arguments are those of the C function in bitetralin.h but the info
%   cell, in order (sizes as integers; the result a count of words); INFO is
%   0, or -i when argument i is illegal.  See docs/bitetralin.md.
%
%   See also dddot, qdsumv.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qddot', varargin{:});
end

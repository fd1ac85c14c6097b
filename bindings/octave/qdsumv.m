function varargout = qdsumv (varargin)
% QDSUMV  Quad-double sum of the elements of X (bitetralin).
%
%   [RESULT, INFO] = QDSUMV (N, X0, X1, X2, X3, 4)
%
%   RESULT = [c0; c1; c2; c3] is the sum of x(i), i = 1 .. N, left to right
%   in the IEEE-grade arithmetic.
%   The arguments are those of the C function in bitetralin.h but the info
%   cell, in order (sizes as integers; the result a count of words); INFO is
%   0, or -i when argument i is illegal.  See docs/bitetralin.md.
%
%   See also ddsumv, qdsum, qddot.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdsumv', varargin{:});
end

function varargout = dddot (varargin)
% DDDOT  Double-double inner product of X and Y (bitetralin).
%
%   [RESULT, INFO] = DDDOT (N, X_HI, X_LO, Y_HI, Y_LO, 2)
%
%   RESULT = [hi; lo] is the sum of x(i) * y(i), i = 1 .. N, accumulated
%   left to right in the IEEE-grade arithmetic.
%   The arguments are those of the C function in bitetralin.h but the info
%   cell, in order (sizes as integers; the result a count of words); INFO is
%   0, or -i when argument i is illegal.  See docs/bitetralin.md.
%
%   See also qddot, ddsumv.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('dddot', varargin{:});
end

function varargout = ddsumv (varargin)
% DDSUMV  Double-double sum of the elements of X (bitetralin).
%
%   [RESULT, INFO] = DDSUMV (N, X_HI, X_LO, 2)
%
%   RESULT = [hi; lo] is the sum of x(i), i = 1 .. N, left to right in the
%   IEEE-grade arithmetic.
%   The arguments are those of the C function in bitetralin.h but the info
%   cell, in order (sizes as integers; the result a count of words); INFO is
%   0, or -i when argument i is illegal.  See docs/bitetralin.md.
%
%   See also qdsumv, ddsum, dddot.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddsumv', varargin{:});
end

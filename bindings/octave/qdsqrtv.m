function varargout = qdsqrtv (a0, a1, a2, a3)
% QDSQRTV  Quad-double square root of every element, IEEE-grade.
%
%   [C0, C1, C2, C3] = QDSQRTV (A0, A1, A2, A3)
%
%   A0 .. A3 are real double arrays of one size, the four components of the
%   argument; the results have that size.  The value of an element is the
%   exact sum of its components, normalised or not; the result is
%   normalised, within 2^-206 relative for every positive value, subnormal
%   ones and up to realmax included.  sqrt(+Inf) = +Inf, sqrt(+-0) = +-0
%   (lower components +0); a negative value or a NaN component gives NaN
%   (0x7FF8000000000000) in all four components.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also qdsqrt, qdpow.
  if (nargin < 1)
    error ('binotetra:usage', 'qdsqrtv: argument A0 is missing');
  end
  if (nargin < 2), a1 = 0; end
  if (nargin < 3), a2 = 0; end
  if (nargin < 4), a3 = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdsqrtv', a0, a1, a2, a3);
end

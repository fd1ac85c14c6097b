function varargout = qdcbrt (a0, a1, a2, a3)
% QDCBRT  IEEE-grade quad-double real cube root of every element.
%
%   [C0, C1, C2, C3] = QDCBRT (A0, A1, A2, A3)
%
%   A0 .. A3 are real double arrays of one size, the four components of the
%   argument; the results have that size.  The value of an element is the
%   exact sum of its components, normalised or not; the root is odd,
%   within 2^-205 relative over the whole range (subnormals included), and
%   exact where it is a quad-double: qdcbrt (8) is 2, qdcbrt (-27) is -3.
%   cbrt(+-0) = +-0, cbrt(+-Inf) = +-Inf (lower components +0); a NaN
%   component gives NaN (0x7FF8000000000000) in all four components.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also ddcbrt, qdsqrtv, qdpow.
  if (nargin < 1)
    error ('binotetra:usage', 'qdcbrt: argument A0 is missing');
  end
  if (nargin < 2), a1 = 0; end
  if (nargin < 3), a2 = 0; end
  if (nargin < 4), a3 = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdcbrt', a0, a1, a2, a3);
end

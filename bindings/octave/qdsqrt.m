function varargout = qdsqrt (a0, a1, a2, a3)
% QDSQRT  Quad-double square root of every element.
%
%   [C0, C1, C2, C3] = QDSQRT (A0, A1, A2, A3)
%
%   A0 .. A3 are real double arrays of one size, the four components of the
%   argument; the results have that size.  A zero element gives (a0, +0, +0,
%   +0); a negative, infinite or NaN leading component gives NaN in all four
%   components.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also ddsqrt, qdpow.
  if (nargin < 1)
    error ('binotetra:usage', 'qdsqrt: argument A0 is missing');
  end
  if (nargin < 2), a1 = 0; end
  if (nargin < 3), a2 = 0; end
  if (nargin < 4), a3 = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdsqrt', a0, a1, a2, a3);
end

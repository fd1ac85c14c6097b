function r = qdcmp (a0, a1, a2, a3, b0, b1, b2, b3)
% QDCMP  Exact comparison of every quad-double element of A with that of B.
%
%   R = QDCMP (A0, A1, A2, A3, B0, B1, B2, B3)
%
%   R (int32, the size of A0) is -1, 0 or 1 as the exact value of an
%   element of A (the sum of its components, normalised or not) is below,
%   equal to or above that of B, and 2 (unordered) when either value is
%   NaN.  Infinities compare as in IEEE; +0 and -0 are equal.
%
%   All arguments are real double arrays of one size (a scalar lower
%   component applies to every element); numbers are given by their
%   component arrays, leading component first.
%
%   See also qdtodd, ddcmp.
  if (nargin < 8)
    error ('binotetra:usage', 'qdcmp: every component of A and B is needed');
  end
  if (isscalar (a1) && ! isscalar (a0)), a1 = repmat (a1, size (a0)); end
  if (isscalar (a2) && ! isscalar (a0)), a2 = repmat (a2, size (a0)); end
  if (isscalar (a3) && ! isscalar (a0)), a3 = repmat (a3, size (a0)); end
  if (isscalar (b0) && ! isscalar (a0)), b0 = repmat (b0, size (a0)); end
  if (isscalar (b1) && ! isscalar (a0)), b1 = repmat (b1, size (a0)); end
  if (isscalar (b2) && ! isscalar (a0)), b2 = repmat (b2, size (a0)); end
  if (isscalar (b3) && ! isscalar (a0)), b3 = repmat (b3, size (a0)); end
  r = binotetra_mex ('qdcmp', a0, a0, a1, a2, a3, b0, b1, b2, b3, int32 (numel (a0)), int32 (1));
  r = reshape (r, size (a0));
end

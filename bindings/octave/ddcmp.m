function r = ddcmp (a_hi, a_lo, b_hi, b_lo)
% DDCMP  Exact comparison of every double-double element of A with that of B.
%
%   R = DDCMP (A_HI, A_LO, B_HI, B_LO)
%
%   R (int32, the size of A_HI) is -1, 0 or 1 as the exact value of an
%   element of A (the sum of its components, normalised or not) is below,
%   equal to or above that of B, and 2 (unordered) when either value is
%   NaN.  Infinities compare as in IEEE; +0 and -0 are equal.
%
%   All arguments are real double arrays of one size (a scalar lower
%   component applies to every element); numbers are given by their
%   component arrays, leading component first.
%
%   See also qdtodd, ddtoqd.
  if (nargin < 4)
    error ('binotetra:usage', 'ddcmp: every component of A and B is needed');
  end
  if (isscalar (a_lo) && ! isscalar (a_hi)), a_lo = repmat (a_lo, size (a_hi)); end
  if (isscalar (b_hi) && ! isscalar (a_hi)), b_hi = repmat (b_hi, size (a_hi)); end
  if (isscalar (b_lo) && ! isscalar (a_hi)), b_lo = repmat (b_lo, size (a_hi)); end
  r = binotetra_mex ('ddcmp', a_hi, a_hi, a_lo, b_hi, b_lo, int32 (numel (a_hi)), int32 (1));
  r = reshape (r, size (a_hi));
end

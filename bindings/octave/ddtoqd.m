function [c0, c1, c2, c3] = ddtoqd (a_hi, a_lo)
% DDTOQD  Every double-double element as a quad-double, exactly.
%
%   [C0, C1, C2, C3] = DDTOQD (A_HI, A_LO)
%
%   The exact value A_HI + A_LO of each element as the normalised
%   quad-double (C0, C1, 0, 0), C0 the binary64 nearest the value.  NaN
%   gives NaN in every component, an infinity (or a value of magnitude
%   2^1024 - 2^970 or more) that infinity with zero lower components.
%
%   All arguments are real double arrays of one size (a scalar lower
%   component applies to every element); numbers are given by their
%   component arrays, leading component first.
%   A lower component left out is zero.
%
%   See also qdtodd, ddcmp.
  if (nargin < 1)
    error ('binotetra:usage', 'ddtoqd: argument A_HI is missing');
  end
  if (nargin < 2), a_lo = 0; end
  if (isscalar (a_lo) && ! isscalar (a_hi)), a_lo = repmat (a_lo, size (a_hi)); end
  s = size (a_hi);
  [c0, c1, c2, c3] = binotetra_mex ('ddtoqd', a_hi, a_hi, a_hi, a_hi, a_hi, a_lo, ...
                                    int32 (numel (a_hi)), int32 (1));
  c0 = reshape (c0, s);
  c1 = reshape (c1, s);
  c2 = reshape (c2, s);
  c3 = reshape (c3, s);
end

function [r_hi, r_lo] = qdtodd (a0, a1, a2, a3)
% QDTODD  The nearest double-double of every quad-double element.
%
%   [R_HI, R_LO] = QDTODD (A0, A1, A2, A3)
%
%   The value of an element is the exact sum of its four components,
%   normalised or not; R_HI is the binary64 nearest it and R_LO the
%   binary64 nearest what R_HI leaves (ties to even).  NaN gives NaN in
%   both components, an infinity (or a value of magnitude 2^1024 - 2^970
%   or more) that infinity with a zero low component.
%
%   All arguments are real double arrays of one size (a scalar lower
%   component applies to every element); numbers are given by their
%   component arrays, leading component first.
%   Lower components left out are zero.
%
%   See also ddtoqd, qdcmp.
  if (nargin < 1)
    error ('binotetra:usage', 'qdtodd: argument A0 is missing');
  end
  if (nargin < 2), a1 = 0; end
  if (nargin < 3), a2 = 0; end
  if (nargin < 4), a3 = 0; end
  w = binotetra_words ({a0, a1, a2, a3});
  [r_hi, r_lo] = binotetra_mex ('qdtodd', w{1}, w{1}, w{:}, ...
                                int32 (numel (a0)), int32 (1));
  r_hi = reshape (r_hi, size (a0));
  r_lo = reshape (r_lo, size (a0));
end

function w = binotetra_words (c)
  for j = 1:numel (c)
    if (isscalar (c{j}) && ! isscalar (c{1}))
      c{j} = repmat (c{j}, size (c{1}));
    end
  end
  w = c;
end

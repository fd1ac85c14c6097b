function [s0, s1, s2, s3, c0, c1, c2, c3] = qdsincos (a0, a1, a2, a3)
% QDSINCOS  IEEE-grade quad-double sine and cosine of every element.
%
%   [S0, S1, S2, S3, C0, C1, C2, C3] = QDSINCOS (A0, A1, A2, A3)
%
%   One call for the whole array, one argument reduction for both: S0 .. S3
%   are bit for bit what QDSINV gives, C0 .. C3 what QDCOSV gives; the
%   results have the size of A0.
%
%   All arguments are real double arrays of one size (a scalar lower
%   component applies to every element); numbers are given by their
%   component arrays, leading component first.
%   Lower components left out are zero.
%
%   See also qdsinv, qdcosv, ddsincos.
  if (nargin < 1)
    error ('binotetra:usage', 'qdsincos: argument A0 is missing');
  end
  if (nargin < 2), a1 = 0; end
  if (nargin < 3), a2 = 0; end
  if (nargin < 4), a3 = 0; end
  w = binotetra_words ({a0, a1, a2, a3});
  [s0, s1, s2, s3, c0, c1, c2, c3] = binotetra_mex ('qdsincos', w{1}, w{1}, w{1}, w{1}, ...
                                                    w{1}, w{1}, w{1}, w{1}, w{:}, ...
                                                    numel (a0), 1);
  s0 = reshape (s0, size (a0));
  s1 = reshape (s1, size (a0));
  s2 = reshape (s2, size (a0));
  s3 = reshape (s3, size (a0));
  c0 = reshape (c0, size (a0));
  c1 = reshape (c1, size (a0));
  c2 = reshape (c2, size (a0));
  c3 = reshape (c3, size (a0));
end

function w = binotetra_words (c)
  for j = 1:numel (c)
    if (isscalar (c{j}) && ! isscalar (c{1}))
      c{j} = repmat (c{j}, size (c{1}));
    end
  end
  w = c;
end

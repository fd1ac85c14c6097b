function [s_hi, s_lo, c_hi, c_lo] = ddsincos (a_hi, a_lo)
% DDSINCOS  IEEE-grade double-double sine and cosine of every element.
%
%   [S_HI, S_LO, C_HI, C_LO] = DDSINCOS (A_HI, A_LO)
%
%   One call for the whole array, one argument reduction for both: S is
%   bit for bit what DDSINV gives, C what DDCOSV gives; the results have
%   the size of A_HI.
%
%   All arguments are real double arrays of one size (a scalar lower
%   component applies to every element); numbers are given by their
%   component arrays, leading component first.
%   Lower components left out are zero.
%
%   See also ddsinv, ddcosv, qdsincos.
  if (nargin < 1)
    error ('binotetra:usage', 'ddsincos: argument A_HI is missing');
  end
  if (nargin < 2), a_lo = 0; end
  w = binotetra_words ({a_hi, a_lo});
  [s_hi, s_lo, c_hi, c_lo] = binotetra_mex ('ddsincos', w{1}, w{1}, w{1}, w{1}, w{:}, ...
                                            numel (a_hi), 1);
  s_hi = reshape (s_hi, size (a_hi));
  s_lo = reshape (s_lo, size (a_hi));
  c_hi = reshape (c_hi, size (a_hi));
  c_lo = reshape (c_lo, size (a_hi));
end

function w = binotetra_words (c)
  for j = 1:numel (c)
    if (isscalar (c{j}) && ! isscalar (c{1}))
      c{j} = repmat (c{j}, size (c{1}));
    end
  end
  w = c;
end

function varargout = ddldexp (a_hi, a_lo, e)
% DDLDEXP  A 2^E of every element, exactly where the format holds it.
%
%   [R_HI, R_LO] = DDLDEXP (A_HI, A_LO, E)
%
%   The components of A are real double arrays of one size, E an array of
%   that size (or a scalar) of integer exponents (of the int32 range); the
%   results have the size of A.  The words of the normalised number of an
%   element are each multiplied by 2^E, exactly wherever the product is
%   at least 2^-1022; from the first word below on, the words become one,
%   the multiple of 2^-1074 nearest (ties to even) to their exact scaled
%   sum.  A leading product beyond the largest double gives +-Inf; zeros
%   keep their sign; a NaN component gives NaN in every component.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.
%
%   See also ddfrexp, qdldexp.
  if (nargin < 3)
    error ('binotetra:usage', 'ddldexp: every component of A and the exponent E are needed');
  end
  if (isscalar (a_lo) && ! isscalar (a_hi)), a_lo = repmat (a_lo, size (a_hi)); end
  if (isscalar (e) && ! isscalar (a_hi)), e = repmat (e, size (a_hi)); end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddldexp', a_hi, a_hi, a_hi, a_lo, double (e), numel (a_hi), 1);
  for i = 1:numel (varargout), varargout{i} = reshape (varargout{i}, size (a_hi)); end
end

function varargout = qdldexp (a0, a1, a2, a3, e)
% QDLDEXP  A 2^E of every element, exactly where the format holds it.
%
%   [C0, C1, C2, C3] = QDLDEXP (A0, A1, A2, A3, E)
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
%   See also qdfrexp, ddldexp.
  if (nargin < 5)
    error ('binotetra:usage', 'qdldexp: every component of A and the exponent E are needed');
  end
  if (isscalar (a1) && ! isscalar (a0)), a1 = repmat (a1, size (a0)); end
  if (isscalar (a2) && ! isscalar (a0)), a2 = repmat (a2, size (a0)); end
  if (isscalar (a3) && ! isscalar (a0)), a3 = repmat (a3, size (a0)); end
  if (isscalar (e) && ! isscalar (a0)), e = repmat (e, size (a0)); end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdldexp', a0, a0, a0, a0, a0, a1, a2, a3, double (e), numel (a0), 1);
  for i = 1:numel (varargout), varargout{i} = reshape (varargout{i}, size (a0)); end
end

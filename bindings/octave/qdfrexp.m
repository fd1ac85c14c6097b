function varargout = qdfrexp (a0, a1, a2, a3)
% QDFREXP  Fraction and exponent of every element: A = F 2^E.
%
%   [C0, C1, C2, C3, E] = QDFREXP (A0, A1, A2, A3)
%
%   The components of A are real double arrays of one size; the results
%   have that size.  F (its components first) has |F| in [1/2, 1) and the
%   sign of A, for the exact sum of A's components; E (int32) the
%   exponent.  frexp of +-0 is (+-0, 0), of +-Inf (+-Inf, 0); a NaN
%   component gives NaN in every component of F and the exponent 0.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.
%
%   See also qdldexp, ddfrexp.
  if (nargin < 4)
    error ('binotetra:usage', 'qdfrexp: every component of A is needed');
  end
  if (isscalar (a1) && ! isscalar (a0)), a1 = repmat (a1, size (a0)); end
  if (isscalar (a2) && ! isscalar (a0)), a2 = repmat (a2, size (a0)); end
  if (isscalar (a3) && ! isscalar (a0)), a3 = repmat (a3, size (a0)); end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdfrexp', a0, a0, a0, a0, a0, a0, a1, a2, a3, numel (a0), 1);
  for i = 1:numel (varargout), varargout{i} = reshape (varargout{i}, size (a0)); end
end

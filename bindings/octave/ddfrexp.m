function varargout = ddfrexp (a_hi, a_lo)
% DDFREXP  Fraction and exponent of every element: A = F 2^E.
%
%   [R_HI, R_LO, E] = DDFREXP (A_HI, A_LO)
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
%   See also ddldexp, qdfrexp.
  if (nargin < 2)
    error ('binotetra:usage', 'ddfrexp: every component of A is needed');
  end
  if (isscalar (a_lo) && ! isscalar (a_hi)), a_lo = repmat (a_lo, size (a_hi)); end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddfrexp', a_hi, a_hi, a_hi, a_hi, a_lo, numel (a_hi), 1);
  for i = 1:numel (varargout), varargout{i} = reshape (varargout{i}, size (a_hi)); end
end

function varargout = qdpow (a0, a1, a2, a3, e)
% QDPOW  Quad-double integer power of every element.
%
%   [C0, C1, C2, C3] = QDPOW (A0, A1, A2, A3, E)
%   [C0, C1, C2, C3] = QDPOW (A0, E)
%
%   A0 .. A3 are real double arrays of one size, the four components of the
%   argument; the results have that size.  E is one real double for every
%   element, or an array of the size of A0 (one exponent per element; the
%   export is called once per distinct exponent).  Each element is raised
%   to N, the integer part of its E (truncated toward zero), by
%   square-and-multiply; a negative E gives 1 / x^N.  E = 0 gives (1, 0, 0,
%   0); a NaN or infinite E, or |E| >= 2^63, gives NaN.  With two arguments
%   the second is E and the lower components are zero.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also qdsqrt, qdexp.
  if (nargin < 1)
    error ('binotetra:usage', 'qdpow: argument A0 is missing');
  end
  if (nargin == 2)
    e = a1;
    a1 = 0;
    a2 = 0;
    a3 = 0;
  elseif (nargin ~= 5)
    error ('binotetra:usage', ['qdpow: argument E is missing: qdpow (A0, E) or ' ...
                               'qdpow (A0, A1, A2, A3, E)']);
  end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdpow', a0, a1, a2, a3, e);
end

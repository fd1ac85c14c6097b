function varargout = qdpow (a0, a1, a2, a3, e)
% QDPOW  Quad-double integer power of every element.
%
%   [C0, C1, C2, C3] = QDPOW (A0, A1, A2, A3, E)
%
%   A0 .. A3 are real double arrays of one size, the four components of the
%   argument; the results have that size.  E is one real double: every
%   element is raised to N, the integer part of E (truncated toward zero),
%   by square-and-multiply; a negative E gives 1 / x^N.  E = 0 gives (1, 0,
%   0, 0) everywhere; a NaN or infinite E, or |E| >= 2^63, gives NaN.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Only the outputs asked for
%   are returned.
%
%   See also qdsqrt, qdexp.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdpow', a0, a1, a2, a3, e);
end

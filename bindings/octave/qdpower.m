function varargout = qdpower (a0, a1, a2, a3, b0, b1, b2, b3)
% QDPOWER  IEEE-grade quad-double power X^Y of every pair of elements, Y real.
%
%   [C0, C1, C2, C3] = QDPOWER (A0, A1, A2, A3, B0, B1, B2, B3)
%
%   A0 .. A3 (the base X) and B0 .. B3 (the exponent Y) are the components
%   of two numbers of one size; the results have that size.  The result is
%   within 2^-204 relative (a few units of 2^-1074 below 2^-863), exact for
%   an integer Y >= 1 where X^Y has at most 200 significant bits, and for a
%   power of two X, where X^Y is in the normal range (3^100, 10^60,
%   2^-1000).  The special cases of C99's pow: X^0 = 1 and 1^Y = 1 even for
%   NaN; (-1)^(+-Inf) = 1; a negative X with a non-integer Y gives NaN
%   (0x7FF8000000000000 in all four components), with an integer Y the sign
%   by its parity; 0^Y and Inf^Y are 0 or Inf by the sign of Y.  Unlike
%   qdpow, Y is an array of real exponents.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also ddpower, qdpow, qdexpv, qdlog.
  if (nargin < 1)
    error ('binotetra:usage', 'qdpower: argument A0 is missing');
  end
  if (nargin < 5)
    msg = 'qdpower: argument B0 is missing';
    if (nargin >= 2)
      msg = [msg '; qdpower (X, Y) passes Y as A1: write qdpower (X, 0, 0, 0, Y)'];
    end
    error ('binotetra:usage', msg);
  end
  if (nargin < 6), b1 = 0; end
  if (nargin < 7), b2 = 0; end
  if (nargin < 8), b3 = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdpower', a0, a1, a2, a3, b0, b1, b2, b3);
end

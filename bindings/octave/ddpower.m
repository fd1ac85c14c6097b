function varargout = ddpower (a_hi, a_lo, b_hi, b_lo)
% DDPOWER  IEEE-grade double-double power X^Y of every pair of elements, Y real.
%
%   [R_HI, R_LO] = DDPOWER (A_HI, A_LO, B_HI, B_LO)
%
%   A_HI, A_LO (the base X) and B_HI, B_LO (the exponent Y) are the
%   components of two numbers of one size; the results have that size.
%   The result is within 2^-100 relative (a few units of 2^-1074 below
%   2^-969), exact for an integer Y with abs (Y) <= 512 where X^Y is a
%   double-double in the normal range (3^20, 10^22).  The special cases of
%   C99's pow: X^0 = 1 and 1^Y = 1 even for NaN; (-1)^(+-Inf) = 1; a
%   negative X with a non-integer Y gives NaN (0x7FF8000000000000), with an
%   integer Y the sign by its parity; 0^Y and Inf^Y are 0 or Inf by the
%   sign of Y.  Unlike qdpow, Y is an array of real exponents.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also qdpow, ddexpv, ddlog, ddcbrt.
  if (nargin < 1)
    error ('binotetra:usage', 'ddpower: argument A_HI is missing');
  end
  if (nargin < 3)
    msg = 'ddpower: argument B_HI is missing';
    if (nargin >= 2)
      msg = [msg '; ddpower (X, Y) passes Y as A_LO: write ddpower (X, 0, Y)'];
    end
    error ('binotetra:usage', msg);
  end
  if (nargin < 4), b_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddpower', a_hi, a_lo, b_hi, b_lo);
end

function varargout = ddremainder (a_hi, a_lo, b_hi, b_lo)
% DDREMAINDER  Double-double x - n y, n nearest x/y (halves to even), of every pair of elements, exactly.
%
%   [R_HI, R_LO] = DDREMAINDER (A_HI, A_LO, B_HI, B_LO)
%
%   A_HI, A_LO (x) and B_HI, B_LO (y) are the components of two numbers of
%   one size; the results have that size.  The value of an element is the
%   exact sum of its components; the result is the exact remainder (its
%   nearest double-double where that has too few bits), |R| <= |Y|/2; remainder (x, 0) and remainder (Inf, y) are NaN, remainder (x, Inf) is x.
%   A zero result has the sign of x; a NaN component gives NaN in every
%   component.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also qdremainder.
  if (nargin < 1)
    error ('binotetra:usage', 'ddremainder: argument A_HI is missing');
  end
  if (nargin < 3)
    msg = 'ddremainder: argument B_HI is missing';
    if (nargin >= 2)
      msg = [msg '; ddremainder (A, B) passes B as A_LO: write ddremainder (A, 0, B)'];
    end
    error ('binotetra:usage', msg);
  end
  if (nargin < 4), b_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddremainder', a_hi, a_lo, b_hi, b_lo);
end

function varargout = ddfmod (a_hi, a_lo, b_hi, b_lo)
% DDFMOD  Double-double x - trunc(x/y) y of every pair of elements, exactly.
%
%   [R_HI, R_LO] = DDFMOD (A_HI, A_LO, B_HI, B_LO)
%
%   A_HI, A_LO (x) and B_HI, B_LO (y) are the components of two numbers of
%   one size; the results have that size.  The value of an element is the
%   exact sum of its components; the result is the exact remainder (its
%   nearest double-double where that has too few bits), the sign of x, |R| < |Y|; fmod (x, 0) and fmod (Inf, y) are NaN, fmod (x, Inf) is x.
%   A zero result has the sign of x; a NaN component gives NaN in every
%   component.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also qdfmod.
  if (nargin < 1)
    error ('binotetra:usage', 'ddfmod: argument A_HI is missing');
  end
  if (nargin < 3)
    msg = 'ddfmod: argument B_HI is missing';
    if (nargin >= 2)
      msg = [msg '; ddfmod (A, B) passes B as A_LO: write ddfmod (A, 0, B)'];
    end
    error ('binotetra:usage', msg);
  end
  if (nargin < 4), b_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddfmod', a_hi, a_lo, b_hi, b_lo);
end

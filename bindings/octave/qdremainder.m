function varargout = qdremainder (a0, a1, a2, a3, b0, b1, b2, b3)
% QDREMAINDER  Quad-double x - n y, n nearest x/y (halves to even), of every pair of elements, exactly.
%
%   [C0, C1, C2, C3] = QDREMAINDER (A0, A1, A2, A3, B0, B1, B2, B3)
%
%   A0 .. A3 (x) and B0 .. B3 (y) are the components of two numbers of one
%   size; the results have that size.  The value of an element is the
%   exact sum of its components; the result is the exact remainder (its
%   nearest quad-double where that has too few bits), |R| <= |Y|/2; remainder (x, 0) and remainder (Inf, y) are NaN, remainder (x, Inf) is x.
%   A zero result has the sign of x; a NaN component gives NaN in every
%   component.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also ddremainder.
  if (nargin < 1)
    error ('binotetra:usage', 'qdremainder: argument A0 is missing');
  end
  if (nargin < 5)
    msg = 'qdremainder: argument B0 is missing';
    if (nargin >= 2)
      msg = [msg '; qdremainder (A, B) passes B as A1: write qdremainder (A, 0, 0, 0, B)'];
    end
    error ('binotetra:usage', msg);
  end
  if (nargin < 6), b1 = 0; end
  if (nargin < 7), b2 = 0; end
  if (nargin < 8), b3 = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdremainder', a0, a1, a2, a3, b0, b1, b2, b3);
end

function varargout = qdfmod (a0, a1, a2, a3, b0, b1, b2, b3)
% QDFMOD  Quad-double x - trunc(x/y) y of every pair of elements, exactly.
%
%   [C0, C1, C2, C3] = QDFMOD (A0, A1, A2, A3, B0, B1, B2, B3)
%
%   A0 .. A3 (x) and B0 .. B3 (y) are the components of two numbers of one
%   size; the results have that size.  The value of an element is the
%   exact sum of its components; the result is the exact remainder (its
%   nearest quad-double where that has too few bits), the sign of x, |R| < |Y|; fmod (x, 0) and fmod (Inf, y) are NaN, fmod (x, Inf) is x.
%   A zero result has the sign of x; a NaN component gives NaN in every
%   component.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also ddfmod.
  if (nargin < 1)
    error ('binotetra:usage', 'qdfmod: argument A0 is missing');
  end
  if (nargin < 5)
    msg = 'qdfmod: argument B0 is missing';
    if (nargin >= 2)
      msg = [msg '; qdfmod (A, B) passes B as A1: write qdfmod (A, 0, 0, 0, B)'];
    end
    error ('binotetra:usage', msg);
  end
  if (nargin < 6), b1 = 0; end
  if (nargin < 7), b2 = 0; end
  if (nargin < 8), b3 = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdfmod', a0, a1, a2, a3, b0, b1, b2, b3);
end

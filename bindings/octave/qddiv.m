function varargout = qddiv (a0, a1, a2, a3, b0, b1, b2, b3)
% QDDIV  Quad-double quotient A / B of every pair of elements.
%
%   [C0, C1, C2, C3] = QDDIV (A0, A1, A2, A3, B0, B1, B2, B3)
%
%   A0 .. A3 and B0 .. B3 are the components of two numbers of one size; the results have that size.
%   Not symmetric in its last bits; a zero leading word of B gives
%   infinities or NaN.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also dddiv.
  if (nargin < 1)
    error ('binotetra:usage', 'qddiv: argument A0 is missing');
  end
  if (nargin < 5)
    msg = 'qddiv: argument B0 is missing';
    if (nargin >= 2)
      msg = [msg '; qddiv (A, B) passes B as A1: write qddiv (A, 0, 0, 0, B)'];
    end
    error ('binotetra:usage', msg);
  end
  if (nargin < 6), b1 = 0; end
  if (nargin < 7), b2 = 0; end
  if (nargin < 8), b3 = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qddiv', a0, a1, a2, a3, b0, b1, b2, b3);
end

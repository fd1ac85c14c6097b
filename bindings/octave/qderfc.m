function varargout = qderfc (a0, a1, a2, a3)
% QDERFC  IEEE-grade quad-double complementary error function of every element.
%
%   [C0, C1, C2, C3] = QDERFC (A0, A1, A2, A3)
%
%   A0 .. A3 are real double arrays of one size, the four components of the
%   argument; the results have that size.
%   One call for the whole array.  The value of an element is the exact
%   sum of its components.  erfc(x) = 1 - erf(x), relative in its tail (no
%   cancellation): relative error at most 2^-204 for results above 2^-863,
%   a few units of 2^-1074 below, +0 from x = 27.5 on; erfc(+Inf) = +0,
%   erfc(-Inf) = 2.  A NaN component gives NaN in every component.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also dderfc.
  if (nargin < 1)
    error ('binotetra:usage', 'qderfc: argument A0 is missing');
  end
  if (nargin < 2), a1 = 0; end
  if (nargin < 3), a2 = 0; end
  if (nargin < 4), a3 = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qderfc', a0, a1, a2, a3);
end

function varargout = qderf (a0, a1, a2, a3)
% QDERF  IEEE-grade quad-double error function of every element.
%
%   [C0, C1, C2, C3] = QDERF (A0, A1, A2, A3)
%
%   A0 .. A3 are real double arrays of one size, the four components of the
%   argument; the results have that size.
%   One call for the whole array.  The value of an element is the exact
%   sum of its components.  erf(x).  Relative error at most 2^-204 for
%   results above 2^-863, a few units of 2^-1074 below; erf(+-0) = +-0,
%   erf(+-Inf) = +-1, exactly +-1 where the nearest number is.  A NaN
%   component gives NaN in every component.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also dderf.
  if (nargin < 1)
    error ('binotetra:usage', 'qderf: argument A0 is missing');
  end
  if (nargin < 2), a1 = 0; end
  if (nargin < 3), a2 = 0; end
  if (nargin < 4), a3 = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qderf', a0, a1, a2, a3);
end

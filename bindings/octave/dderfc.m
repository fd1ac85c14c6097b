function varargout = dderfc (a_hi, a_lo)
% DDERFC  IEEE-grade double-double complementary error function of every element.
%
%   [R_HI, R_LO] = DDERFC (A_HI, A_LO)
%
%   A_HI and A_LO are real double arrays of one size, the high and low
%   components of the argument; the results have that size.
%   One call for the whole array.  The value of an element is the exact
%   sum of its components.  erfc(x) = 1 - erf(x), relative in its tail (no
%   cancellation): relative error at most 2^-100 for results above 2^-969,
%   a few units of 2^-1074 below, +0 from x = 27.5 on; erfc(+Inf) = +0,
%   erfc(-Inf) = 2.  A NaN component gives NaN in every component.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also qderfc.
  if (nargin < 1)
    error ('binotetra:usage', 'dderfc: argument A_HI is missing');
  end
  if (nargin < 2), a_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('dderfc', a_hi, a_lo);
end

function varargout = dderf (a_hi, a_lo)
% DDERF  IEEE-grade double-double error function of every element.
%
%   [R_HI, R_LO] = DDERF (A_HI, A_LO)
%
%   A_HI and A_LO are real double arrays of one size, the high and low
%   components of the argument; the results have that size.
%   One call for the whole array.  The value of an element is the exact
%   sum of its components.  erf(x).  Relative error at most 2^-100 for
%   results above 2^-969, a few units of 2^-1074 below; erf(+-0) = +-0,
%   erf(+-Inf) = +-1, exactly +-1 where the nearest number is.  A NaN
%   component gives NaN in every component.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also qderf.
  if (nargin < 1)
    error ('binotetra:usage', 'dderf: argument A_HI is missing');
  end
  if (nargin < 2), a_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('dderf', a_hi, a_lo);
end

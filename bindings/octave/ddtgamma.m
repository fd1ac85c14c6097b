function varargout = ddtgamma (a_hi, a_lo)
% DDTGAMMA  IEEE-grade double-double gamma function of every element.
%
%   [R_HI, R_LO] = DDTGAMMA (A_HI, A_LO)
%
%   A_HI and A_LO are real double arrays of one size, the high and low
%   components of the argument; the results have that size.
%   One call for the whole array.  The value of an element is the exact
%   sum of its components.  gamma(x).  Relative error at most 2^-100 for
%   results above 2^-969; (n - 1)! exactly for the whole n = 1 .. 171
%   where it is a number of the format; +Inf from x = 171.62 on;
%   gamma(+-0) = +-Inf, gamma(-n) and gamma(-Inf) are NaN.  A NaN
%   component gives NaN in every component.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also qdtgamma.
  if (nargin < 1)
    error ('binotetra:usage', 'ddtgamma: argument A_HI is missing');
  end
  if (nargin < 2), a_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddtgamma', a_hi, a_lo);
end

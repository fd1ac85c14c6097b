function varargout = ddtanh (a_hi, a_lo)
% DDTANH  IEEE-grade double-double hyperbolic tangent of every element.
%
%   [R_HI, R_LO] = DDTANH (A_HI, A_LO)
%
%   A_HI and A_LO are real double arrays of one size, the high and low
%   components of the argument; the results have that size.
%   One call for the whole array.  The value of an element is the exact
%   sum of its components.  Relative error at most 2^-100; relative next
%   to 0; the number nearest +-(1 - 2 e^-2|x|) for large |x|, +-1 exactly
%   from |x| > 373; tanh(+-Inf) is +-1, tanh(+-0) is +-0; a NaN component
%   gives NaN in every component.  Never a failure answer.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also qdtanh, ddexpv.
  if (nargin < 1)
    error ('binotetra:usage', 'ddtanh: argument A_HI is missing');
  end
  if (nargin < 2), a_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddtanh', a_hi, a_lo);
end

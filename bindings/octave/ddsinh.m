function varargout = ddsinh (a_hi, a_lo)
% DDSINH  IEEE-grade double-double hyperbolic sine of every element.
%
%   [R_HI, R_LO] = DDSINH (A_HI, A_LO)
%
%   A_HI and A_LO are real double arrays of one size, the high and low
%   components of the argument; the results have that size.
%   One call for the whole array.  The value of an element is the exact
%   sum of its components.  Relative error at most 2^-100; relative next
%   to 0; +-Inf exactly where |sinh x| >= 2^1024 - 2^970; sinh(+-Inf) is
%   +-Inf, sinh(+-0) is +-0; a NaN component gives NaN in every component.
%   Never a failure answer.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also qdsinh, ddexpv.
  if (nargin < 1)
    error ('binotetra:usage', 'ddsinh: argument A_HI is missing');
  end
  if (nargin < 2), a_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddsinh', a_hi, a_lo);
end

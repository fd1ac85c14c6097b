function varargout = ddcosh (a_hi, a_lo)
% DDCOSH  IEEE-grade double-double hyperbolic cosine of every element.
%
%   [R_HI, R_LO] = DDCOSH (A_HI, A_LO)
%
%   A_HI and A_LO are real double arrays of one size, the high and low
%   components of the argument; the results have that size.
%   One call for the whole array.  The value of an element is the exact
%   sum of its components.  Relative error at most 2^-100; at least 1;
%   +Inf exactly where cosh x >= 2^1024 - 2^970; cosh(+-Inf) is +Inf,
%   cosh(+-0) is 1; a NaN component gives NaN in every component.  Never a
%   failure answer.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also qdcosh, ddexpv.
  if (nargin < 1)
    error ('binotetra:usage', 'ddcosh: argument A_HI is missing');
  end
  if (nargin < 2), a_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddcosh', a_hi, a_lo);
end

function varargout = ddexpm1 (a_hi, a_lo)
% DDEXPM1  IEEE-grade double-double e^x - 1 of every element.
%
%   [R_HI, R_LO] = DDEXPM1 (A_HI, A_LO)
%
%   A_HI and A_LO are real double arrays of one size, the high and low
%   components of the argument; the results have that size.
%   One call for the whole array.  The value of an element is the exact
%   sum of its components.  Relative error at most 2^-100; relative next
%   to 0 (a tiny x gives x); +Inf exactly where e^x - 1 >= 2^1024 - 2^970,
%   -1 exactly from x <= -746; expm1(-Inf) is -1, expm1(+-0) is +-0; a NaN
%   component gives NaN in every component.  Never a failure answer.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also qdexpm1, ddexpv.
  if (nargin < 1)
    error ('binotetra:usage', 'ddexpm1: argument A_HI is missing');
  end
  if (nargin < 2), a_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddexpm1', a_hi, a_lo);
end

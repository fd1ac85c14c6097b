function varargout = ddsin (a_hi, a_lo)
% DDSIN  Double-double sine of every element.
%
%   [R_HI, R_LO] = DDSIN (A_HI, A_LO)
%
%   A_HI and A_LO are real double arrays of one size, the high and low
%   components of the argument; the results have that size.  NaN and
%   infinities give NaN.  When the argument reduction fails (every finite
%   |a| from 2^106, 8.1e31, beyond its range, some from about 1e31, and about
%   44 % of |a| between 2.83e16 and 5.66e16) the answer is the marker
%   (0, 10) or (0, 20), not a value of the function.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   A call that gives a failure answer raises the warning binotetra:failure
%   (warning ('off', 'binotetra:failure') switches it off); binotetra_failed
%   tells which elements hold one.
%
%   See also ddcos, ddtan, qdsin.
  if (nargin < 1)
    error ('binotetra:usage', 'ddsin: argument A_HI is missing');
  end
  if (nargin < 2), a_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddsin', a_hi, a_lo);
end

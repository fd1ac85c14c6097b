function varargout = ddlog (a_hi, a_lo)
% DDLOG  Double-double natural logarithm of every element.
%
%   [R_HI, R_LO] = DDLOG (A_HI, A_LO)
%
%   A_HI and A_LO are real double arrays of one size, the high and low
%   components of the argument; the results have that size.
%   A zero leading word (either sign) gives (-Inf, +0 ...); a negative one,
%   -Inf included, NaN; +Inf gives (+Inf, +0 ...); a NaN component or an
%   infinite lower component gives NaN in every word; log (1) is +0.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also qdlog, ddexpv.
  if (nargin < 1)
    error ('binotetra:usage', 'ddlog: argument A_HI is missing');
  end
  if (nargin < 2), a_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddlog', a_hi, a_lo);
end

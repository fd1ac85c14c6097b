function varargout = ddasin (a_hi, a_lo)
% DDASIN  IEEE-grade double-double arcsine of every element.
%
%   [R_HI, R_LO] = DDASIN (A_HI, A_LO)
%
%   A_HI and A_LO are real double arrays of one size, the high and low
%   components of the argument; the results have that size.
%   One call for the whole array.  The value of an element is the exact
%   sum of its components; the result lies in [-pi/2, pi/2], relative
%   error at most 2^-100, next to 0 and +-1 too.  An element above 1 in
%   magnitude, infinite or NaN gives NaN in every component.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also ddacos, ddatan, qdasin.
  if (nargin < 1)
    error ('binotetra:usage', 'ddasin: argument A_HI is missing');
  end
  if (nargin < 2), a_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddasin', a_hi, a_lo);
end

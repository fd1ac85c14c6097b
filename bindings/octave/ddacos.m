function varargout = ddacos (a_hi, a_lo)
% DDACOS  IEEE-grade double-double arccosine of every element.
%
%   [R_HI, R_LO] = DDACOS (A_HI, A_LO)
%
%   A_HI and A_LO are real double arrays of one size, the high and low
%   components of the argument; the results have that size.
%   One call for the whole array.  The value of an element is the exact
%   sum of its components; the result lies in [0, pi], relative error at
%   most 2^-100, next to +-1 too; acos(1) is +0.  An element above 1 in
%   magnitude, infinite or NaN gives NaN in every component.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also ddasin, ddatan, qdacos.
  if (nargin < 1)
    error ('binotetra:usage', 'ddacos: argument A_HI is missing');
  end
  if (nargin < 2), a_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddacos', a_hi, a_lo);
end

function varargout = ddtanv (a_hi, a_lo)
% DDTANV  IEEE-grade double-double tangent of every element.
%
%   [R_HI, R_LO] = DDTANV (A_HI, A_LO)
%
%   A_HI and A_LO are real double arrays of one size, the high and low
%   components of the argument; the results have that size.
%   One call for the whole array.  The value of an element is the exact
%   sum of its components; relative error at most 2^-100 for every finite
%   argument, next to the zeros and poles too.  An infinite or NaN
%   argument gives NaN in every component.  Never a failure answer; on its identity
%   domain bit for bit what DDTAN gives.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also ddtan, qdtanv.
  if (nargin < 1)
    error ('binotetra:usage', 'ddtanv: argument A_HI is missing');
  end
  if (nargin < 2), a_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddtanv', a_hi, a_lo);
end

function varargout = ddcosv (a_hi, a_lo)
% DDCOSV  IEEE-grade double-double cosine of every element.
%
%   [R_HI, R_LO] = DDCOSV (A_HI, A_LO)
%
%   A_HI and A_LO are real double arrays of one size, the high and low
%   components of the argument; the results have that size.
%   One call for the whole array.  The value of an element is the exact
%   sum of its components; relative error at most 2^-100 for every finite
%   argument, next to the zeros too.  An infinite or NaN argument gives
%   NaN in every component.  Never a failure answer; on its identity
%   domain bit for bit what DDCOS gives.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also ddcos, qdcosv.
  if (nargin < 1)
    error ('binotetra:usage', 'ddcosv: argument A_HI is missing');
  end
  if (nargin < 2), a_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddcosv', a_hi, a_lo);
end

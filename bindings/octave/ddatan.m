function varargout = ddatan (a_hi, a_lo)
% DDATAN  IEEE-grade double-double arctangent of every element.
%
%   [R_HI, R_LO] = DDATAN (A_HI, A_LO)
%
%   A_HI and A_LO are real double arrays of one size, the high and low
%   components of the argument; the results have that size.
%   One call for the whole array.  The value of an element is the exact
%   sum of its components; the result lies in [-pi/2, pi/2], relative
%   error at most 2^-100, next to 0 too.  atan(+-Inf) is +-pi/2 (the
%   nearest double-double); a NaN component gives NaN in every component.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also ddatan2, ddasin, qdatan.
  if (nargin < 1)
    error ('binotetra:usage', 'ddatan: argument A_HI is missing');
  end
  if (nargin < 2), a_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddatan', a_hi, a_lo);
end

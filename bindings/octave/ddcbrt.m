function varargout = ddcbrt (a_hi, a_lo)
% DDCBRT  IEEE-grade double-double real cube root of every element.
%
%   [R_HI, R_LO] = DDCBRT (A_HI, A_LO)
%
%   A_HI and A_LO are real double arrays of one size, the high and low
%   components of the argument; the results have that size.  The value of
%   an element is the exact sum of its components; the root is odd,
%   within 2^-102 relative over the whole range (subnormals included), and
%   exact where it is a double-double: ddcbrt (8) is 2, ddcbrt (-27) is -3.
%   cbrt(+-0) = +-0, cbrt(+-Inf) = +-Inf (lower component +0); a NaN
%   component gives NaN (0x7FF8000000000000) in both components.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also qdcbrt, ddsqrtv, ddpower.
  if (nargin < 1)
    error ('binotetra:usage', 'ddcbrt: argument A_HI is missing');
  end
  if (nargin < 2), a_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddcbrt', a_hi, a_lo);
end

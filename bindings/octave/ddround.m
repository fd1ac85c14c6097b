function varargout = ddround (a_hi, a_lo)
% DDROUND  Nearest integer, halves away from zero, of every double-double element, exactly.
%
%   [R_HI, R_LO] = DDROUND (A_HI, A_LO)
%
%   A_HI and A_LO are real double arrays of one size, the high and low
%   components of the argument; the results have that size.
%   One call for the whole array.  The value of an element is the exact
%   sum of its components, and the lower components decide where the
%   leading one is an integer: round(2.5) is 3, round(-0.5) is -1.
%   A zero result has the sign of the argument; +-Inf passes, a NaN
%   component gives NaN in every component.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also qdround.
  if (nargin < 1)
    error ('binotetra:usage', 'ddround: argument A_HI is missing');
  end
  if (nargin < 2), a_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddround', a_hi, a_lo);
end

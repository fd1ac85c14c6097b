function varargout = ddsqrt (a_hi, a_lo)
% DDSQRT  Double-double square root of every element.
%
%   [R_HI, R_LO] = DDSQRT (A_HI, A_LO)
%
%   A_HI and A_LO are real double arrays of one size, the high and low
%   components of the argument; the results have that size.  A zero element
%   gives that zero, (a_hi, +0); a negative, NaN or +Inf element gives NaN.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also qdsqrt, ddexp.
  if (nargin < 1)
    error ('binotetra:usage', 'ddsqrt: argument A_HI is missing');
  end
  if (nargin < 2), a_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddsqrt', a_hi, a_lo);
end

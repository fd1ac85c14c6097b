function varargout = ddsqrtv (a_hi, a_lo)
% DDSQRTV  IEEE-grade double-double square root of every element.
%
%   [R_HI, R_LO] = DDSQRTV (A_HI, A_LO)
%
%   A_HI and A_LO are real double arrays of one size, the high and low
%   components of the argument; the results have that size.  The value of
%   an element is the exact sum of its components; the relative error is at
%   most 2^-103 over the whole range, subnormals up to realmax.  sqrt(+-0)
%   is +-0, sqrt(+Inf) is +Inf; a negative or NaN element gives NaN in both
%   components.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also ddsqrt, qdsqrt.
  if (nargin < 1)
    error ('binotetra:usage', 'ddsqrtv: argument A_HI is missing');
  end
  if (nargin < 2), a_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddsqrtv', a_hi, a_lo);
end

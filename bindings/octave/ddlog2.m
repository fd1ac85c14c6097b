function varargout = ddlog2 (a_hi, a_lo)
% DDLOG2  IEEE-grade double-double base-2 logarithm of every element.
%
%   [R_HI, R_LO] = DDLOG2 (A_HI, A_LO)
%
%  A_HI and A_LO are real double arrays of one size, the high and low
%   components of the argument; the results have that size.
%   The value of an element is the exact sum of its components.  Relative
%   error at most 2^-100, exactly k at 2^k, relative next to 1; special values as the natural logarithm.  A NaN component, or infinities of
%   both signs, gives NaN in every component.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also qdlog2, ddlog.
  if (nargin < 1)
    error ('binotetra:usage', 'ddlog2: argument A_HI is missing');
  end
  if (nargin < 2), a_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddlog2', a_hi, a_lo);
end

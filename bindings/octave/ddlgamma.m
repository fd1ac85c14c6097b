function varargout = ddlgamma (a_hi, a_lo)
% DDLGAMMA  IEEE-grade double-double log |gamma| of every element.
%
%   [R_HI, R_LO] = DDLGAMMA (A_HI, A_LO)
%
%   A_HI and A_LO are real double arrays of one size, the high and low
%   components of the argument; the results have that size.
%   One call for the whole array.  The value of an element is the exact
%   sum of its components.  log|gamma(x)|.  Relative error at most 2^-100
%   (absolute next to the zeros on the negative side for qd), lgamma(1) =
%   lgamma(2) = +0 exactly; +Inf at the poles, at zero and at +-Inf.  A
%   NaN component gives NaN in every component.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also qdlgamma.
  if (nargin < 1)
    error ('binotetra:usage', 'ddlgamma: argument A_HI is missing');
  end
  if (nargin < 2), a_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddlgamma', a_hi, a_lo);
end

function varargout = qdlgamma (a0, a1, a2, a3)
% QDLGAMMA  IEEE-grade quad-double log |gamma| of every element.
%
%   [C0, C1, C2, C3] = QDLGAMMA (A0, A1, A2, A3)
%
%   A0 .. A3 are real double arrays of one size, the four components of the
%   argument; the results have that size.
%   One call for the whole array.  The value of an element is the exact
%   sum of its components.  log|gamma(x)|.  Relative error at most 2^-200
%   (absolute next to the zeros on the negative side for qd), lgamma(1) =
%   lgamma(2) = +0 exactly; +Inf at the poles, at zero and at +-Inf.  A
%   NaN component gives NaN in every component.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also ddlgamma.
  if (nargin < 1)
    error ('binotetra:usage', 'qdlgamma: argument A0 is missing');
  end
  if (nargin < 2), a1 = 0; end
  if (nargin < 3), a2 = 0; end
  if (nargin < 4), a3 = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdlgamma', a0, a1, a2, a3);
end

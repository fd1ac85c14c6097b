function varargout = qdtrunc (a0, a1, a2, a3)
% QDTRUNC  Integer toward zero of every quad-double element, exactly.
%
%   [C0, C1, C2, C3] = QDTRUNC (A0, A1, A2, A3)
%
%   A0 .. A3 are real double arrays of one size, the four components of the
%   argument; the results have that size.
%   One call for the whole array.  The value of an element is the exact
%   sum of its components, and the lower components decide where the
%   leading one is an integer: trunc(-0.5) is -0.
%   A zero result has the sign of the argument; +-Inf passes, a NaN
%   component gives NaN in every component.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also ddtrunc.
  if (nargin < 1)
    error ('binotetra:usage', 'qdtrunc: argument A0 is missing');
  end
  if (nargin < 2), a1 = 0; end
  if (nargin < 3), a2 = 0; end
  if (nargin < 4), a3 = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdtrunc', a0, a1, a2, a3);
end

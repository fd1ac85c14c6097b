function varargout = qdlog (a0, a1, a2, a3)
% QDLOG  Quad-double natural logarithm of every element.
%
%   [C0, C1, C2, C3] = QDLOG (A0, A1, A2, A3)
%
%   A0 .. A3 are real double arrays of one size, the four components of the
%   argument; the results have that size.
%   A zero leading word (either sign) gives (-Inf, +0 ...); a negative one,
%   -Inf included, NaN; +Inf gives (+Inf, +0 ...); a NaN component or an
%   infinite lower component gives NaN in every word; log (1) is +0.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also ddlog, qdexpv.
  if (nargin < 1)
    error ('binotetra:usage', 'qdlog: argument A0 is missing');
  end
  if (nargin < 2), a1 = 0; end
  if (nargin < 3), a2 = 0; end
  if (nargin < 4), a3 = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdlog', a0, a1, a2, a3);
end

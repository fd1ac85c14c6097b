function varargout = qdlog1p (a0, a1, a2, a3)
% QDLOG1P  IEEE-grade quad-double log(1 + x) of every element.
%
%   [C0, C1, C2, C3] = QDLOG1P (A0, A1, A2, A3)
%
%  A0 .. A3 are real double arrays of one size, the four components of the
%   argument; the results have that size.
%   The value of an element is the exact sum of its components.  Relative
%   error at most 2^-204, relative next to 0; log1p (-1) is -Inf, below -1 NaN, +Inf gives +Inf; a zero keeps its sign.  A NaN component, or infinities of
%   both signs, gives NaN in every component.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also ddlog1p, qdlog.
  if (nargin < 1)
    error ('binotetra:usage', 'qdlog1p: argument A0 is missing');
  end
  if (nargin < 2), a1 = 0; end
  if (nargin < 3), a2 = 0; end
  if (nargin < 4), a3 = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdlog1p', a0, a1, a2, a3);
end

function varargout = qdacosh (a0, a1, a2, a3)
% QDACOSH  IEEE-grade quad-double inverse hyperbolic cosine of every element.
%
%   [C0, C1, C2, C3] = QDACOSH (A0, A1, A2, A3)
%
%  A0 .. A3 are real double arrays of one size, the four components of the
%   argument; the results have that size.
%   The value of an element is the exact sum of its components.  Relative
%   error at most 2^-204, relative next to 1; acosh (1) is +0, below 1 NaN, +Inf gives +Inf.  A NaN component, or infinities of
%   both signs, gives NaN in every component.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also ddacosh, qdlog.
  if (nargin < 1)
    error ('binotetra:usage', 'qdacosh: argument A0 is missing');
  end
  if (nargin < 2), a1 = 0; end
  if (nargin < 3), a2 = 0; end
  if (nargin < 4), a3 = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdacosh', a0, a1, a2, a3);
end

function varargout = qdsin (a0, a1, a2, a3)
% QDSIN  Quad-double sine of every element.
%
%   [C0, C1, C2, C3] = QDSIN (A0, A1, A2, A3)
%
%   A0 .. A3 are real double arrays of one size, the four components of the
%   argument; the results have that size.  NaN and infinities give NaN.
%   Where the argument reduction leaves its range (every finite |a| from 2^212,
%   about 28 % of |a| between 1.42e16 and 5.66e16, about 1 % from 1.4e32)
%   the answer is the marker (0, 0, 0, 1), not a value of the function.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   A call that gives a failure answer raises the warning binotetra:failure
%   (warning ('off', 'binotetra:failure') switches it off); binotetra_failed
%   tells which elements hold one.
%
%   See also qdcos, qdtan, ddsin.
  if (nargin < 1)
    error ('binotetra:usage', 'qdsin: argument A0 is missing');
  end
  if (nargin < 2), a1 = 0; end
  if (nargin < 3), a2 = 0; end
  if (nargin < 4), a3 = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdsin', a0, a1, a2, a3);
end

function varargout = qdtan (a0, a1, a2, a3)
% QDTAN  Quad-double tangent of every element.
%
%   [C0, C1, C2, C3] = QDTAN (A0, A1, A2, A3)
%
%   A0 .. A3 are real double arrays of one size, the four components of the
%   argument; the results have that size.  NaN, infinities and arguments
%   where the argument reduction leaves its range (every finite |a| from 2^212,
%   some from about 1.4e16, as for qdsin) give NaN.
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
%   See also qdsin, qdcos, ddtan.
  if (nargin < 1)
    error ('binotetra:usage', 'qdtan: argument A0 is missing');
  end
  if (nargin < 2), a1 = 0; end
  if (nargin < 3), a2 = 0; end
  if (nargin < 4), a3 = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdtan', a0, a1, a2, a3);
end

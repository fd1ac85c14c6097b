function varargout = qdatan2 (a0, a1, a2, a3, b0, b1, b2, b3)
% QDATAN2  IEEE-grade quad-double atan2 (Y, X) of every pair of elements.
%
%   [C0, C1, C2, C3] = QDATAN2 (A0, A1, A2, A3, B0, B1, B2, B3)
%
%   A0 .. A3 (y) and B0 .. B3 (x) are the components of two numbers of one
%   size; the results have that size: the angle of the point (x, y) in
%   [-pi, pi], relative error at most 2^-204, without overflow or underflow
%   of y/x.  Signed zeros and infinities as C99 gives them (atan2 (+-0, -0)
%   = +-pi, atan2 (+-Inf, -Inf) = +-3 pi/4, ...); a NaN component gives
%   NaN in every component.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also qdatan, ddatan2.
  if (nargin < 1)
    error ('binotetra:usage', 'qdatan2: argument A0 is missing');
  end
  if (nargin < 5)
    msg = 'qdatan2: argument B0 is missing';
    if (nargin >= 2)
      msg = [msg '; qdatan2 (Y, X) passes X as A1: write qdatan2 (Y, 0, 0, 0, X)'];
    end
    error ('binotetra:usage', msg);
  end
  if (nargin < 6), b1 = 0; end
  if (nargin < 7), b2 = 0; end
  if (nargin < 8), b3 = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdatan2', a0, a1, a2, a3, b0, b1, b2, b3);
end

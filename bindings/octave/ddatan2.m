function varargout = ddatan2 (a_hi, a_lo, b_hi, b_lo)
% DDATAN2  IEEE-grade double-double atan2 (Y, X) of every pair of elements.
%
%   [R_HI, R_LO] = DDATAN2 (A_HI, A_LO, B_HI, B_LO)
%
%   A_HI, A_LO (y) and B_HI, B_LO (x) are the components of two numbers of
%   one size; the results have that size: the angle of the point (x, y) in
%   [-pi, pi], relative error at most 2^-100,
%   without overflow or underflow of y/x.  Signed zeros and infinities as
%   C99 gives them (atan2 (+-0, -0) = +-pi, atan2 (+-Inf, -Inf) = +-3 pi/4,
%   ...); a NaN component gives NaN in every component.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also ddatan, qdatan2.
  if (nargin < 1)
    error ('binotetra:usage', 'ddatan2: argument A_HI is missing');
  end
  if (nargin < 3)
    msg = 'ddatan2: argument B_HI is missing';
    if (nargin >= 2)
      msg = [msg '; ddatan2 (Y, X) passes X as A_LO: write ddatan2 (Y, 0, X)'];
    end
    error ('binotetra:usage', msg);
  end
  if (nargin < 4), b_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddatan2', a_hi, a_lo, b_hi, b_lo);
end

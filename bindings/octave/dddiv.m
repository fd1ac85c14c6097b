function varargout = dddiv (a_hi, a_lo, b_hi, b_lo)
% DDDIV  Double-double quotient A / B of every pair of elements.
%
%   [R_HI, R_LO] = DDDIV (A_HI, A_LO, B_HI, B_LO)
%
%   A_HI, A_LO and B_HI, B_LO are the components of two numbers of one
%   size; the results have that size.
%   Not symmetric in its last bits; a zero leading word of B gives
%   infinities or NaN.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also qddiv.
  if (nargin < 1)
    error ('binotetra:usage', 'dddiv: argument A_HI is missing');
  end
  if (nargin < 3)
    msg = 'dddiv: argument B_HI is missing';
    if (nargin >= 2)
      msg = [msg '; dddiv (A, B) passes B as A_LO: write dddiv (A, 0, B)'];
    end
    error ('binotetra:usage', msg);
  end
  if (nargin < 4), b_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('dddiv', a_hi, a_lo, b_hi, b_lo);
end

function varargout = ddhypot (a_hi, a_lo, b_hi, b_lo)
% DDHYPOT  IEEE-grade double-double sqrt (A^2 + B^2) of every pair of elements.
%
%   [R_HI, R_LO] = DDHYPOT (A_HI, A_LO, B_HI, B_LO)
%
%   A_HI, A_LO and B_HI, B_LO are the components of two numbers of one
%   size; the results have that size.  The squares neither overflow nor
%   underflow: the result is within 2^-102 relative (a few units of
%   2^-1074 below 2^-969), +Inf exactly where it rounds beyond realmax.
%   hypot (+-Inf, B) = +Inf even for a NaN B; otherwise a NaN component
%   gives NaN (0x7FF8000000000000) in both components; hypot (A, +-0) is
%   abs (A) exactly.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also qdhypot, ddsqrtv.
  if (nargin < 1)
    error ('binotetra:usage', 'ddhypot: argument A_HI is missing');
  end
  if (nargin < 3)
    msg = 'ddhypot: argument B_HI is missing';
    if (nargin >= 2)
      msg = [msg '; ddhypot (A, B) passes B as A_LO: write ddhypot (A, 0, B)'];
    end
    error ('binotetra:usage', msg);
  end
  if (nargin < 4), b_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddhypot', a_hi, a_lo, b_hi, b_lo);
end

function varargout = qdhypot (a0, a1, a2, a3, b0, b1, b2, b3)
% QDHYPOT  IEEE-grade quad-double sqrt (A^2 + B^2) of every pair of elements.
%
%   [C0, C1, C2, C3] = QDHYPOT (A0, A1, A2, A3, B0, B1, B2, B3)
%
%   A0 .. A3 and B0 .. B3 are the components of two numbers of one size;
%   the results have that size.  The squares neither overflow nor
%   underflow: the result is within 2^-205 relative (a few units of
%   2^-1074 below 2^-863), +Inf exactly where it rounds beyond realmax.
%   hypot (+-Inf, B) = +Inf even for a NaN B; otherwise a NaN component
%   gives NaN (0x7FF8000000000000) in all four components; hypot (A, +-0)
%   is abs (A) exactly.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also ddhypot, qdsqrtv.
  if (nargin < 1)
    error ('binotetra:usage', 'qdhypot: argument A0 is missing');
  end
  if (nargin < 5)
    msg = 'qdhypot: argument B0 is missing';
    if (nargin >= 2)
      msg = [msg '; qdhypot (A, B) passes B as A1: write qdhypot (A, 0, 0, 0, B)'];
    end
    error ('binotetra:usage', msg);
  end
  if (nargin < 6), b1 = 0; end
  if (nargin < 7), b2 = 0; end
  if (nargin < 8), b3 = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdhypot', a0, a1, a2, a3, b0, b1, b2, b3);
end

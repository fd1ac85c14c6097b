function varargout = ddsub (a_hi, a_lo, b_hi, b_lo)
% DDSUB  Double-double difference A - B of every pair of elements.
%
%   [R_HI, R_LO] = DDSUB (A_HI, A_LO, B_HI, B_LO)
%
%   A_HI, A_LO and B_HI, B_LO are the components of two numbers of one
%   size; the results have that size.
%   Subtraction is its own sequence: A - B and A + (-B) can differ in the
%   sign of a zero word.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also qdsub.
  if (nargin < 1)
    error ('binotetra:usage', 'ddsub: argument A_HI is missing');
  end
  if (nargin < 3)
    msg = 'ddsub: argument B_HI is missing';
    if (nargin >= 2)
      msg = [msg '; ddsub (A, B) passes B as A_LO: write ddsub (A, 0, B)'];
    end
    error ('binotetra:usage', msg);
  end
  if (nargin < 4), b_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddsub', a_hi, a_lo, b_hi, b_lo);
end

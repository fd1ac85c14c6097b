function varargout = ddmul (a_hi, a_lo, b_hi, b_lo)
% DDMUL  Double-double product A * B of every pair of elements.
%
%   [R_HI, R_LO] = DDMUL (A_HI, A_LO, B_HI, B_LO)
%
%   A_HI, A_LO and B_HI, B_LO are the components of two numbers of one
%   size; the results have that size.
%   Not symmetric in its last bits; an operand above about 1.3e300 can
%   give NaN (the splitting of a word overflows).
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also qdmul.
  if (nargin < 1)
    error ('binotetra:usage', 'ddmul: argument A_HI is missing');
  end
  if (nargin < 3)
    msg = 'ddmul: argument B_HI is missing';
    if (nargin >= 2)
      msg = [msg '; ddmul (A, B) passes B as A_LO: write ddmul (A, 0, B)'];
    end
    error ('binotetra:usage', msg);
  end
  if (nargin < 4), b_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddmul', a_hi, a_lo, b_hi, b_lo);
end

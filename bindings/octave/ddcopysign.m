function varargout = ddcopysign (a_hi, a_lo, b_hi, b_lo)
% DDCOPYSIGN  |A| with the sign of B, for every pair of double-double elements.
%
%   [R_HI, R_LO] = DDCOPYSIGN (A_HI, A_LO, B_HI, B_LO)
%
%   A_HI, A_LO and B_HI, B_LO are the components of two numbers of one
%   size; the results have that size.  The sign is the sign bit of B's
%   leading component (-0 is negative); A is normalised first, and a NaN
%   A gives NaN in every component.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also qdcopysign.
  if (nargin < 1)
    error ('binotetra:usage', 'ddcopysign: argument A_HI is missing');
  end
  if (nargin < 3)
    msg = 'ddcopysign: argument B_HI is missing';
    if (nargin >= 2)
      msg = [msg '; ddcopysign (A, B) passes B as A_LO: write ddcopysign (A, 0, B)'];
    end
    error ('binotetra:usage', msg);
  end
  if (nargin < 4), b_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddcopysign', a_hi, a_lo, b_hi, b_lo);
end

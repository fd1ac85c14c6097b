function varargout = qdcopysign (a0, a1, a2, a3, b0, b1, b2, b3)
% QDCOPYSIGN  |A| with the sign of B, for every pair of quad-double elements.
%
%   [C0, C1, C2, C3] = QDCOPYSIGN (A0, A1, A2, A3, B0, B1, B2, B3)
%
%   A0 .. A3 and B0 .. B3 are the components of two numbers of one size;
%   the results have that size.  The sign is the sign bit of B's leading
%   component (-0 is negative); A is normalised first, and a NaN A gives
%   NaN in every component.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also ddcopysign.
  if (nargin < 1)
    error ('binotetra:usage', 'qdcopysign: argument A0 is missing');
  end
  if (nargin < 5)
    msg = 'qdcopysign: argument B0 is missing';
    if (nargin >= 2)
      msg = [msg '; qdcopysign (A, B) passes B as A1: write qdcopysign (A, 0, 0, 0, B)'];
    end
    error ('binotetra:usage', msg);
  end
  if (nargin < 6), b1 = 0; end
  if (nargin < 7), b2 = 0; end
  if (nargin < 8), b3 = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdcopysign', a0, a1, a2, a3, b0, b1, b2, b3);
end

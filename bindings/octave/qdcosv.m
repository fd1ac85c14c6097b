function varargout = qdcosv (a0, a1, a2, a3)
% QDCOSV  IEEE-grade quad-double cosine of every element.
%
%   [C0, C1, C2, C3] = QDCOSV (A0, A1, A2, A3)
%
%   A0 .. A3 are real double arrays of one size, the four components of the
%   argument; the results have that size.
%   One call for the whole array.  The value of an element is the exact
%   sum of its components; relative error at most 2^-204 for every finite
%   argument, next to the zeros too.  An infinite or NaN argument gives
%   NaN in every component.  Never a failure answer; on its identity
%   domain bit for bit what QDCOS gives.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also qdcos, ddcosv.
  if (nargin < 1)
    error ('binotetra:usage', 'qdcosv: argument A0 is missing');
  end
  if (nargin < 2), a1 = 0; end
  if (nargin < 3), a2 = 0; end
  if (nargin < 4), a3 = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdcosv', a0, a1, a2, a3);
end

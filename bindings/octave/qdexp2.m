function varargout = qdexp2 (a0, a1, a2, a3)
% QDEXP2  IEEE-grade quad-double 2^x of every element.
%
%   [C0, C1, C2, C3] = QDEXP2 (A0, A1, A2, A3)
%
%   A0 .. A3 are real double arrays of one size, the four components of the
%   argument; the results have that size.
%   One call for the whole array.  The value of an element is the exact
%   sum of its components.  Relative error at most 2^-204; exact at
%   integers (2^k, the subnormal ones too); +Inf exactly where 2^x >=
%   2^1024 - 2^970, +0 where 2^x < 2^-1075; exp2(-Inf) is +0; a NaN
%   component gives NaN in every component.  Never a failure answer.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also ddexp2, qdexpv.
  if (nargin < 1)
    error ('binotetra:usage', 'qdexp2: argument A0 is missing');
  end
  if (nargin < 2), a1 = 0; end
  if (nargin < 3), a2 = 0; end
  if (nargin < 4), a3 = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdexp2', a0, a1, a2, a3);
end

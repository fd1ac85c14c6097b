function varargout = qdexpv (a0, a1, a2, a3)
% QDEXPV  IEEE-grade quad-double exponential of every element.
%
%   [C0, C1, C2, C3] = QDEXPV (A0, A1, A2, A3)
%
%   A0 .. A3 are real double arrays of one size, the four components of the
%   argument; the results have that size.
%   One call for the whole array.  The value of an element is the exact
%   sum of its components.  +Inf exactly where e^x >= 2^1024 - 2^970,
%   accurate down into the subnormal results (relative error at most
%   2^-204), +0 below; exp(-Inf) is +0, a NaN component gives NaN in
%   every component.  Never a failure answer; on its identity domain bit
%   for bit what QDEXP gives.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also qdexp, ddexpv.
  if (nargin < 1)
    error ('binotetra:usage', 'qdexpv: argument A0 is missing');
  end
  if (nargin < 2), a1 = 0; end
  if (nargin < 3), a2 = 0; end
  if (nargin < 4), a3 = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdexpv', a0, a1, a2, a3);
end

function varargout = ddexp2 (a_hi, a_lo)
% DDEXP2  IEEE-grade double-double 2^x of every element.
%
%   [R_HI, R_LO] = DDEXP2 (A_HI, A_LO)
%
%   A_HI and A_LO are real double arrays of one size, the high and low
%   components of the argument; the results have that size.
%   One call for the whole array.  The value of an element is the exact
%   sum of its components.  Relative error at most 2^-100; exact at
%   integers (2^k, the subnormal ones too); +Inf exactly where 2^x >=
%   2^1024 - 2^970, +0 where 2^x < 2^-1075; exp2(-Inf) is +0; a NaN
%   component gives NaN in every component.  Never a failure answer.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also qdexp2, ddexpv.
  if (nargin < 1)
    error ('binotetra:usage', 'ddexp2: argument A_HI is missing');
  end
  if (nargin < 2), a_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddexp2', a_hi, a_lo);
end

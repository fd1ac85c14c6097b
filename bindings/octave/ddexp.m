function varargout = ddexp (a_hi, a_lo)
% DDEXP  Double-double exponential of every element.
%
%   [R_HI, R_LO] = DDEXP (A_HI, A_LO)
%
%   A_HI and A_LO are real double arrays of one size, the high and low
%   components of the argument; the results have that size.  A high
%   component >= 709 (and +Inf) gives the overflow answer (0, 1); <= -709
%   (and -Inf) gives (0, 0); NaN gives NaN.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   A call that gives a failure answer raises the warning binotetra:failure
%   (warning ('off', 'binotetra:failure') switches it off); binotetra_failed
%   tells which elements hold one.
%
%   See also qdexp, ddsqrt.
  if (nargin < 1)
    error ('binotetra:usage', 'ddexp: argument A_HI is missing');
  end
  if (nargin < 2), a_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddexp', a_hi, a_lo);
end

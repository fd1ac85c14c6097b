function varargout = qdexp (a0, a1, a2, a3)
% QDEXP  Quad-double exponential of every element.
%
%   [C0, C1, C2, C3] = QDEXP (A0, A1, A2, A3)
%
%   A0 .. A3 are real double arrays of one size, the four components of the
%   argument; the results have that size.  A0 >= 709 (and +Inf) gives the
%   overflow answer (0, 1, 2, 3); A0 <= -709 (and -Inf) gives (0, 0, 0, 0);
%   NaN gives NaN.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Only the outputs asked for
%   are returned.
%
%   See also ddexp, qdpow.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdexp', a0, a1, a2, a3);
end

function varargout = qdtan (a0, a1, a2, a3)
% QDTAN  Quad-double tangent of every element.
%
%   [C0, C1, C2, C3] = QDTAN (A0, A1, A2, A3)
%
%   A0 .. A3 are real double arrays of one size, the four components of the
%   argument; the results have that size.  NaN, infinities and arguments
%   where the argument reduction leaves its range (all |a| from about 1e300,
%   some from about 1.4e16, as for qdsin) give NaN.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Only the outputs asked for
%   are returned.
%
%   See also qdsin, qdcos, ddtan.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdtan', a0, a1, a2, a3);
end

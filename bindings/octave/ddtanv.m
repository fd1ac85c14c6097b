function varargout = ddtanv (a_hi, a_lo)
% DDTANV  Double-double tangent of every element, array form.
%
%   [R_HI, R_LO] = DDTANV (A_HI, A_LO)
%
%   A_HI and A_LO are real double arrays of one size, the high and low
%   components of the argument; the results have that size.
%   One call for the whole array: bit for bit what DDTAN gives for
%   every element, its special values and failure answers included.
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
%   See also ddtan, qdtanv.
  if (nargin < 1)
    error ('binotetra:usage', 'ddtanv: argument A_HI is missing');
  end
  if (nargin < 2), a_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddtanv', a_hi, a_lo);
end

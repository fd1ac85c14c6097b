function varargout = ddip (x_hi, x_lo, y_hi, y_lo)
% DDIP  Double-double inner product sum of x(i) * y(i).
%
%   [S_HI, S_LO] = DDIP (X_HI, X_LO, Y_HI, Y_LO)
%
%   X and Y have the same number of elements, taken in storage order.  Empty
%   vectors give (0, 0).
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Only the outputs asked for
%   are returned.
%
%   See also ddsum, ddnorm_two, qdip.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddip', x_hi, x_lo, y_hi, y_lo);
end

function varargout = ddsum (a_hi, a_lo)
% DDSUM  Double-double sum of all elements.
%
%   [S_HI, S_LO] = DDSUM (A_HI, A_LO)
%
%   A_HI, A_LO: components of the array, summed in storage (column-major)
%   order.  An empty array gives (0, 0).
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Only the outputs asked for
%   are returned.
%
%   See also ddip, qdsum.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddsum', a_hi, a_lo);
end

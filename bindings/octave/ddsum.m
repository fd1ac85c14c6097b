function varargout = ddsum (a_hi, a_lo)
% DDSUM  Double-double sum of all elements.
%
%   [S_HI, S_LO] = DDSUM (A_HI, A_LO)
%
%   A_HI, A_LO: components of the array, summed in storage (column-major)
%   order.  An empty array gives (0, 0).
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also ddip, qdsum.
  if (nargin < 1)
    error ('binotetra:usage', 'ddsum: argument A_HI is missing');
  end
  if (nargin < 2), a_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddsum', a_hi, a_lo);
end

function varargout = ddip (x_hi, x_lo, y_hi, y_lo)
% DDIP  Double-double inner product sum of x(i) * y(i).
%
%   [S_HI, S_LO] = DDIP (X_HI, X_LO, Y_HI, Y_LO)
%
%   X and Y have the same number of elements, taken in storage order.  Empty
%   vectors give (0, 0).
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also ddsum, ddnorm_two, qdip.
  if (nargin < 1)
    error ('binotetra:usage', 'ddip: argument X_HI is missing');
  end
  if (nargin < 3)
    msg = 'ddip: argument Y_HI is missing';
    if (nargin >= 2)
      msg = [msg '; ddip (X, Y) passes Y as X_LO: write ddip (X, 0, Y)'];
    end
    error ('binotetra:usage', msg);
  end
  if (nargin < 4), y_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddip', x_hi, x_lo, y_hi, y_lo);
end

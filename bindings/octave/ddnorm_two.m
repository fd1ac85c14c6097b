function varargout = ddnorm_two (x_hi, x_lo)
% DDNORM_TWO  Double-double Euclidean norm of all elements.
%
%   [R_HI, R_LO] = DDNORM_TWO (X_HI, X_LO)
%
%   No scaling: squares beyond about 1e300 overflow.  An empty or all-zero
%   vector gives (0, 0).
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Lower components left out
%   are zero, and a scalar lower component applies to every element.  Only
%   the outputs asked for are returned.
%
%   See also ddip, qdnorm_two.
  if (nargin < 1)
    error ('binotetra:usage', 'ddnorm_two: argument X_HI is missing');
  end
  if (nargin < 2), x_lo = 0; end
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddnorm_two', x_hi, x_lo);
end

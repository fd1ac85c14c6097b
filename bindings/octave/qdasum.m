function varargout = qdasum (varargin)
% QDASUM  Quad-double sum of the magnitudes of X (bitetralin).
%
%   [RESULT, INFO] = QDASUM (N, X0, X1, X2, X3, RESULT)
%
%   The arguments are those of the C function in bitetralin.h but the info
%   cell, in order (sizes and option codes as integers; a result as a count
%   of words); INFO is 0, or -i when argument i is illegal.  The sequence
%   of operations and the error bound are in bitetralin.h and
%   docs/bitetralin.md.
%
%   See also ddasum.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdasum', varargin{:});
end

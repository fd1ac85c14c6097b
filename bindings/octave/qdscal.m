function varargout = qdscal (varargin)
% QDSCAL  Quad-double X = alpha X (bitetralin).
%
%   [X0, X1, X2, X3, INFO] = QDSCAL (N, ALPHA, X0, X1, X2, X3)
%
%   The arguments are those of the C function in bitetralin.h but the info
%   cell, in order (sizes and option codes as integers; a result as a count
%   of words); INFO is 0, or -i when argument i is illegal.  The sequence
%   of operations and the error bound are in bitetralin.h and
%   docs/bitetralin.md.
%
%   See also ddscal.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdscal', varargin{:});
end

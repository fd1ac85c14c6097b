function varargout = qdaxpy (varargin)
% QDAXPY  Quad-double Y = alpha X + Y (bitetralin).
%
%   [Y0, Y1, Y2, Y3, INFO] = QDAXPY (N, ALPHA, X0, X1, X2, X3, Y0, Y1, Y2,
%       Y3)
%
%   The arguments are those of the C function in bitetralin.h but the info
%   cell, in order (sizes and option codes as integers; a result as a count
%   of words); INFO is 0, or -i when argument i is illegal.  The sequence
%   of operations and the error bound are in bitetralin.h and
%   docs/bitetralin.md.
%
%   See also ddaxpy.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdaxpy', varargin{:});
end

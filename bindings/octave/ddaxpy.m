function varargout = ddaxpy (varargin)
% DDAXPY  Double-double Y = alpha X + Y (bitetralin).
%
%   [Y_HI, Y_LO, INFO] = DDAXPY (N, ALPHA, X_HI, X_LO, Y_HI, Y_LO)
%
%   The arguments are those of the C function in bitetralin.h but the info
%   cell, in order (sizes and option codes as integers; a result as a count
%   of words); INFO is 0, or -i when argument i is illegal.  The sequence
%   of operations and the error bound are in bitetralin.h and
%   docs/bitetralin.md.
%
%   See also qdaxpy.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddaxpy', varargin{:});
end

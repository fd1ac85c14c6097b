function varargout = ddnrm2 (varargin)
% DDNRM2  Double-double Euclidean norm of X, scaled (bitetralin).
%
%   [RESULT, INFO] = DDNRM2 (N, X_HI, X_LO, RESULT)
%
%   The arguments are those of the C function in bitetralin.h but the info
%   cell, in order (sizes and option codes as integers; a result as a count
%   of words); INFO is 0, or -i when argument i is illegal.  The sequence
%   of operations and the error bound are in bitetralin.h and
%   docs/bitetralin.md.
%
%   See also qdnrm2.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddnrm2', varargin{:});
end

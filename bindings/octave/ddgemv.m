function varargout = ddgemv (varargin)
% DDGEMV  Double-double matrix-vector product y = alpha op(A) x + beta y (bitetralin).
%
%   [Y_HI, Y_LO, INFO] = DDGEMV (TRANS, M, N, ALPHA, A_HI, A_LO, LDA, X_HI,
%       X_LO, BETA, Y_HI, Y_LO)
%
%   The arguments are those of the C function in bitetralin.h but the info
%   cell, in order (sizes and option codes as integers; a result as a count
%   of words); INFO is 0, or -i when argument i is illegal.  The sequence
%   of operations and the error bound are in bitetralin.h and
%   docs/bitetralin.md.
%
%   See also qdgemv.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddgemv', varargin{:});
end

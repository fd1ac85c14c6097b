function varargout = ddtrsm (varargin)
% DDTRSM  Double-double triangular solve with many right-hand sides (bitetralin).
%
%   [B_HI, B_LO, INFO] = DDTRSM (SIDE, UPLO, TRANS, DIAG, M, N, ALPHA, A_HI,
%       A_LO, LDA, B_HI, B_LO, LDB)
%
%   The arguments are those of the C function in bitetralin.h but the info
%   cell, in order (sizes and option codes as integers; a result as a count
%   of words); INFO is 0, or -i when argument i is illegal.  The sequence
%   of operations and the error bound are in bitetralin.h and
%   docs/bitetralin.md.
%
%   See also qdtrsm.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddtrsm', varargin{:});
end

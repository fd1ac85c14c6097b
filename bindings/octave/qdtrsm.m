function varargout = qdtrsm (varargin)
% QDTRSM  Quad-double triangular solve with many right-hand sides (bitetralin).
%
%   [B0, B1, B2, B3, INFO] = QDTRSM (SIDE, UPLO, TRANS, DIAG, M, N, ALPHA,
%       A0, A1, A2, A3, LDA, B0, B1, B2, B3, LDB)
%
%   The arguments are those of the C function in bitetralin.h but the info
%   cell, in order (sizes and option codes as integers; a result as a count
%   of words); INFO is 0, or -i when argument i is illegal.  The sequence
%   of operations and the error bound are in bitetralin.h and
%   docs/bitetralin.md.
%
%   See also ddtrsm.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdtrsm', varargin{:});
end

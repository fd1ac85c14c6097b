function varargout = qdpotrs (varargin)
% QDPOTRS  Solve A X = B with the Cholesky factor of potrf, quad-double (bitetralin).
%
%   [B0, B1, B2, B3, INFO] = QDPOTRS (UPLO, N, NRHS, A0, A1, A2, A3, LDA, B0, B1, B2, B3, LDB)
%
%   B (N x NRHS) is overwritten by X.
%   The arguments are those of the C function in bitetralin.h but the info
%   cell, in order (sizes, options and leading dimensions as integers;
%   outputs a count of words); INFO is 0, -i when argument i is illegal, or
%   the numerical failure above.  See docs/bitetralin.md.
%
%   See also ddpotrs, qdpotrf.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdpotrs', varargin{:});
end

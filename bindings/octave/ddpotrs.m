function varargout = ddpotrs (varargin)
% DDPOTRS  Solve A X = B with the Cholesky factor of potrf, double-double (bitetralin).
%
%   [B_HI, B_LO, INFO] = DDPOTRS (UPLO, N, NRHS, A_HI, A_LO, LDA, B_HI, B_LO, LDB)
%
%   B (N x NRHS) is overwritten by X.
%   The arguments are those of the C function in bitetralin.h but the info
%   cell, in order (sizes, options and leading dimensions as integers;
%   outputs a count of words); INFO is 0, -i when argument i is illegal, or
%   the numerical failure above.  See docs/bitetralin.md.
%
%   See also qdpotrs, ddpotrf.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddpotrs', varargin{:});
end

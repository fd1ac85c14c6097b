function varargout = ddposv (varargin)
% DDPOSV  Double-double solve of A X = B for a symmetric positive definite A (bitetralin).
%
%   [A_HI, A_LO, B_HI, B_LO, INFO] = DDPOSV (UPLO, N, NRHS, A_HI, A_LO, LDA, B_HI, B_LO, LDB)
%
%   potrf on A, then potrs on B; INFO > 0 as potrf (B is then as it was).
%   The arguments are those of the C function in bitetralin.h but the info
%   cell, in order (sizes, options and leading dimensions as integers;
%   outputs a count of words); INFO is 0, -i when argument i is illegal, or
%   the numerical failure above.  See docs/bitetralin.md.
%
%   See also qdposv, ddpotrf, ddpotrs.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddposv', varargin{:});
end

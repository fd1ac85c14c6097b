function varargout = qdposv (varargin)
% QDPOSV  Quad-double solve of A X = B for a symmetric positive definite A (bitetralin).
%
%   [A0, A1, A2, A3, B0, B1, B2, B3, INFO] = QDPOSV (UPLO, N, NRHS, A0, A1, A2, A3, LDA, B0, B1, B2, B3, LDB)
%
%   potrf on A, then potrs on B; INFO > 0 as potrf (B is then as it was).
%   The arguments are those of the C function in bitetralin.h but the info
%   cell, in order (sizes, options and leading dimensions as integers;
%   outputs a count of words); INFO is 0, -i when argument i is illegal, or
%   the numerical failure above.  See docs/bitetralin.md.
%
%   See also ddposv, qdpotrf, qdpotrs.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdposv', varargin{:});
end

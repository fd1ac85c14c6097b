function varargout = qdpotrf (varargin)
% QDPOTRF  Quad-double Cholesky factorisation (bitetralin).
%
%   [A0, A1, A2, A3, INFO] = QDPOTRF (UPLO, N, A0, A1, A2, A3, LDA)
%
%   UPLO 0: A = L L' in the lower triangle, 1: A = U' U in the upper one;
%   INFO > 0 names the leading minor that is not positive definite.
%   The arguments are those of the C function in bitetralin.h but the info
%   cell, in order (sizes, options and leading dimensions as integers;
%   outputs a count of words); INFO is 0, -i when argument i is illegal, or
%   the numerical failure above.  See docs/bitetralin.md.
%
%   See also ddpotrf, qdpotrs, qdposv.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdpotrf', varargin{:});
end

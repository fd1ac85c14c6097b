function varargout = ddpotrf (varargin)
% DDPOTRF  Double-double Cholesky factorisation (bitetralin).
%
%   [A_HI, A_LO, INFO] = DDPOTRF (UPLO, N, A_HI, A_LO, LDA)
%
%   UPLO 0: A = L L' in the lower triangle, 1: A = U' U in the upper one;
%   INFO > 0 names the leading minor that is not positive definite.
%   The arguments are those of the C function in bitetralin.h but the info
%   cell, in order (sizes, options and leading dimensions as integers;
%   outputs a count of words); INFO is 0, -i when argument i is illegal, or
%   the numerical failure above.  See docs/bitetralin.md.
%
%   See also qdpotrf, ddpotrs, ddposv.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddpotrf', varargin{:});
end

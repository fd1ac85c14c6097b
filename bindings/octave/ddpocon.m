function varargout = ddpocon (varargin)
% DDPOCON  Reciprocal condition estimate from the Cholesky factor of potrf, double-double (bitetralin).
%
%   [RCOND, INFO] = DDPOCON (UPLO, N, A_HI, A_LO, LDA, ANORM, RCOND)
%
%   UPLO as potrf; ANORM the one-norm of the original A (lange); RCOND (a
%   count of words) the estimate of 1 / (norm(A) norm(inv(A))).
%   The arguments are those of the C function in bitetralin.h but the info
%   cell, in order (sizes, options and leading dimensions as integers;
%   outputs a count of words); INFO is 0, -i when argument i is illegal, or
%   the numerical failure above.  See docs/bitetralin.md.
%
%   See also qdpocon, ddlange, ddpotrf.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddpocon', varargin{:});
end

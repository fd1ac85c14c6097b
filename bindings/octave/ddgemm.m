function varargout = ddgemm (varargin)
% DDGEMM  Double-double matrix product C = alpha op(A) op(B) + beta C (bitetralin).
%
%   [C_HI, C_LO, INFO] = DDGEMM (TRANSA, TRANSB, M, N, K, ALPHA, A_HI, A_LO, LDA,
%                      B_HI, B_LO, LDB, BETA, C_HI, C_LO, LDC)
%
%   op(X) is X for the code 0, X.' for 1.  Every element is accumulated as
%   t = beta c, then t = t + (alpha a(i,p)) b(p,j) for p in order, so the
%   bits do not depend on the thread count.  The arguments are those of
%   the C function in bitetralin.h but the info cell, in order; INFO is 0,
%   or -i when argument i is illegal.  See docs/bitetralin.md.
%
%   See also qdgemm, dddot.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddgemm', varargin{:});
end

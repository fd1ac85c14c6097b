function varargout = qdgemm (varargin)
% QDGEMM  Quad-double matrix product C = alpha op(A) op(B) + beta C (bitetralin).
%
%   [C0, C1, C2, C3, INFO] = QDGEMM (TRANSA, TRANSB, M, N, K, ALPHA, A0, A1, A2, A3, LDA,
%                      B0, B1, B2, B3, LDB, BETA, C0, C1, C2, C3, LDC)
%
%   op(X) is X for the code 0, X.' for 1.  Every element is accumulated as
%   t = beta c, then t = t + (alpha a(i,p)) b(p,j) for p in order, so the
%   bits do not depend on the thread count.  The arguments are those of
%   the C function in bitetralin.h but the info cell, in order; INFO is 0,
%   or -i when argument i is illegal.  See docs/bitetralin.md.
%
%   See also ddgemm, qddot.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdgemm', varargin{:});
end

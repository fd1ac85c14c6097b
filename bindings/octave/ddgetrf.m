function varargout = ddgetrf (varargin)
% DDGETRF  Double-double LU factorisation with partial pivoting (bitetralin).
%
%   [A_HI, A_LO, IPIV, INFO] = DDGETRF (M, N, A_HI, A_LO, LDA, IPIV)
%
%   A (M x N, leading dimension LDA) is overwritten by L (unit diagonal,
%   below) and U; IPIV (a count: min(M, N)) receives the 1-based pivot rows.
%   INFO > 0 names the first zero pivot.
%   The arguments are those of the C function in bitetralin.h but the info
%   cell, in order (sizes, options and leading dimensions as integers;
%   outputs a count of words); INFO is 0, -i when argument i is illegal, or
%   the numerical failure above.  See docs/bitetralin.md.
%
%   See also qdgetrf, ddgetrs, ddgesv.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddgetrf', varargin{:});
end

function varargout = qdgetrf (varargin)
% QDGETRF  Quad-double LU factorisation with partial pivoting (bitetralin).
%
%   [A0, A1, A2, A3, IPIV, INFO] = QDGETRF (M, N, A0, A1, A2, A3, LDA, IPIV)
%
%   A (M x N, leading dimension LDA) is overwritten by L (unit diagonal,
%   below) and U; IPIV (a count: min(M, N)) receives the 1-based pivot rows.
%   INFO > 0 names the first zero pivot.
%   The arguments are those of the C function in bitetralin.h but the info
%   cell, in order (sizes, options and leading dimensions as integers;
%   outputs a count of words); INFO is 0, -i when argument i is illegal, or
%   the numerical failure above.  See docs/bitetralin.md.
%
%   See also ddgetrf, qdgetrs, qdgesv.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdgetrf', varargin{:});
end

function varargout = qdgesv (varargin)
% QDGESV  Quad-double solve A X = B by LU with partial pivoting (bitetralin).
%
%   [A0, A1, A2, A3, IPIV, B0, B1, B2, B3, INFO] = QDGESV (N, NRHS, A0, A1, A2, A3, LDA, IPIV, B0, B1, B2, B3, LDB)
%
%   getrf on A, then getrs on B; INFO > 0 names a zero pivot (B is then as
%   it was).
%   The arguments are those of the C function in bitetralin.h but the info
%   cell, in order (sizes, options and leading dimensions as integers;
%   outputs a count of words); INFO is 0, -i when argument i is illegal, or
%   the numerical failure above.  See docs/bitetralin.md.
%
%   See also ddgesv, qdgetrf, qdgetrs.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdgesv', varargin{:});
end

function varargout = ddgesv (varargin)
% DDGESV  Double-double solve A X = B by LU with partial pivoting (bitetralin).
%
%   [A_HI, A_LO, IPIV, B_HI, B_LO, INFO] = DDGESV (N, NRHS, A_HI, A_LO, LDA, IPIV, B_HI, B_LO, LDB)
%
%   getrf on A, then getrs on B; INFO > 0 names a zero pivot (B is then as
%   it was).
%   The arguments are those of the C function in bitetralin.h but the info
%   cell, in order (sizes, options and leading dimensions as integers;
%   outputs a count of words); INFO is 0, -i when argument i is illegal, or
%   the numerical failure above.  See docs/bitetralin.md.
%
%   See also qdgesv, ddgetrf, ddgetrs.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddgesv', varargin{:});
end

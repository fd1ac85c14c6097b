function varargout = ddgetrs (varargin)
% DDGETRS  Solve A X = B or A' X = B with the factors of getrf, double-double (bitetralin).
%
%   [B_HI, B_LO, INFO] = DDGETRS (TRANS, N, NRHS, A_HI, A_LO, LDA, IPIV, B_HI, B_LO, LDB)
%
%   TRANS 0 solves A X = B, 1 the transposed system; B (N x NRHS) is
%   overwritten by X; IPIV the pivots of getrf.
%   The arguments are those of the C function in bitetralin.h but the info
%   cell, in order (sizes, options and leading dimensions as integers;
%   outputs a count of words); INFO is 0, -i when argument i is illegal, or
%   the numerical failure above.  See docs/bitetralin.md.
%
%   See also qdgetrs, ddgetrf.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddgetrs', varargin{:});
end

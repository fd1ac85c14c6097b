function varargout = qdgetrs (varargin)
% QDGETRS  Solve A X = B or A' X = B with the factors of getrf, quad-double (bitetralin).
%
%   [B0, B1, B2, B3, INFO] = QDGETRS (TRANS, N, NRHS, A0, A1, A2, A3, LDA, IPIV, B0, B1, B2, B3, LDB)
%
%   TRANS 0 solves A X = B, 1 the transposed system; B (N x NRHS) is
%   overwritten by X; IPIV the pivots of getrf.
%   The arguments are those of the C function in bitetralin.h but the info
%   cell, in order (sizes, options and leading dimensions as integers;
%   outputs a count of words); INFO is 0, -i when argument i is illegal, or
%   the numerical failure above.  See docs/bitetralin.md.
%
%   See also ddgetrs, qdgetrf.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdgetrs', varargin{:});
end

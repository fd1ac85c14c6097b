function varargout = qdgetri (varargin)
% QDGETRI  Inverse from the factors of getrf, quad-double (bitetralin).
%
%   [A0, A1, A2, A3, INFO] = QDGETRI (N, A0, A1, A2, A3, LDA, IPIV)
%
%   A (the factors) is overwritten by the inverse; INFO > 0 names a zero
%   diagonal element of U.
%   The arguments are those of the C function in bitetralin.h but the info
%   cell, in order (sizes, options and leading dimensions as integers;
%   outputs a count of words); INFO is 0, -i when argument i is illegal, or
%   the numerical failure above.  See docs/bitetralin.md.
%
%   See also ddgetri, qdgetrf.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdgetri', varargin{:});
end

function varargout = ddgetri (varargin)
% DDGETRI  Inverse from the factors of getrf, double-double (bitetralin).
%
%   [A_HI, A_LO, INFO] = DDGETRI (N, A_HI, A_LO, LDA, IPIV)
%
%   A (the factors) is overwritten by the inverse; INFO > 0 names a zero
%   diagonal element of U.
%   The arguments are those of the C function in bitetralin.h but the info
%   cell, in order (sizes, options and leading dimensions as integers;
%   outputs a count of words); INFO is 0, -i when argument i is illegal, or
%   the numerical failure above.  See docs/bitetralin.md.
%
%   See also qdgetri, ddgetrf.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddgetri', varargin{:});
end

function varargout = ddsyrk (varargin)
% DDSYRK  Double-double symmetric rank-k update of a triangle of C (bitetralin).
%
%   [C_HI, C_LO, INFO] = DDSYRK (UPLO, TRANS, N, K, ALPHA, A_HI, A_LO, LDA,
%       BETA, C_HI, C_LO, LDC)
%
%   The arguments are those of the C function in bitetralin.h but the info
%   cell, in order (sizes and option codes as integers; a result as a count
%   of words); INFO is 0, or -i when argument i is illegal.  The sequence
%   of operations and the error bound are in bitetralin.h and
%   docs/bitetralin.md.
%
%   See also qdsyrk.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddsyrk', varargin{:});
end

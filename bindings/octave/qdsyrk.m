function varargout = qdsyrk (varargin)
% QDSYRK  Quad-double symmetric rank-k update of a triangle of C (bitetralin).
%
%   [C0, C1, C2, C3, INFO] = QDSYRK (UPLO, TRANS, N, K, ALPHA, A0, A1, A2,
%       A3, LDA, BETA, C0, C1, C2, C3, LDC)
%
%   The arguments are those of the C function in bitetralin.h but the info
%   cell, in order (sizes and option codes as integers; a result as a count
%   of words); INFO is 0, or -i when argument i is illegal.  The sequence
%   of operations and the error bound are in bitetralin.h and
%   docs/bitetralin.md.
%
%   See also ddsyrk.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdsyrk', varargin{:});
end

function varargout = qdgemv (varargin)
% QDGEMV  Quad-double matrix-vector product y = alpha op(A) x + beta y (bitetralin).
%
%   [Y0, Y1, Y2, Y3, INFO] = QDGEMV (TRANS, M, N, ALPHA, A0, A1, A2, A3, LDA,
%       X0, X1, X2, X3, BETA, Y0, Y1, Y2, Y3)
%
%   The arguments are those of the C function in bitetralin.h but the info
%   cell, in order (sizes and option codes as integers; a result as a count
%   of words); INFO is 0, or -i when argument i is illegal.  The sequence
%   of operations and the error bound are in bitetralin.h and
%   docs/bitetralin.md.
%
%   See also ddgemv.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdgemv', varargin{:});
end

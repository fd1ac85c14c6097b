function varargout = ddgemv_d (varargin)
% DDGEMV_D  Binary64 matrix-vector product accumulated in double-double (bitetralin).
%
%   [Y_HI, Y_LO, INFO] = DDGEMV_D (TRANS, M, N, ALPHA, A, LDA, X, BETA, Y_HI,
%       Y_LO)
%
%   The arguments are those of the C function in bitetralin.h but the info
%   cell, in order (sizes and option codes as integers; a result as a count
%   of words); INFO is 0, or -i when argument i is illegal.  The sequence
%   of operations and the error bound are in bitetralin.h and
%   docs/bitetralin.md.
%
%   See also dddot, ddgemv.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddgemv_d', varargin{:});
end

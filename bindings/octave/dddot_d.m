function varargout = dddot_d (varargin)
% DDDOT_D  Inner product of binary64 X and Y accumulated in double-double (bitetralin).
%
%   [RESULT, INFO] = DDDOT_D (N, X, Y, RESULT)
%
%   The arguments are those of the C function in bitetralin.h but the info
%   cell, in order (sizes and option codes as integers; a result as a count
%   of words); INFO is 0, or -i when argument i is illegal.  The sequence
%   of operations and the error bound are in bitetralin.h and
%   docs/bitetralin.md.
%
%   See also dddot, ddgemv.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('dddot_d', varargin{:});
end

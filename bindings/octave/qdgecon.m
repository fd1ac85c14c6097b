function varargout = qdgecon (varargin)
% QDGECON  Reciprocal condition estimate from the factors of getrf, quad-double (bitetralin).
%
%   [RCOND, INFO] = QDGECON (NORM, N, A0, A1, A2, A3, LDA, ANORM, RCOND)
%
%   NORM 1 (one-norm) or 2 (infinity-norm); ANORM the norm of the original A
%   (lange); RCOND (a count of words) the estimate of 1 / (norm(A)
%   norm(inv(A))).
%   The arguments are those of the C function in bitetralin.h but the info
%   cell, in order (sizes, options and leading dimensions as integers;
%   outputs a count of words); INFO is 0, -i when argument i is illegal, or
%   the numerical failure above.  See docs/bitetralin.md.
%
%   See also ddgecon, qdlange, qdgetrf.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdgecon', varargin{:});
end

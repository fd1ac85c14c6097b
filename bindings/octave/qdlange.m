function varargout = qdlange (varargin)
% QDLANGE  Quad-double matrix norm (bitetralin).
%
%   [RESULT, INFO] = QDLANGE (NORM, M, N, A0, A1, A2, A3, LDA, RESULT)
%
%   NORM 0 max |a(i,j)|, 1 the one-norm, 2 the infinity-norm, 3 the
%   Frobenius norm (without overflow); RESULT a count of words.
%   The arguments are those of the C function in bitetralin.h but the info
%   cell, in order (sizes, options and leading dimensions as integers;
%   outputs a count of words); INFO is 0, -i when argument i is illegal, or
%   the numerical failure above.  See docs/bitetralin.md.
%
%   See also ddlange, qdgecon.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdlange', varargin{:});
end

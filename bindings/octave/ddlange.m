function varargout = ddlange (varargin)
% DDLANGE  Double-double matrix norm (bitetralin).
%
%   [RESULT, INFO] = DDLANGE (NORM, M, N, A_HI, A_LO, LDA, RESULT)
%
%   NORM 0 max |a(i,j)|, 1 the one-norm, 2 the infinity-norm, 3 the
%   Frobenius norm (without overflow); RESULT a count of words.
%   The arguments are those of the C function in bitetralin.h but the info
%   cell, in order (sizes, options and leading dimensions as integers;
%   outputs a count of words); INFO is 0, -i when argument i is illegal, or
%   the numerical failure above.  See docs/bitetralin.md.
%
%   See also qdlange, ddgecon.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddlange', varargin{:});
end

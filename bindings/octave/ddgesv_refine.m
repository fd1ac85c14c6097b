function varargout = ddgesv_refine (varargin)
% DDGESV_REFINE  A binary64 system solved to double-double accuracy (bitetralin).
%
%   [X_HI, X_LO, ITER, INFO] = DDGESV_REFINE (N, NRHS, A, LDA, B, LDB, X_HI, X_LO, LDX, ITER)
%
%   A (N x N) and B (N x NRHS) binary64; X_HI, X_LO (counts) the
%   double-double solution from a binary64 LU and iterative refinement; ITER
%   (a count: 1) the refinement steps; INFO 0, N + 1 when it fell back to
%   ddgetrf (kappa too large), 1 .. N a zero pivot of that fallback.
%   The arguments are those of the C function in bitetralin.h but the info
%   cell, in order (sizes, options and leading dimensions as integers;
%   outputs a count of words); INFO is 0, -i when argument i is illegal, or
%   the numerical failure above.  See docs/bitetralin.md.
%
%   See also ddgesv.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddgesv_refine', varargin{:});
end

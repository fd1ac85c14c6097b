function varargout = ddgauss (a_hi, a_lo, b_hi, b_lo)
% DDGAUSS  Solve A*x = b in double-double arithmetic (partial pivoting).
%
%   [X_HI, X_LO, A_HI, A_LO, B_HI, B_LO] = DDGAUSS (A_HI, A_LO, B_HI, B_LO)
%
%   A is a square matrix (components A_HI, A_LO), b a vector of as many
%   elements.  Gaussian elimination with partial pivoting on the high
%   components, then back substitution.  The further outputs are A and b as
%   the elimination leaves them: U on and above the diagonal, the pivot-time
%   entries below it, and the reduced right-hand side.  A zero pivot gives
%   NaN in the dependent elements of x.  The inputs themselves are not
%   changed.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Only the outputs asked for
%   are returned.
%
%   See also ddlu, ddinv, qdgauss.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('ddgauss', a_hi, a_lo, b_hi, b_lo);
end

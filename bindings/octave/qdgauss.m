function varargout = qdgauss (a0, a1, a2, a3, b0, b1, b2, b3)
% QDGAUSS  Solve A*x = b in quad-double arithmetic (partial pivoting).
%
%   [X0, X1, X2, X3, A0, A1, A2, A3, B0, B1, B2, B3] = QDGAUSS (A0, A1, A2, A3, B0, B1, B2, B3)
%
%   As ddgauss, with four components per number: pivoting on the leading
%   components, the further outputs are A and b as the elimination leaves
%   them.  The inputs themselves are not changed.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Only the outputs asked for
%   are returned.
%
%   See also qdlu, qdinv, ddgauss.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdgauss', a0, a1, a2, a3, b0, b1, b2, b3);
end

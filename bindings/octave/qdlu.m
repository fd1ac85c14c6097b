function varargout = qdlu (a0, a1, a2, a3)
% QDLU  Quad-double LU factorisation without pivoting.
%
%   [L0, L1, L2, L3, U0, U1, U2, U3, A0, A1, A2, A3] = QDLU (A0, A1, A2, A3)
%
%   As ddlu, with four components per number: A = L*U, L unit lower
%   triangular; the last outputs are A as reduced in place, equal to U.
%
%   All arguments are real double arrays; numbers are given by their
%   component arrays, leading component first.  Only the outputs asked for
%   are returned.
%
%   See also qdgauss, qdinv, ddlu.
  [varargout{1:max (nargout, 1)}] = binotetra_mex ('qdlu', a0, a1, a2, a3);
end

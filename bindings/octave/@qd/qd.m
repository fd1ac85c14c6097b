classdef qd < binotetra_number
% QD  Quad-double numbers: arrays with the arithmetic of the binotetra libraries.
%
%   X = QD (V)               V a real numeric array: every element becomes
%                            (V, 0, 0, 0)
%   X = QD (TEXT)            a char row, char matrix (one number per row) or
%                            a cell array of them, read by the C parser
%                            (QDFROMSTR)
%   X = QD (C0, C1, C2, C3)  the components themselves, unchanged
%   X = QD (D)               a dd (hi, lo) becomes (hi, lo, 0, 0) exactly
%
%   QD ('0.1') is the quad-double nearest to one tenth; QD (0.1) is the
%   binary64 0.1 exactly.  X behaves as a numeric array: + - .* ./ .\ .^
%   with qd, dd and real double operands of compatible sizes; * and / with
%   a scalar operand; ^ of a scalar; A \ b for a square A; == ~= < <= > >=
%   by exact value; sqrt, exp, sin, cos, tan, log; indexing, assignment,
%   end, size, numel, [ , ; ], transposes; disp, display and num2str print
%   the decimal text of QDTOSTR.  Every result is the result of one of the
%   C exports (qdadd, qdsub, qdmul, qddiv, qdpow, qdsqrt, qdexpv, qdsinv,
%   qdcosv, qdtanv, qdlog, qdgauss, and those of the other functions: atan,
%   sinh, floor, mod, gamma ...).  QD.PI, QD.E, QD.LN2 are the constants.
%   COMPONENTS (X) gives C0 .. C3.
%
%   See also dd, binotetra_number.
  methods
    function x = qd (varargin)
      x = x@binotetra_number (4, varargin{:});
    end
  end
  methods (Static)
    % QD.pi, QD.e, QD.ln2: the quad-double nearest to pi, e and log (2), read
    % by qdfromstr from 130 digits (far more than the kind holds).
    function x = pi ()
      x = qd (binotetra_number.constant_text ('pi'));
    end
    function x = e ()
      x = qd (binotetra_number.constant_text ('e'));
    end
    function x = ln2 ()
      x = qd (binotetra_number.constant_text ('ln2'));
    end
  end
end

classdef dd < binotetra_number
% DD  Double-double numbers: arrays with the arithmetic of the binotetra libraries.
%
%   X = DD (V)            V a real numeric array: every element becomes (V, 0)
%   X = DD (TEXT)         a char row, char matrix (one number per row) or a
%                         cell array of them, read by the C parser (DDFROMSTR)
%   X = DD (HI, LO)       the components themselves, unchanged
%   X = DD (Q)            a dd stays itself; a qd does not narrow to a dd
%
%   DD ('0.1') is the double-double nearest to one tenth; DD (0.1) is the
%   binary64 0.1 exactly, (0.1, 0).  X behaves as a numeric array: + - .*
%   ./ .\ .^ with dd, qd and real double operands of compatible sizes (a qd
%   operand makes the result a qd, exactly: a dd (hi, lo) is the qd (hi, lo,
%   0, 0)); * and / with a scalar operand; ^ of a scalar; A \ b for a square
%   A; == ~= < <= > >= by exact value; sqrt, exp, sin, cos, tan, log;
%   indexing, assignment, end, size, numel, [ , ; ], transposes; disp,
%   display and num2str print the decimal text of DDTOSTR.  Every result is
%   the result of one of the C exports (ddadd, ddsub, ddmul, dddiv, ddsqrtv,
%   ddexpv, ddsinv, ddcosv, ddtanv, ddlog, ddgauss, and those of the other
%   functions: atan, sinh, floor, mod, gamma ...).  X .^ Y is DDPOWER (help
%   binotetra_number.power).  DD.PI, DD.E, DD.LN2 are the constants.
%   COMPONENTS (X) gives HI, LO.
%
%   See also qd, binotetra_number.
  methods
    function x = dd (varargin)
      x = x@binotetra_number (2, varargin{:});
    end
  end
  methods (Static)
    % DD.pi, DD.e, DD.ln2: the double-double nearest to pi, e and log (2), read
    % by ddfromstr from 130 digits (far more than the kind holds).
    function x = pi ()
      x = dd (binotetra_number.constant_text ('pi'));
    end
    function x = e ()
      x = dd (binotetra_number.constant_text ('e'));
    end
    function x = ln2 ()
      x = dd (binotetra_number.constant_text ('ln2'));
    end
  end
end

classdef binotetra_number
% BINOTETRA_NUMBER  What dd and qd numbers share: the operators and functions.
%
%   Not used directly: DD and QD are its two kinds, with K = 2 and K = 4
%   binary64 components per element.  A number array holds K real double
%   arrays of one size, leading component first; its value is the exact sum
%   of the components.  The methods call the C exports through binotetra_mex
%   and never compute a number in Octave, so every result has the bits of
%   the export; they only move components (indexing, concatenation, the
%   expansion of an operand of size 1 along a dimension), negate them
%   component-wise (unary minus, exact) and compare them.
%
%   Operands: a dd, a qd or a real double (or other real numeric) array; a
%   double V is the number (V, 0) or (V, 0, 0, 0), and when a qd meets a dd
%   the dd (hi, lo) is the qd (hi, lo, 0, 0), so the result is a qd and
%   nothing is rounded on the way.  Element-wise operators take operands
%   of one size or of sizes compatible as Octave's broadcasting has them.
%
%   The operators and functions call bitetra's IEEE-grade exports (ddadd
%   ... dddiv, ddsqrtv, ddexpv ... qdtanv), which give no failure answers:
%   the value, or +-Inf, NaN and signed zeros as IEEE 754 gives them for
%   binary64 (exp (dd (800)) is Inf, dd (1) ./ dd (-0) is -Inf).  The raw
%   functions of binofun and tetrafun (ddexp, qdsin ...) keep theirs and
%   the warning binotetra:failure.
%
%   See also dd, qd, binotetra_failed.

  properties (SetAccess = protected, GetAccess = protected)
    k = 2      % components per element: 2 (dd) or 4 (qd)
    w = {0, 0} % the K component arrays
  end

  methods
    function x = binotetra_number (k, varargin)
      if nargin == 0
        return;
      end
      x.k = k;
      cls = kind_name (k);
      if isempty (varargin)
        x.w = zero_words (k, [1 1]);
      elseif numel (varargin) == 1
        v = varargin{1};
        if isa (v, 'binotetra_number')
          if v.k > k
            error ('binotetra:type', ['%s: a qd does not narrow to a dd exactly; ' ...
                                      'dd (hi, lo) takes two of its components'], cls);
          end
          x.w = widen (v.w, k);
        elseif ischar (v) || iscell (v)
          x.w = parse (k, v);
        else
          x.w = widen ({exact_double(v, cls)}, k);
        end
      elseif numel (varargin) == k
        for j = 1:k
          if ~isa (varargin{j}, 'double') || ~isreal (varargin{j}) || issparse (varargin{j})
            error ('binotetra:type', '%s: component %d must be a real full double array', cls, j);
          end
          if ~isequal (size (varargin{j}), size (varargin{1}))
            if numel (varargin{j}) == 1
              varargin{j} = repmat (varargin{j}, size (varargin{1}));
            else
              error ('binotetra:size', '%s: the components must have one size', cls);
            end
          end
        end
        x.w = varargin;
      else
        error ('binotetra:usage', '%s: give one array, one text or the %d components', cls, k);
      end
    end

    function varargout = components (x)
      % COMPONENTS  The component arrays: [HI, LO] of a dd, [C0, C1, C2, C3] of a qd.
      varargout = x.w(1:max (nargout, 1));
    end

    function v = double (x)
      % DOUBLE  The leading component of every element: for a number the
      % operations gave (normalised) the binary64 nearest to its value,
      % up to a halfway case; the lower components are dropped.
      v = x.w{1};
    end

    %% Arithmetic --------------------------------------------------------
    function r = plus (a, b)
      r = binary ('add', a, b);
    end
    function r = minus (a, b)
      r = binary ('sub', a, b);
    end
    function r = times (a, b)
      r = binary ('mul', a, b);
    end
    function r = rdivide (a, b)
      r = binary ('div', a, b);
    end
    function r = ldivide (a, b)
      r = binary ('div', b, a);
    end
    function r = mtimes (a, b)
      % MTIMES  A * B: with a scalar operand the element-wise product; for
      % two matrices one ddgemm (qdgemm) call, alpha 1 and beta 0.
      if numel (a) == 1 || numel (b) == 1
        r = binary ('mul', a, b);
        return;
      end
      r = matrix_product (a, b);
    end
    function r = mrdivide (a, b)
      % MRDIVIDE  A / B: with a scalar B the element-wise quotient; for a
      % square B the X with X B = A, as (B.' \ A.').' (see mldivide).
      if numel (b) == 1
        r = binary ('div', a, b);
        return;
      end
      if ~ismatrix (b) || rows (b) ~= columns (b)
        error ('binotetra:size', ['mrdivide: the divisor must be a scalar or a square ' ...
                                  'matrix (no least-squares solve)']);
      end
      r = (b.' \ a.').';
    end
    function r = uminus (a)
      % UMINUS  Component-wise negation, exact.
      r = a;
      r.w = cellfun (@(c) -c, a.w, 'UniformOutput', false);
    end
    function r = uplus (a)
      r = a;
    end

    function r = power (a, n)
      % POWER  A .^ N through the power export of two operands (ddpower,
      % qdpower: real exponents, the C99 special cases of pow, the exact
      % power for integer exponents where it is a number of the kind), the
      % operands as + - .* ./ take them (dd, qd or real double arrays of
      % compatible sizes).  Where the table has no such export for the kind:
      % integer N, |N| < 2^31, a real double array; a qd through qdpow (one
      % call per distinct exponent), a dd through ddmul and dddiv in the
      % order of qdpow (N = 0 gives (1, 0), |N| = 1 A unchanged, otherwise
      % Y = (1, 0), B = A and, for the bits of |N| from the lowest,
      % Y = ddmul (Y, B) when the bit is set, then B = ddmul (B, B) while
      % higher bits remain; N < 0 then gives dddiv ((1, 0), Y)).
      k = max (kind_of (a), kind_of (n));
      if ! isempty (binotetra_mex ('native', 'power', k, 'binary'))
        r = binary ('power', a, n);
        return;
      end
      if isa (n, 'binotetra_number') || ~isnumeric (n) || ~isreal (n)
        error ('binotetra:type', 'power: the exponent must be a real double array of integers');
      end
      n = double (n);
      if any (n(:) ~= fix (n(:))) || any (abs (n(:)) >= 2^31)
        error ('binotetra:type', 'power: the exponent must hold integers of magnitude below 2^31');
      end
      if ~isa (a, 'binotetra_number')
        a = dd (a);
      end
      [wa, wn] = broadcast (a.w, {n}, 'power');
      n = wn{1};
      r = a;
      if a.k == 4
        [r.w{1:4}] = binotetra_mex (export_of ('', 4, 'power'), wa{:}, n);
        return;
      end
      out = wa;
      for e = unique (n(:))'
        sel = n == e;
        y = dd_power ({wa{1}(sel), wa{2}(sel)}, e);
        out{1}(sel) = y{1};
        out{2}(sel) = y{2};
      end
      r.w = out;
    end
    function r = mpower (a, n)
      if numel (a) ~= 1 || numel (n) ~= 1
        error ('binotetra:size', ['mpower: only a scalar to a scalar power (a matrix power ' ...
                                  'needs a matrix product, which is not available); .^ ' ...
                                  'works element by element']);
      end
      r = power (a, n);
    end

    function x = mldivide (a, b)
      % MLDIVIDE  A \ B: B ./ A for a scalar A; for a square A the solution
      % of A X = B by ddgauss or qdgauss (Gaussian elimination with partial
      % pivoting), one call per column of B.
      if numel (a) == 1
        x = binary ('div', b, a);
        return;
      end
      [k, wa, wb] = common (a, b);
      n = size (wa{1}, 1);
      if ndims (wa{1}) ~= 2 || size (wa{1}, 2) ~= n
        error ('binotetra:size', 'mldivide: A must be a square matrix');
      end
      if ndims (wb{1}) ~= 2 || size (wb{1}, 1) ~= n
        error ('binotetra:size', 'mldivide: B must have as many rows as A (%d)', n);
      end
      out = zero_words (k, size (wb{1}));
      name = export_of ('', k, 'gauss');
      col = cell (1, k);
      for j = 1:size (wb{1}, 2)
        bj = cellfun (@(c) c(:, j), wb, 'UniformOutput', false);
        [col{:}] = binotetra_mex (name, wa{:}, bj{:});
        for i = 1:k
          out{i}(:, j) = col{i};
        end
      end
      x = make (k, out);
    end

    %% Comparisons by exact value ------------------------------------------
    function t = eq (a, b)
      t = compare (a, b) == 0;
    end
    function t = ne (a, b)
      t = ~(compare (a, b) == 0);
    end
    function t = lt (a, b)
      t = compare (a, b) < 0;
    end
    function t = le (a, b)
      t = compare (a, b) <= 0;
    end
    function t = gt (a, b)
      t = compare (a, b) > 0;
    end
    function t = ge (a, b)
      t = compare (a, b) >= 0;
    end

    %% Functions, through the exports of their kernels ---------------------
    % Each is the export that the export table generates from the value
    % kernel of its name (bitetra's ieee_dd_exp for exp of a dd, before
    % dd_exp; qd likewise): the element-wise export (ddexpv) rather than a
    % scalar one (ddexp), one call for the whole array.  The functions of Octave's names below that
    % the table has no export for are errors saying so; an export of such a
    % kernel added to the table makes the function work.
    function r = sqrt (x)
      r = unary (x, 'sqrt');
    end
    function r = cbrt (x)
      r = unary (x, 'cbrt');
    end
    function r = exp (x)
      r = unary (x, 'exp');
    end
    function r = expm1 (x)
      r = unary (x, 'expm1');
    end
    function r = log (x)
      r = unary (x, 'log');
    end
    function r = log2 (x)
      r = unary (x, 'log2');
    end
    function r = log10 (x)
      r = unary (x, 'log10');
    end
    function r = log1p (x)
      r = unary (x, 'log1p');
    end
    function r = sin (x)
      r = unary (x, 'sin');
    end
    function r = cos (x)
      r = unary (x, 'cos');
    end
    function r = tan (x)
      r = unary (x, 'tan');
    end
    function r = asin (x)
      r = unary (x, 'asin');
    end
    function r = acos (x)
      r = unary (x, 'acos');
    end
    function r = atan (x)
      r = unary (x, 'atan');
    end
    function r = sinh (x)
      r = unary (x, 'sinh');
    end
    function r = cosh (x)
      r = unary (x, 'cosh');
    end
    function r = tanh (x)
      r = unary (x, 'tanh');
    end
    function r = asinh (x)
      r = unary (x, 'asinh');
    end
    function r = acosh (x)
      r = unary (x, 'acosh');
    end
    function r = atanh (x)
      r = unary (x, 'atanh');
    end
    function r = erf (x)
      r = unary (x, 'erf');
    end
    function r = erfc (x)
      r = unary (x, 'erfc');
    end
    function r = gamma (x)
      r = unary (x, 'tgamma');
    end
    function r = gammaln (x)
      % GAMMALN  log |gamma (x)|, the export of the kernel lgamma.
      r = unary (x, 'lgamma');
    end
    function r = floor (x)
      % FLOOR, CEIL, FIX, ROUND  Exact: the whole number below, above,
      % toward zero, and nearest with halves away from zero (Octave's
      % round), from the exports of the kernels floor, ceil, trunc, round.
      r = unary (x, 'floor');
    end
    function r = ceil (x)
      r = unary (x, 'ceil');
    end
    function r = fix (x)
      r = unary (x, 'trunc');
    end
    function r = round (x)
      r = unary (x, 'round');
    end
    function r = rem (a, b)
      % REM  Octave's rem: A - fix (A ./ B) .* B, exact, the sign of A: the
      % export of the kernel fmod; an infinite B gives NaN, as Octave's
      % doubles do (its quotient 0 times B).
      r = binary ('fmod', a, b);
      k = r.k;
      wb = broadcast_to (words (b, k), size (r.w{1}));
      infinite = isinf (wb{1});
      r.w = set_nan (r.w, infinite);
    end
    function r = mod (a, b)
      % MOD  Octave's mod: A - floor (A ./ B) .* B, exact, the sign of B:
      % the export of the kernel fmod, plus B where that remainder is not
      % zero and its sign differs from B's (one addition, rounded where the
      % sum needs more words); a zero takes the sign of B, B = 0 gives A, an
      % infinite B NaN, as Octave's doubles do.
      f = binary ('fmod', a, b);
      k = f.k;
      sz = size (f.w{1});
      wa = broadcast_to (words (a, k), sz);
      wb = broadcast_to (words (b, k), sz);
      zero = zero_words (k, sz);
      sr = compare (f, make (k, zero));
      sb = compare (make (k, wb), make (k, zero));
      fix_up = sr ~= 0 & ~isnan (sr) & (sr < 0) ~= (sb < 0);
      if any (fix_up(:))
        s = binary ('add', f, make (k, wb));
        f.w = cellfun (@(x, y) ifelse_words (fix_up, x, y), s.w, f.w, 'UniformOutput', false);
      end
      z = sr == 0 | (fix_up & compare (f, make (k, zero)) == 0);
      if any (z(:))
        neg = sb < 0 | (sb == 0 & signbit (wb{1}));
        f.w{1}(z) = ifelse_words (neg(z), -0, 0);
        for j = 2:k
          f.w{j}(z) = 0;
        end
      end
      by_zero = sb == 0;
      if any (by_zero(:))
        f.w = cellfun (@(x, y) ifelse_words (by_zero, x, y), wa, f.w, 'UniformOutput', false);
      end
      f.w = set_nan (f.w, isinf (wb{1}));
      r = f;
    end
    function r = atan2 (a, b)
      % ATAN2  Through the binary export of the kernel atan2, as + - .* ./
      % take their operands.
      r = binary ('atan2', a, b);
    end
    function r = hypot (a, b)
      r = binary ('hypot', a, b);
    end

    %% Text ----------------------------------------------------------------
    function s = num2str (x, digits)
      % NUM2STR  The decimal text of every element (DDTOSTR, QDTOSTR):
      % DIGITS significant digits (1 .. 1100), or the shortest text that
      % reads back to the same components (DIGITS = 0, the default).  A
      % matrix gives one row of text per row, its columns right-aligned and
      % two blanks apart; dimensions past the second are laid out as more
      % columns.
      if nargin < 2
        digits = 0;
      end
      if ~isnumeric (digits) || numel (digits) ~= 1
        error ('binotetra:type', 'num2str: DIGITS must be an integer from 0 to 1100');
      end
      [text, status] = binotetra_mex (export_of ('', x.k, 'tostr'), x.w{:}, double (digits), []);
      if any (status(:) ~= 0)
        error ('binotetra:usage', 'num2str: DIGITS must be an integer from 0 to 1100');
      end
      sz = size (x.w{1});
      if isempty (x.w{1})
        s = '';
        return;
      end
      rows = sz(1);
      cols = numel (x.w{1}) / rows;
      cells = reshape (cellstr (text), rows, cols);
      lines = repmat ({''}, rows, 1);
      for j = 1:cols
        width = max (cellfun (@numel, cells(:, j)));
        for i = 1:rows
          pad = repmat (' ', 1, width - numel (cells{i, j}) + 2 * (j > 1));
          lines{i} = [lines{i} pad cells{i, j}];
        end
      end
      s = char (lines);
    end
    function disp (x)
      % DISP  The decimal text of every element, shortest round-trip form.
      if isempty (x.w{1})
        return;
      end
      s = num2str (x);
      if numel (x.w{1}) == 1
        fprintf ('%s\n', s);
      else
        lines = cellstr (s);
        fprintf ('   %s\n', lines{:});
      end
    end
    function display (x)
      name = inputname (1);
      if isempty (name)
        name = 'ans';
      end
      sz = size (x.w{1});
      if isempty (x.w{1})
        fprintf ('%s = [](%s) %s\n', name, strjoin (arrayfun (@num2str, sz, ...
                                                              'UniformOutput', false), 'x'), class (x));
      elseif numel (x.w{1}) == 1
        fprintf ('%s = %s\n', name, num2str (x));
      else
        fprintf ('%s =\n\n', name);
        disp (x);
        fprintf ('\n');
      end
    end

    %% Arrays ----------------------------------------------------------------
    function varargout = size (x, varargin)
      [varargout{1:max (nargout, 1)}] = size (x.w{1}, varargin{:});
    end
    function n = numel (x, varargin)
      if nargin > 1
        n = 1; % one result of an indexing expression
      else
        n = numel (x.w{1});
      end
    end
    function n = ndims (x)
      n = ndims (x.w{1});
    end
    function n = length (x)
      n = length (x.w{1});
    end
    function t = isempty (x)
      t = isempty (x.w{1});
    end
    function t = isscalar (x)
      t = numel (x.w{1}) == 1;
    end
    function e = end (x, pos, count)
      sz = size (x.w{1});
      sz(end+1:pos) = 1;
      if pos < count
        e = sz(pos);
      else
        e = prod (sz(pos:end));
      end
    end
    function r = subsref (x, s)
      if ~strcmp (s(1).type, '()')
        error ('binotetra:index', '%s: only () indexing (components (x) gives the components)', ...
               class (x));
      end
      r = x;
      idx = s(1).subs;
      r.w = cellfun (@(c) c(idx{:}), x.w, 'UniformOutput', false);
      if numel (s) > 1
        r = subsref (r, s(2:end));
      end
    end
    function r = subsasgn (x, s, v)
      if numel (s) ~= 1 || ~strcmp (s(1).type, '()')
        error ('binotetra:index', '%s: only x(...) = value assigns', class (x));
      end
      idx = s(1).subs;
      if isa (v, 'double') && isequal (size (v), [0 0])
        r = x;
        for j = 1:x.k
          r.w{j}(idx{:}) = [];
        end
        return;
      end
      [k, wx, wv] = common (x, v);
      for j = 1:k
        wx{j}(idx{:}) = wv{j};
      end
      r = make (k, wx);
    end
    function r = horzcat (varargin)
      r = concatenate (2, varargin);
    end
    function r = vertcat (varargin)
      r = concatenate (1, varargin);
    end
    function r = cat (dim, varargin)
      r = concatenate (dim, varargin);
    end
    function r = transpose (x)
      r = x;
      r.w = cellfun (@(c) c.', x.w, 'UniformOutput', false);
    end
    function r = ctranspose (x)
      r = transpose (x);
    end
    function r = reshape (x, varargin)
      r = x;
      r.w = cellfun (@(c) reshape (c, varargin{:}), x.w, 'UniformOutput', false);
    end

    %% Linear algebra (bitetralin) ---------------------------------------------
    function r = inv (x)
      % INV  The inverse by getrf and getri (the bits of getrs on the columns
      % of the identity); a zero pivot warns (binotetra:singular) and gives
      % Inf in every element, as Octave's inv of a singular matrix.
      [k, w, n] = square_words (x, 'inv');
      f = cell (1, k + 2);
      [f{:}] = binotetra_mex ([prefix(k) 'getrf'], n, n, w{:}, max (1, n), n);
      if f{k + 2} > 0
        warning ('binotetra:singular', 'inv: matrix singular (zero pivot in column %d)', f{k + 2});
        r = make (k, widen ({Inf(n)}, k));
        return;
      end
      out = cell (1, k + 1);
      [out{:}] = binotetra_mex ([prefix(k) 'getri'], n, f{1:k}, max (1, n), double (f{k + 1}));
      r = make (k, out(1:k));
    end
    function [r, p] = chol (x)
      % CHOL  R = chol (A): the upper factor with R' * R = A, by potrf on the
      % upper triangle (the lower one is not read; zeros in R).  A matrix
      % that is not positive definite is the error binotetra:chol, or, with
      % [R, P] = chol (A), P > 0 the order of the first minor that is not
      % positive and R the factor of the minor of order P - 1.
      [k, w, n] = square_words (x, 'chol');
      out = cell (1, k + 1);
      [out{:}] = binotetra_mex ([prefix(k) 'potrf'], 1, n, w{:}, max (1, n));
      p = out{k + 1};
      if p > 0 && nargout < 2
        error ('binotetra:chol', 'chol: the leading minor of order %d is not positive definite', p);
      end
      m = n;
      if p > 0
        m = p - 1;
      end
      r = make (k, cellfun (@(c) triu (c(1:m, 1:m)), out(1:k), 'UniformOutput', false));
    end
    function [l, u, p] = lu (x)
      % LU  [L, U, P] = lu (A): P A = L U by getrf (partial pivoting), L unit
      % lower, U upper, P a permutation matrix (double); [L, U] = lu (A)
      % gives P' L as L; Y = lu (A) the factors as getrf leaves them.  A
      % zero pivot completes the factorisation (U singular).
      [k, w, n] = square_words (x, 'lu');
      f = cell (1, k + 2);
      [f{:}] = binotetra_mex ([prefix(k) 'getrf'], n, n, w{:}, max (1, n), n);
      if nargout <= 1
        l = make (k, f(1:k));
        return;
      end
      perm = 1:n;
      for j = 1:n
        t = perm(j);
        perm(j) = perm(f{k + 1}(j));
        perm(f{k + 1}(j)) = t;
      end
      lw = cellfun (@(c) tril (c, -1), f(1:k), 'UniformOutput', false);
      lw{1} = lw{1} + eye (n);
      u = make (k, cellfun (@triu, f(1:k), 'UniformOutput', false));
      if nargout == 3
        l = make (k, lw);
        p = eye (n)(perm, :);
      else
        back(perm) = 1:n;
        l = make (k, cellfun (@(c) c(back, :), lw, 'UniformOutput', false));
      end
    end
    function x = linsolve (a, b)
      % LINSOLVE  X with A X = B for a square A by getrf and getrs (LU with
      % partial pivoting: the bits of ddgesv / qdgesv), all columns of B in
      % one call; a zero pivot warns (binotetra:singular) and gives the
      % infinities and NaN of the solve.
      x = lu_solve (a, b, 0, 'linsolve');
    end
    function c = cond (x, p)
      % COND  cond (A, P): the condition number estimated as 1 / rcond, rcond
      % the estimate of gecon from the LU factors of A and lange's norm of
      % A, in the one-norm (P = 1, the default here) or the infinity-norm
      % (P = Inf): a lower bound, almost always within a factor 3 (Octave's
      % cond of a double matrix is the 2-norm's, from the SVD); Inf for a
      % singular A.
      if nargin < 2
        p = 1;
      end
      if isequal (p, 1)
        code = 1;
      elseif isequal (p, Inf)
        code = 2;
      else
        error ('binotetra:usage', 'cond: P must be 1 or Inf (the 2-norm needs an SVD)');
      end
      [k, w, n] = square_words (x, 'cond');
      [anorm, ~] = binotetra_mex ([prefix(k) 'lange'], code, n, n, w{:}, max (1, n), k);
      f = cell (1, k + 2);
      [f{:}] = binotetra_mex ([prefix(k) 'getrf'], n, n, w{:}, max (1, n), n);
      [rc, ~] = binotetra_mex ([prefix(k) 'gecon'], code, n, f{1:k}, max (1, n), anorm, k);
      c = binary ('div', 1, make (k, num2cell (rc(:)')));
    end
  end

  methods (Static, Hidden)
    function t = constant_text (name)
      % The decimal text of the constants pi, e and ln2 to 130 digits.
      switch name
        case 'pi'
          t = ['3.14159265358979323846264338327950288419716939937510582097494459230781640628' ...
               '6208998628034825342117067982148086513282306647093844610'];
        case 'e'
          t = ['2.71828182845904523536028747135266249775724709369995957496696762772407663035' ...
               '35475945713821785251664274274663919320030599218174135970'];
        case 'ln2'
          t = ['0.6931471805599453094172321214581765680755001343602552541206800094933936219' ...
               '69694715605863326996418687542001481020570685733685520235800'];
      end
    end
  end
  methods (Hidden)
    function [k, w] = kw (x)
      % KW  The number of components and the component arrays, for the
      % local functions below, which have no access to the properties.
      k = x.k;
      w = x.w;
    end
  end
end

%% Local functions -----------------------------------------------------------

function name = kind_name (k)
  if k == 2
    name = 'dd';
  else
    name = 'qd';
  end
end

function p = prefix (k)
  p = kind_name (k);
end

function x = make (k, words)
  if k == 2
    x = dd (words{:});
  else
    x = qd (words{:});
  end
end

function w = zero_words (k, sz)
  w = repmat ({zeros(sz)}, 1, k);
end

% The components of w (a cell of arrays of one size) as those of k
% components: zero lower components are added, exactly.
function w = widen (w, k)
  for j = numel (w)+1:k
    w{j} = zeros (size (w{1}));
  end
end

% A real numeric array as binary64, refused when the conversion would round.
function v = exact_double (v, cls)
  if ~(isnumeric (v) || islogical (v)) || ~isreal (v) || issparse (v)
    error ('binotetra:type', '%s: the argument must be a real numeric array, a text or a number', cls);
  end
  d = double (v);
  if isinteger (v) && any (cast (d(:), class (v)) ~= v(:) | abs (d(:)) >= 2^63)
    error ('binotetra:type', '%s: an integer beyond 2^53 would be rounded', cls);
  end
  v = d;
end

% The components read by the C parser from a char array (one text, or
% one per row) or a cell array of texts.
function w = parse (k, text)
  out = cell (1, k + 1);
  [out{:}] = binotetra_mex (export_of ('', k, 'fromstr'), text);
  bad = find (out{k + 1} ~= 0, 1);
  if ~isempty (bad)
    if iscell (text)
      t = text{bad};
    elseif size (text, 1) > 1
      t = text(bad, :);
    else
      t = text;
    end
    error ('binotetra:parse', '%s: ''%s'' is not a number', kind_name (k), t);
  end
  w = out(1:k);
end

% The components of two operands at the larger of their kinds.
function [k, wa, wb] = common (a, b)
  ka = 2;
  kb = 2;
  if isa (a, 'binotetra_number'), ka = kw (a); end
  if isa (b, 'binotetra_number'), kb = kw (b); end
  k = max (ka, kb);
  wa = words (a, k);
  wb = words (b, k);
end

function w = words (a, k)
  if isa (a, 'binotetra_number')
    [~, w] = kw (a);
    w = widen (w, k);
  else
    w = widen ({exact_double(a, kind_name (k))}, k);
  end
end

% Both operands' components at one size: a dimension of size 1 is
% repeated to the other operand's size along it.
function [wa, wb] = broadcast (wa, wb, op)
  sa = size (wa{1});
  sb = size (wb{1});
  if isequal (sa, sb)
    return;
  end
  n = max (numel (sa), numel (sb));
  sa(end+1:n) = 1;
  sb(end+1:n) = 1;
  if any (sa ~= sb & sa ~= 1 & sb ~= 1)
    error ('binotetra:size', 'operator %s: nonconformant arguments (op1 is %s, op2 is %s)', ...
           op, dims_text (sa), dims_text (sb));
  end
  t = max (sa, sb);
  t(sa == 0 | sb == 0) = 0;
  wa = expand (wa, sa, t);
  wb = expand (wb, sb, t);
end

function w = expand (w, s, t)
  if isequal (s, t)
    return;
  end
  reps = ones (size (t));
  reps(s == 1) = t(s == 1);
  w = cellfun (@(c) repmat (c, reps), w, 'UniformOutput', false);
end

function s = dims_text (sz)
  s = strjoin (arrayfun (@num2str, sz, 'UniformOutput', false), 'x');
end

% The export of the operation op (the name of its kernel without the dd_
% or qd_ prefix; '' for any) for numbers of k components, of the first of
% the shapes that has one (binotetra_mex ('native', ...) looks in the
% export table).
function name = export_of (op, k, varargin)
  name = binotetra_mex ('native', op, k, varargin{:});
  if isempty (name) && isempty (op)
    error ('binotetra:missing', 'no %s export of %s numbers in the export table', varargin{1}, ...
           prefix (k));
  elseif isempty (name)
    error ('binotetra:missing', '%s: no export of the kernel %s_%s in the export table', op, ...
           prefix (k), op);
  end
end

function r = binary (op, a, b)
  [k, wa, wb] = common (a, b);
  symbols = struct ('add', '+', 'sub', '-', 'mul', '.*', 'div', './');
  if isfield (symbols, op)
    symbol = symbols.(op);
  else
    symbol = op;
  end
  name = export_of (op, k, 'binary');
  [wa, wb] = broadcast (wa, wb, symbol);
  out = cell (1, k);
  [out{:}] = binotetra_mex (name, wa{:}, wb{:});
  r = make (k, out);
end

function r = unary (x, f)
  [k, w] = kw (x);
  name = export_of (f, k, 'elementwise', 'scalar');
  out = cell (1, k);
  [out{:}] = binotetra_mex (name, w{:});
  r = make (k, out);
end

% The double-double power of the elements w (a cell of two columns) to the
% integer e, by ddmul in the order of qdpow (see the method power).
function y = dd_power (w, e)
  one = {ones(size (w{1})), zeros(size (w{1}))};
  m = abs (e);
  if m == 0
    y = one;
    return;
  elseif m == 1
    y = w;
  else
    y = one;
    b = w;
    while true
      if mod (m, 2) == 1
        [y{1:2}] = binotetra_mex (export_of ('mul', 2, 'binary'), y{:}, b{:});
      end
      m = floor (m / 2);
      if m == 0
        break;
      end
      [b{1:2}] = binotetra_mex (export_of ('mul', 2, 'binary'), b{:}, b{:});
    end
  end
  if e < 0
    [y{1:2}] = binotetra_mex (export_of ('div', 2, 'binary'), one{:}, y{:});
  end
end

function r = concatenate (dim, args)
  k = 2;
  for j = 1:numel (args)
    if isa (args{j}, 'binotetra_number')
      k = max (k, kw (args{j}));
    end
  end
  ws = cellfun (@(a) words (a, k), args, 'UniformOutput', false);
  out = cell (1, k);
  for j = 1:k
    parts = cellfun (@(w) w{j}, ws, 'UniformOutput', false);
    out{j} = cat (dim, parts{:});
  end
  r = make (k, out);
end

% The sign of a - b for every element (after broadcasting): -1, 0 or 1,
% NaN when a or b is NaN.
%
% The value of a number is the exact sum of its components, and the sign
% of the exact sum of the 2K binary64 terms a0, -b0, a1, -b1, ... (negation
% is exact) is found without rounding anything: passes of Knuth's two-sum
% over neighbouring terms, (t(j), t(j-1)) = two_sum (t(j-1), t(j)) for j
% = 2 .. 2K, replace two terms by their rounded sum and its exact error, so
% that the exact total never changes, until a pass changes no term.  Then
% every t(j-1) is at most half an ulp of t(j), so the terms below the last
% add up to less than an ulp of it: the last term has the sign of the
% total, and is zero only when every term is (the total is zero).  Only
% additions and subtractions of binary64 numbers are used, each exact in
% the two-sum, so the comparison is exact for any components, normalised
% or not (the same value given as (x, u/2) and as (x + u, -u/2) compares
% equal).  An element whose two-sums overflow (terms near 2^1024) is
% compared again with every term multiplied by 2^-8, which is exact except
% for terms below 2^-1014 that have bits below 2^-1074 after the scaling;
% for numbers the operations return (normalised), the total of such an
% element is dominated by its large terms, so its sign is exact too.
%
% Non-finite components: a number with a NaN, or with infinities of both
% signs, is NaN (unordered); otherwise one with an infinite component is
% that infinity.
function s = compare (a, b)
  [k, wa, wb] = common (a, b);
  [wa, wb] = broadcast (wa, wb, 'comparison');
  sz = size (wa{1});
  n = numel (wa{1});
  terms = zeros (n, 2 * k);
  for j = 1:k
    terms(:, 2 * j - 1) = wa{j}(:);
    terms(:, 2 * j) = -wb{j}(:);
  end
  s = zeros (n, 1);
  va = special_value (wa);
  vb = special_value (wb);
  finite = va == 0 & vb == 0;
  s(~finite) = sign_of (va(~finite) - vb(~finite), va(~finite), vb(~finite));
  rows = find (finite);
  [sf, over] = distil_sign (terms(rows, :));
  s(rows) = sf;
  if any (over)
    s(rows(over)) = distil_sign (terms(rows(over), :) * 2^-8);
  end
  s = reshape (s, sz);
end

% 0 for a number with finite components, otherwise its value: NaN, Inf or -Inf.
function v = special_value (w)
  v = zeros (numel (w{1}), 1);
  nan_ = false (size (v));
  pos = nan_;
  neg = nan_;
  for j = 1:numel (w)
    c = w{j}(:);
    nan_ = nan_ | isnan (c);
    pos = pos | c == Inf;
    neg = neg | c == -Inf;
  end
  v(pos) = Inf;
  v(neg) = -Inf;
  v(nan_ | (pos & neg)) = NaN;
end

function s = sign_of (d, va, vb)
  s = sign (d);
  s(va == vb) = 0; % equal infinities
  s(isnan (va) | isnan (vb)) = NaN;
end

function [s, over] = distil_sign (t)
  m = size (t, 2);
  over = false (size (t, 1), 1);
  live = true (size (t, 1), 1);
  for pass = 1:200
    changed = false (size (t, 1), 1);
    for j = 2:m
      x = t(:, j - 1);
      y = t(:, j);
      u = x + y;
      v = u - x;
      e = (x - (u - v)) + (y - v);
      changed = changed | u ~= y | e ~= x;
      t(:, j) = u;
      t(:, j - 1) = e;
    end
    bad = live & any (~isfinite (t), 2);
    over = over | bad;
    live = live & ~bad;
    t(bad, :) = 0;
    if ~any (changed & live)
      s = sign (t(:, m));
      return;
    end
  end
  error ('binotetra:internal', 'comparison: the exact two-sum passes did not settle');
end

% The kind (2 or 4 words) an operand gives: 4 for a qd, else 2.
function k = kind_of (x)
  if isa (x, 'binotetra_number')
    k = x.k;
  else
    k = 2;
  end
end

% Words w (a cell) broadcast to the size sz.
function w = broadcast_to (w, sz)
  w = cellfun (@(c) c .* ones (sz), w, 'UniformOutput', false);  % keeps -0
end

% x where mask, else y, element by element (x or y may be scalars).
function r = ifelse_words (mask, x, y)
  r = y .* ones (size (mask));  % keeps -0
  x = x .* ones (size (mask));
  r(mask) = x(mask);
end

% The words w with NaN (0x7FF8000000000000) in every word where mask.
function w = set_nan (w, mask)
  if any (mask(:))
    for j = 1:numel (w)
      w{j}(mask) = NaN;
    end
  end
end

% The number of components, the component arrays and the order of a
% square matrix operand of the linear-algebra methods.
function [k, w, n] = square_words (x, fn)
  [k, w] = kw (x);
  n = size (w{1}, 1);
  if ndims (w{1}) ~= 2 || size (w{1}, 2) ~= n
    error ('binotetra:size', '%s: a square matrix is needed', fn);
  end
end

% A * B for two matrices: one gemm call.
function r = matrix_product (a, b)
  [k, wa, wb] = common (a, b);
  if ndims (wa{1}) ~= 2 || ndims (wb{1}) ~= 2 || size (wa{1}, 2) ~= size (wb{1}, 1)
    error ('binotetra:size', 'operator *: nonconformant arguments (op1 is %s, op2 is %s)', ...
           dims_text (size (wa{1})), dims_text (size (wb{1})));
  end
  [m, inner] = size (wa{1});
  n = size (wb{1}, 2);
  one = [1 zeros(1, k - 1)];
  c = zero_words (k, [m n]);
  out = cell (1, k + 1);
  [out{:}] = binotetra_mex ([prefix(k) 'gemm'], 0, 0, m, n, inner, one, wa{:}, max (1, m), ...
                            wb{:}, max (1, inner), zeros (1, k), c{:}, max (1, m));
  r = make (k, out(1:k));
end

% op(A) X = B by getrf on A and getrs with the code trans (0: A, 1: A.');
% a zero pivot warns (binotetra:singular) and the solve goes on.
function x = lu_solve (a, b, trans, fn)
  [k, wa, wb] = common (a, b);
  n = size (wa{1}, 1);
  if size (wb{1}, 1) ~= n
    error ('binotetra:size', '%s: nonconformant arguments', fn);
  end
  f = cell (1, k + 2);
  [f{:}] = binotetra_mex ([prefix(k) 'getrf'], n, n, wa{:}, max (1, n), n);
  if f{k + 2} > 0
    warning ('binotetra:singular', '%s: matrix singular (zero pivot in column %d)', fn, f{k + 2});
  end
  out = cell (1, k + 1);
  [out{:}] = binotetra_mex ([prefix(k) 'getrs'], trans, n, size (wb{1}, 2), f{1:k}, max (1, n), ...
                            double (f{k + 1}), wb{:}, max (1, n));
  x = make (k, out(1:k));
end

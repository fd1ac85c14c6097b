"""numpy-friendly functions, one for every export of the five libraries.

Arguments are DoubleDouble / QuadDouble arrays, or anything numpy turns
into a float64 array (taken as leading components, the others zero).
Results are new DoubleDouble / QuadDouble arrays; the arguments are never
modified.  Every call goes to the library: the Python side only moves
component arrays in and out.

- Element-wise (ddsqrt, qdsqrt, qdpow, ddlog, qdlog, and the array forms
  ddexpv, ddsinv, ddcosv, ddtanv and their qd twins): any shape, result of
  the same shape, one call for the whole array.
- Arithmetic (ddadd, ddsub, ddmul, dddiv and the qd twins): two arrays
  whose shapes broadcast (numpy's rules: a number applies to every
  element), one call for the whole result.
- Scalar exports (ddexp, ddsin, ddcos, ddtan, qdexp, qdsin, qdcos, qdtan):
  applied to every element of an array of any shape, through their array
  forms (ddexpv ...: bit for bit the scalar function of every element) in
  one call, or one call per element when bitetra is not there.
- Reductions (ddsum, ddip, ddnorm_two and the qd twins): over all elements
  in C (row-major) index order; the result is a 0-d array.
- Matrix routines (ddgauss, ddlu, ddinv and the qd twins): square matrices
  as 2-d arrays indexed a[i, j] (row i, column j); the column-major layout
  of the libraries is handled here.  With ``full=True`` the arrays that the
  routine overwrites (the reduced matrix, the reduced right-hand side, the
  work vector) are returned too, as the routine left them.
- Decimal strings (ddtostr, qdtostr, ddfromstr, qdfromstr): one call per
  element; with ``full=True`` the status of every call is returned too.
"""

import ctypes

import numpy as np

from . import _failures, _library, _text
from ._values import DoubleDouble, QuadDouble

INT32_MAX = 2**31 - 1


def _as(cls, x, what="argument"):
    if isinstance(x, cls):
        return x
    if isinstance(x, (DoubleDouble, QuadDouble)):
        raise TypeError(f"{what}: expected {cls.__name__}, got {type(x).__name__}")
    return cls(x)


def _size(v):
    return ctypes.byref(ctypes.c_int32(v))


def _int32(v, what):
    if not -INT32_MAX - 1 <= v <= INT32_MAX:
        raise ValueError(f"{what} {v} does not fit the libraries' 32-bit size")
    return v


def _flat(x):
    """The component arrays of x as contiguous 1-d arrays (views into x)."""
    comp = x.components.reshape(x.K, -1)
    return [comp[i] for i in range(x.K)]


def _count_factors(shape, count):
    """Two 32-bit sizes whose product is count (the libraries multiply them
    exactly in 64 bits): (count, 1) when it fits, otherwise a split of the
    array's shape."""
    if count <= INT32_MAX:
        return count, 1
    for i in range(1, len(shape)):
        m = int(np.prod(shape[:i], dtype=np.int64))
        n = int(np.prod(shape[i:], dtype=np.int64))
        if m <= INT32_MAX and n <= INT32_MAX:
            return m, n
    raise ValueError(f"{count} elements: no split of shape {shape} into two 32-bit sizes")


# ---- element-wise -----------------------------------------------------------


def _result(cls, shape):
    """A new array for a result that the export writes in full (left
    uninitialised: every element is written)."""
    return cls.from_components(np.empty((cls.K,) + tuple(shape), dtype=np.float64))


def _elementwise(export, cls, x, extra=()):
    x = _as(cls, x)
    f = _library.function(export)
    r = _result(cls, x.shape)
    out, inp = _flat(r), _flat(x)
    # Element-wise: process in slices of at most INT32_MAX elements.
    for start in range(0, x.size, INT32_MAX):
        stop = min(start + INT32_MAX, x.size)
        f(*(o[start:stop] for o in out), *(a[start:stop] for a in inp), *extra,
          _size(stop - start), _size(1))
    return r


def ddsqrt(x):
    """Double-double square root of every element.  A zero element gives
    that zero (hi, +0); a negative, NaN or +inf element gives NaN."""
    return _elementwise("ddsqrt", DoubleDouble, x)


def qdsqrt(x):
    """Quad-double square root of every element.  A zero element gives
    (c0, +0, +0, +0); a negative, infinite or NaN element gives NaN."""
    return _elementwise("qdsqrt", QuadDouble, x)


def qdpow(x, e):
    """x**N for every element, N the integer part of the binary64 exponent
    (truncated toward zero); a negative exponent gives 1/x**N, 0 gives 1.
    A NaN or infinite exponent, or one of magnitude >= 2**63, gives NaN.

    ``e`` is one number (used for every element) or an array of the shape
    of x (element by element: the export is called once per distinct
    exponent, bit pattern by bit pattern, on the elements that have it);
    any other shape raises ValueError."""
    x = _as(QuadDouble, x, "x")
    if e is None or isinstance(e, (DoubleDouble, QuadDouble)):
        raise TypeError(f"qdpow: the exponent must be binary64 numbers, not {type(e).__name__}")
    ea = np.asarray(e)
    if ea.dtype.kind not in "biuf":
        raise TypeError(f"qdpow: the exponent must be real numbers, not an array of {ea.dtype}")
    ea = ea.astype(np.float64)
    if ea.ndim == 0:
        return _elementwise("qdpow", QuadDouble, x, (ea.reshape(1),))
    if ea.shape != x.shape:
        raise ValueError(f"qdpow: the exponent has shape {ea.shape} and x shape {x.shape}; "
                         "give one exponent, or one per element of x (the shape of x)")
    r = QuadDouble.zeros(x.shape)
    flat_r, flat_x = r.components.reshape(4, -1), x.components.reshape(4, -1)
    bits = ea.reshape(-1).view(np.uint64)
    values, inverse = np.unique(bits, return_inverse=True)
    order = np.argsort(inverse, kind="stable")
    groups = np.split(order, np.cumsum(np.bincount(inverse, minlength=values.size))[:-1])
    for value, idx in zip(values, groups):
        part = _elementwise("qdpow", QuadDouble, QuadDouble.from_components(flat_x[:, idx]),
                            (np.array([value], dtype=np.uint64).view(np.float64),))
        flat_r[:, idx] = part.components
    return r


# ---- arithmetic -------------------------------------------------------------


def _broadcast(cls, x, shape):
    """x as a contiguous array of the given shape (numpy's broadcasting of
    the element shape; the component axis stays first)."""
    if x.shape == shape:
        return x
    comp = x.components.reshape((cls.K,) + (1,) * (len(shape) - x.ndim) + x.shape)
    return cls.from_components(np.broadcast_to(comp, (cls.K,) + shape))


def _binary(export, cls, a, b):
    a, b = _as(cls, a, "a"), _as(cls, b, "b")
    try:
        shape = np.broadcast_shapes(a.shape, b.shape)
    except ValueError:
        raise ValueError(f"{export}: the shapes {a.shape} and {b.shape} do not broadcast") from None
    a, b = (_broadcast(cls, x, shape) for x in (a, b))
    f = _library.function(export)
    r = _result(cls, shape)
    out, ia, ib = _flat(r), _flat(a), _flat(b)
    for start in range(0, r.size, INT32_MAX):
        stop = min(start + INT32_MAX, r.size)
        f(*(o[start:stop] for o in out), *(x[start:stop] for x in ia),
          *(y[start:stop] for y in ib), _size(stop - start), _size(1))
    return r


def ddadd(a, b):
    """Double-double a + b, element by element (shapes broadcast)."""
    return _binary("ddadd", DoubleDouble, a, b)


def ddsub(a, b):
    """Double-double a - b, its own sequence: a - b and a + (-b) can differ
    in the sign of a zero word."""
    return _binary("ddsub", DoubleDouble, a, b)


def ddmul(a, b):
    """Double-double a * b; not symmetric in its last bits.  An operand above
    about 1.3e300 can give NaN (the splitting of a word overflows)."""
    return _binary("ddmul", DoubleDouble, a, b)


def dddiv(a, b):
    """Double-double a / b; a zero leading word of b gives infinities or
    NaN."""
    return _binary("dddiv", DoubleDouble, a, b)


def qdadd(a, b):
    """Quad-double a + b, element by element (shapes broadcast)."""
    return _binary("qdadd", QuadDouble, a, b)


def qdsub(a, b):
    """Quad-double a - b, its own sequence (not qdadd(a, -b))."""
    return _binary("qdsub", QuadDouble, a, b)


def qdmul(a, b):
    """Quad-double a * b; not symmetric in its last bits."""
    return _binary("qdmul", QuadDouble, a, b)


def qddiv(a, b):
    """Quad-double a / b; a zero leading word of b gives infinities or NaN."""
    return _binary("qddiv", QuadDouble, a, b)


def ddlog(x):
    """Double-double natural logarithm of every element.  A zero gives
    (-inf, +0), a negative element NaN, +inf (+inf, +0), 1 gives +0; a NaN
    component or an infinite lower one gives NaN in both words."""
    return _elementwise("ddlog", DoubleDouble, x)


def qdlog(x):
    """Quad-double natural logarithm of every element; special elements as
    for ddlog, in all four words."""
    return _elementwise("qdlog", QuadDouble, x)


# ---- array forms of the scalar functions ------------------------------------


def _array(export, cls, x, failure):
    x = _as(cls, x)
    return _failures.handle(export, _elementwise(export, cls, x), x, failure)


def ddexpv(x, *, failure=None):
    """ddexp of every element in one call: the same bits and failure
    answers as ddexp."""
    return _array("ddexpv", DoubleDouble, x, failure)


def ddsinv(x, *, failure=None):
    """ddsin of every element in one call (failure answers as ddsin)."""
    return _array("ddsinv", DoubleDouble, x, failure)


def ddcosv(x, *, failure=None):
    """ddcos of every element in one call (failure answers as ddcos)."""
    return _array("ddcosv", DoubleDouble, x, failure)


def ddtanv(x, *, failure=None):
    """ddtan of every element in one call (failure answers as ddtan)."""
    return _array("ddtanv", DoubleDouble, x, failure)


def qdexpv(x, *, failure=None):
    """qdexp of every element in one call (failure answers as qdexp)."""
    return _array("qdexpv", QuadDouble, x, failure)


def qdsinv(x, *, failure=None):
    """qdsin of every element in one call (failure answers as qdsin)."""
    return _array("qdsinv", QuadDouble, x, failure)


def qdcosv(x, *, failure=None):
    """qdcos of every element in one call (failure answers as qdcos)."""
    return _array("qdcosv", QuadDouble, x, failure)


def qdtanv(x, *, failure=None):
    """qdtan of every element in one call (failure answers as qdtan)."""
    return _array("qdtanv", QuadDouble, x, failure)


# ---- scalar exports, applied element by element -----------------------------


def _scalar(export, cls, x, failure):
    x = _as(cls, x)
    if _library.available(export + "v"):  # the array form: the same bits, one call
        return _failures.handle(export, _elementwise(export + "v", cls, x), x, failure)
    f = _library.function(export)
    r = cls.zeros(x.shape)
    out, inp = _flat(r), _flat(x)
    for i in range(x.size):
        f(*(o[i:i + 1] for o in out), *(a[i:i + 1] for a in inp))
    return _failures.handle(export, r, x, failure)


# The failure answers of these functions and what ``failure=`` (None: the
# thread's errstate, 'warn' unless set) does with them: see _failures.

def ddexp(x, *, failure=None):
    """Double-double exponential of every element.  hi >= 709 (or +inf)
    gives the overflow answer (0.0, 1.0), a failure answer; hi <= -709
    gives (0, 0)."""
    return _scalar("ddexp", DoubleDouble, x, failure)


def ddsin(x, *, failure=None):
    """Double-double sine of every element.  Failed argument reduction gives
    the failure answers (0.0, 10.0) or (0.0, 20.0): for many |x| beyond
    about 1e31, and for about 44 % of |x| between 2.83e16 and 5.66e16."""
    return _scalar("ddsin", DoubleDouble, x, failure)


def ddcos(x, *, failure=None):
    """Double-double cosine of every element; failures as for ddsin."""
    return _scalar("ddcos", DoubleDouble, x, failure)


def ddtan(x, *, failure=None):
    """Double-double tangent of every element; failures as for ddsin."""
    return _scalar("ddtan", DoubleDouble, x, failure)


def qdexp(x, *, failure=None):
    """Quad-double exponential of every element.  c0 >= 709 (or +inf) gives
    the overflow answer (0, 1, 2, 3), a failure answer; c0 <= -709 gives
    zero."""
    return _scalar("qdexp", QuadDouble, x, failure)


def qdsin(x, *, failure=None):
    """Quad-double sine of every element.  Where the argument reduction
    leaves its range (all |x| from about 1e300, about 28 % of |x| between
    1.42e16 and 5.66e16, about 1 % from 1.4e32) the answer is the failure
    answer (0, 0, 0, 1)."""
    return _scalar("qdsin", QuadDouble, x, failure)


def qdcos(x, *, failure=None):
    """Quad-double cosine of every element; failures as for qdsin."""
    return _scalar("qdcos", QuadDouble, x, failure)


def qdtan(x, *, failure=None):
    """Quad-double tangent of every element; where the argument reduction
    leaves its range (or overflows, from about 1e301) it gives NaN, the
    failure answer of qdtan when the argument is finite."""
    return _scalar("qdtan", QuadDouble, x, failure)


# ---- reductions -------------------------------------------------------------


def _reduce(export, cls, arrays, sizes):
    f = _library.function(export)
    r = np.zeros(cls.K, dtype=np.float64)
    inputs = [c for a in arrays for c in _flat(a)]
    f(r, *inputs, *(_size(s) for s in sizes))
    return cls.from_components(r)


def _vectors(cls, x, y):
    x, y = _as(cls, x, "x"), _as(cls, y, "y")
    if x.size != y.size:
        raise ValueError(f"x has {x.size} elements, y {y.size}")
    return x, y


def ddsum(x):
    """Sum of all elements (C order), a 0-d DoubleDouble; empty gives 0."""
    x = _as(DoubleDouble, x)
    return _reduce("ddsum", DoubleDouble, [x], _count_factors(x.shape, x.size))


def ddip(x, y):
    """Inner product sum of x[i] * y[i] over all elements (C order)."""
    x, y = _vectors(DoubleDouble, x, y)
    return _reduce("ddip", DoubleDouble, [x, y], [_int32(x.size, "length")])


def ddnorm_two(x):
    """Euclidean norm of all elements, without scaling (squares beyond about
    1e300 overflow)."""
    x = _as(DoubleDouble, x)
    return _reduce("ddnorm_two", DoubleDouble, [x], [_int32(x.size, "length")])


def qdsum(x):
    """Sum of all elements (C order), a 0-d QuadDouble; empty gives 0."""
    x = _as(QuadDouble, x)
    return _reduce("qdsum", QuadDouble, [x], _count_factors(x.shape, x.size))


def qdip(x, y):
    """Inner product sum of x[i] * y[i] over all elements (C order)."""
    x, y = _vectors(QuadDouble, x, y)
    return _reduce("qdip", QuadDouble, [x, y], [_int32(x.size, "length")])


def qdnorm_two(x):
    """Euclidean norm of all elements, without scaling."""
    x = _as(QuadDouble, x)
    return _reduce("qdnorm_two", QuadDouble, [x], [_int32(x.size, "length")])


# ---- matrix routines --------------------------------------------------------


def _to_columns(a):
    """Component arrays of a square matrix in column-major order (copies)."""
    return [np.array(c.T, dtype=np.float64, order="C").reshape(-1) for c in a.components]


def _from_columns(cls, comps, n):
    return cls.from_components(np.stack([c.reshape(n, n).T for c in comps]))


def _square(cls, a):
    a = _as(cls, a, "matrix")
    if a.ndim != 2 or a.shape[0] != a.shape[1]:
        raise ValueError(f"expected a square matrix, got shape {a.shape}")
    return a, _int32(a.shape[0], "order")


def _vector(cls, b, n):
    b = _as(cls, b, "right-hand side")
    if b.size != n:
        raise ValueError(f"right-hand side has {b.size} elements, the matrix order is {n}")
    return [np.array(c, dtype=np.float64, order="C").reshape(-1) for c in b.components]


def _gauss(export, cls, a, b, full):
    a, n = _square(cls, a)
    bc = _vector(cls, b, n)
    f = _library.function(export)
    ac = _to_columns(a)
    x = [np.zeros(n) for _ in range(cls.K)]
    f(*x, *ac, *bc, _size(n))
    x = cls.from_components(np.stack(x))
    if not full:
        return x
    return x, _from_columns(cls, ac, n), cls.from_components(np.stack(bc))


def _lu(export, cls, a, full):
    a, n = _square(cls, a)
    f = _library.function(export)
    ac = _to_columns(a)
    lc = [np.zeros(n * n) for _ in range(cls.K)]
    uc = [np.zeros(n * n) for _ in range(cls.K)]
    f(*lc, *uc, *ac, _size(n))
    res = (_from_columns(cls, lc, n), _from_columns(cls, uc, n))
    return res + (_from_columns(cls, ac, n),) if full else res


def _inv(export, cls, a, full):
    a, n = _square(cls, a)
    f = _library.function(export)
    ac = _to_columns(a)
    vc = [np.zeros(n * n) for _ in range(cls.K)]
    yc = [np.zeros(n) for _ in range(cls.K)]
    f(*vc, *ac, *yc, _size(n))
    v = _from_columns(cls, vc, n)
    if not full:
        return v
    return v, _from_columns(cls, ac, n), cls.from_components(np.stack(yc))


def ddgauss(a, b, full=False):
    """Solve a @ x = b (a square, b of n elements) by Gaussian elimination
    with partial pivoting.  Returns x; with full=True (x, reduced a, reduced
    b).  A zero pivot gives NaN in the dependent elements of x."""
    return _gauss("ddgauss", DoubleDouble, a, b, full)


def ddlu(a, full=False):
    """LU factorisation without pivoting: returns (L, U), L unit lower
    triangular; with full=True (L, U, reduced a), and reduced a equals U."""
    return _lu("ddlu", DoubleDouble, a, full)


def ddinv(a, full=False):
    """Inverse of a by LU factorisation without pivoting.  Returns the
    inverse; with full=True (inverse, factors of a, work vector)."""
    return _inv("ddinv", DoubleDouble, a, full)


def qdgauss(a, b, full=False):
    """Quad-double twin of ddgauss."""
    return _gauss("qdgauss", QuadDouble, a, b, full)


def qdlu(a, full=False):
    """Quad-double twin of ddlu."""
    return _lu("qdlu", QuadDouble, a, full)


def qdinv(a, full=False):
    """Quad-double twin of ddinv."""
    return _inv("qdinv", QuadDouble, a, full)


# ---- decimal strings -----------------------------------------------------------


def _tostr(cls, x, digits, size, full):
    x = _as(cls, x)
    if isinstance(digits, bool) or int(digits) != digits:
        raise TypeError(f"digits must be an integer, not {digits!r}")
    digits = _int32(int(digits), "digits")
    if size is not None:
        size = _int32(int(size), "size")
    _library.function(_text._TOSTR[cls.K])  # LibraryNotFound before any work
    comp = x.components.reshape(cls.K, -1)
    texts = np.empty(x.size, dtype=object)
    status = np.empty(x.size, dtype=np.int32)
    for i in range(x.size):
        texts[i], status[i] = _text.tostr(comp[:, i], digits, size)
    texts, status = texts.reshape(x.shape), status.reshape(x.shape)
    if x.ndim == 0:
        texts, status = texts.item(), int(status)
    if full:
        return texts, status
    if np.any(status == -1):
        raise ValueError(f"digits must be 0 to {_text.MAX_DIGITS}, not {digits}")
    if np.any(status > 0):
        raise ValueError(f"a buffer of {size} bytes is too small: the text needs "
                         f"{int(np.max(status))} (pass full=True to get the status)")
    return texts


def _fromstr(cls, text, full):
    _library.function(_text._FROMSTR[cls.K])
    obj = np.asarray(text, dtype=object)
    comp = np.empty((cls.K,) + obj.shape, dtype=np.float64)
    status = np.empty(obj.shape, dtype=np.int32)
    for idx in np.ndindex(obj.shape):
        t = obj[idx]
        if not isinstance(t, (str, np.str_, bytes)):
            raise TypeError(f"expected text, got {type(t).__name__}")
        data = t if isinstance(t, bytes) else _text.encode(t)
        if data is None or b"\0" in data:  # cannot reach the parser whole: malformed
            words, st = np.full(cls.K, np.nan), 1
        else:
            words, st = _text.fromstr(data, cls.K)
        comp[(slice(None),) + idx], status[idx] = words, st
    x = cls.from_components(comp)
    if full:
        return x, (int(status) if status.ndim == 0 else status)
    bad = np.argwhere(status.reshape(-1) != 0)
    if bad.size:
        raise ValueError(f"not a decimal or hexadecimal number: {obj.reshape(-1)[bad[0, 0]]!r}")
    return x


def ddtostr(x, digits=0, *, size=None, full=False):
    """Decimal text of every element: ``digits`` > 0 significant digits
    (at most 1100), correctly rounded from the exact value, or with 0 the
    shortest text that ddfromstr reads back to the same words (normalised
    numbers).  Format -1.2345e-05; nan, inf, -inf.  A str for one element,
    an object array of str otherwise.

    ``size`` None: the buffer is sized for the text (a second call with the
    size the export asks for when the first buffer is short).  ``size``
    given: one call per element with a buffer of that many bytes (0 is the
    size query).  With ``full=True`` returns (text, status): status 0 when
    the text fits, the size it needs (NUL included) when not (the text is
    then empty), -1 for digits out of range; otherwise those raise
    ValueError."""
    return _tostr(DoubleDouble, x, digits, size, full)


def qdtostr(x, digits=0, *, size=None, full=False):
    """Quad-double twin of ddtostr."""
    return _tostr(QuadDouble, x, digits, size, full)


def ddfromstr(text, *, full=False):
    """A DoubleDouble from a decimal text (or a list or array of them): blanks,
    a sign, digits with an optional point and exponent, or 0x hexadecimal
    digits with an optional p exponent, or inf, infinity, nan.  Each word is
    the binary64 nearest to what the words before it leave.  Malformed text
    raises ValueError; with ``full=True`` returns (value, status), status 1
    and NaN words for malformed text, as the export gives them."""
    return _fromstr(DoubleDouble, text, full)


def qdfromstr(text, *, full=False):
    """Quad-double twin of ddfromstr."""
    return _fromstr(QuadDouble, text, full)


EXPORTS = tuple(_library.SIGNATURES)

"""Linear algebra of DoubleDouble and QuadDouble arrays through bitetralin.

Every result is the bits of one bitetralin export (or of a fixed sequence
of them, said beside each function): the Python side only moves component
arrays in and out.  Matrices are 2-d arrays indexed a[i, j] (row i, column
j); the column-major layout of the library is handled here.  Operands are
converted as the operators convert them: a DoubleDouble meeting a
QuadDouble is widened exactly and the quad-double export is called;
binary64 numbers and arrays get zero lower words.

- ``matmul(a, b)`` (also ``a @ b`` and ``np.matmul``): 2-d by 2-d is one
  ddgemm/qdgemm call (alpha = 1, beta = 0), 2-d by 1-d and 1-d by 2-d one
  gemv (trans 0 and 1), 1-d by 1-d one dot; stacks of matrices (more than
  two dimensions) broadcast as numpy's and take one call per matrix.
- ``dot(a, b)`` (also ``np.dot``): as matmul for 1-d and 2-d operands; a
  0-d operand multiplies element by element.
- ``solve(a, b)``: gesv (LU with partial pivoting, then the solves); b a
  vector or a matrix of right-hand sides.  ``inv(a)``: getrf, then getri.
- ``cholesky(a)``: potrf on the lower triangle, the lower factor L with
  zeros above the diagonal, as numpy's.
- ``lu_factor(a)`` -> (lu, piv), ``lu_solve((lu, piv), b, trans=0)``: getrf
  and getrs, piv 0-based as scipy's.
- ``norm(x, ord=None)``: vectors: None or 2 nrm2, 1 asum, inf the largest
  magnitude (lange's exact max); matrices: None or 'fro' the Frobenius norm,
  1 and inf the one- and infinity-norms (lange).
- ``cond(a, p=1)``: 1 / rcond, rcond the estimate of gecon from the LU
  factors in the one-norm (p = 1) or the infinity-norm (p = inf): a lower
  bound of the condition number, almost always within a factor 3; inf for
  a singular matrix.  ``rcond(a, p=1)`` gives rcond itself.

numpy's ``np.dot``, ``np.linalg.solve``, ``inv``, ``cholesky`` and
``norm`` reach these for DoubleDouble and QuadDouble arguments (the classes'
``__array_function__``; every other numpy function keeps its own
behaviour); options that need what the library does not have (the 2-norm
of a matrix, ``axis=``) raise TypeError rather than fall back to binary64.

The routines run on bitetralin's thread pool: ``set_threads(n)``,
``get_threads()`` and the context manager ``threads(n)`` set and read its
thread count for the whole process (n = 0: the CPUs the process may run
on); the bits are the same for every count.
"""

import contextlib

import numpy as np

from . import _functions as F, _native
from ._values import DoubleDouble, QuadDouble, _Extended

__all__ = ["matmul", "dot", "solve", "inv", "cholesky", "lu_factor", "lu_solve", "norm", "cond",
           "rcond", "LinAlgError", "set_threads", "get_threads", "threads"]

LinAlgError = np.linalg.LinAlgError
_PREFIX = {DoubleDouble: "dd", QuadDouble: "qd"}


def _export(cls, name):
    return F.FUNCTIONS[_PREFIX[cls] + name]


def _one(cls, value):
    """K words of a binary64 value (the factors alpha and beta)."""
    return np.array([value] + [0.0] * (cls.K - 1))


def _operands(*xs):
    cls = _native._kind_of(*xs)
    return cls, [_native._coerce(x, cls) for x in xs]


def _words(x):
    return [x.components[i] for i in range(x.K)]


def _wrap(cls, parts):
    return cls.from_components(np.stack([np.asarray(p, dtype=np.float64) for p in parts]))


def _scalar(cls, words):
    return cls.from_components(np.asarray(words, dtype=np.float64))


def _check(name, info):
    if info < 0:
        raise ValueError(f"{name}: illegal argument {-info} (info {info})")


def _lda(n):
    return max(1, n)


# ---- products ---------------------------------------------------------------

def _gemm(cls, a, b):
    m, k = a.shape
    n = b.shape[1]
    zero = np.zeros((m, n))
    r = _export(cls, "gemm")(0, 0, m, n, k, _one(cls, 1.0), *_words(a), _lda(m), *_words(b),
                             _lda(k), _one(cls, 0.0), *[zero] * cls.K, _lda(m))
    _check("gemm", r[-1])
    return _wrap(cls, r[:-1])


def _gemv(cls, trans, a, x):
    m, n = a.shape
    rows = n if trans else m
    r = _export(cls, "gemv")(trans, m, n, _one(cls, 1.0), *_words(a), _lda(m), *_words(x),
                             _one(cls, 0.0), *[np.zeros(rows)] * cls.K)
    _check("gemv", r[-1])
    return _wrap(cls, r[:-1])


def _dot1(cls, x, y):
    r = _export(cls, "dot")(x.shape[0], *_words(x), *_words(y), cls.K)
    _check("dot", r[-1])
    return _scalar(cls, r[0])


def _product(cls, a, b):
    """a @ b for operands of one or two dimensions."""
    if a.ndim == 1 and b.ndim == 1:
        if a.shape[0] != b.shape[0]:
            raise ValueError(f"matmul: sizes {a.shape[0]} and {b.shape[0]} differ")
        return _dot1(cls, a, b)
    if a.ndim == 2 and b.ndim == 1:
        if a.shape[1] != b.shape[0]:
            raise ValueError(f"matmul: shapes {a.shape} and {b.shape} do not match")
        return _gemv(cls, 0, a, b)
    if a.ndim == 1 and b.ndim == 2:
        if a.shape[0] != b.shape[0]:
            raise ValueError(f"matmul: shapes {a.shape} and {b.shape} do not match")
        return _gemv(cls, 1, b, a)
    if a.shape[1] != b.shape[0]:
        raise ValueError(f"matmul: shapes {a.shape} and {b.shape} do not match")
    return _gemm(cls, a, b)


def matmul(a, b):
    """a @ b: one gemm, gemv or dot call per matrix (see the module's help)."""
    cls, (a, b) = _operands(a, b)
    if a.ndim == 0 or b.ndim == 0:
        raise ValueError("matmul: an operand has no dimensions (use *)")
    if a.ndim <= 2 and b.ndim <= 2:
        return _product(cls, a, b)
    # Stacks of matrices: the leading dimensions broadcast, one product each.
    a2 = a if a.ndim >= 2 else a.reshape(1, a.shape[0])
    b2 = b if b.ndim >= 2 else b.reshape(b.shape[0], 1)
    batch = np.broadcast_shapes(a2.shape[:-2], b2.shape[:-2])

    def stacked(x):
        # The words of x with the batch dimensions after the component one.
        pad = (1,) * (len(batch) + 2 - x.ndim)
        c = x.components.reshape((cls.K,) + pad + x.shape)
        return np.broadcast_to(c, (cls.K,) + batch + x.shape[-2:])

    ca, cb = stacked(a2), stacked(b2)
    out = None
    for idx in np.ndindex(batch):
        sel = (slice(None),) + idx
        p = _product(cls, cls.from_components(ca[sel]), cls.from_components(cb[sel]))
        if out is None:
            out = np.empty((cls.K,) + batch + p.shape)
        out[sel] = p.components
    if out is None:
        out = np.zeros((cls.K,) + batch + (a2.shape[-2], b2.shape[-1]))
    shape = out.shape[1:]
    if a.ndim == 1:
        shape = shape[:-2] + shape[-1:]
    elif b.ndim == 1:
        shape = shape[:-1]
    return cls.from_components(out.reshape((cls.K,) + shape))


def dot(a, b):
    """np.dot for one- and two-dimensional operands (as matmul); a 0-d
    operand multiplies element by element."""
    cls, (a, b) = _operands(a, b)
    if a.ndim == 0 or b.ndim == 0:
        return _native.multiply(a, b)
    if a.ndim > 2 or b.ndim > 2:
        raise TypeError("dot: operands of more than two dimensions are not supported (use matmul)")
    return _product(cls, a, b)


# ---- factorisations and solves ---------------------------------------------

def _square(a, name):
    cls, (a,) = _operands(a)
    if a.ndim != 2 or a.shape[0] != a.shape[1]:
        raise LinAlgError(f"{name}: a square matrix is needed, not shape {a.shape}")
    return cls, a


def _rhs(cls, b, n, name):
    b = _native._coerce(b, cls)
    if b.ndim not in (1, 2) or b.shape[0] != n:
        raise ValueError(f"{name}: right-hand side of shape {b.shape} for a matrix of order {n}")
    return b


def solve(a, b):
    """x with a x = b: one gesv call (LinAlgError for a zero pivot)."""
    cls, (a, b) = _operands(a, b)
    cls, a = _square(a, "solve")
    b = _rhs(cls, b, a.shape[0], "solve")
    n = a.shape[0]
    bm = b.reshape(n, -1) if b.ndim == 1 else b
    r = _export(cls, "gesv")(n, bm.shape[1], *_words(a), _lda(n), n, *_words(bm), _lda(n))
    _check("gesv", r[-1])
    if r[-1] > 0:
        raise LinAlgError(f"solve: singular matrix (zero pivot in column {r[-1]})")
    x = _wrap(cls, r[cls.K + 1:-1])
    return x.reshape(b.shape)


def lu_factor(a):
    """(lu, piv) of getrf: L below the diagonal (unit diagonal not stored),
    U on and above it, piv[k] the 0-based row exchanged with row k.  A zero
    pivot completes the factorisation (U singular), as getrf does."""
    cls, a = _square(a, "lu_factor")
    n = a.shape[0]
    r = _export(cls, "getrf")(n, n, *_words(a), _lda(n), n)
    _check("getrf", r[-1])
    return _wrap(cls, r[:cls.K]), np.asarray(r[cls.K], dtype=np.int64) - 1


def lu_solve(lu_and_piv, b, trans=0):
    """x with a x = b (trans 0) or a^T x = b (trans 1) from lu_factor's
    result: one getrs call."""
    lu, piv = lu_and_piv
    cls, (lu, b) = _operands(lu, b)
    n = lu.shape[0]
    b = _rhs(cls, b, n, "lu_solve")
    bm = b.reshape(n, -1) if b.ndim == 1 else b
    r = _export(cls, "getrs")(int(trans), n, bm.shape[1], *_words(lu), _lda(n),
                              np.asarray(piv) + 1, *_words(bm), _lda(n))
    _check("getrs", r[-1])
    return _wrap(cls, r[:-1]).reshape(b.shape)


def inv(a):
    """The inverse: getrf, then getri (LinAlgError for a zero pivot)."""
    cls, a = _square(a, "inv")
    n = a.shape[0]
    r = _export(cls, "getrf")(n, n, *_words(a), _lda(n), n)
    _check("getrf", r[-1])
    if r[-1] > 0:
        raise LinAlgError(f"inv: singular matrix (zero pivot in column {r[-1]})")
    r = _export(cls, "getri")(n, *r[:cls.K], _lda(n), r[cls.K])
    _check("getri", r[-1])
    return _wrap(cls, r[:-1])


def cholesky(a):
    """The lower factor L of a = L L^T: potrf on the lower triangle of a
    (the upper one is not read), zeros above the diagonal (LinAlgError when
    a is not positive definite)."""
    cls, a = _square(a, "cholesky")
    n = a.shape[0]
    r = _export(cls, "potrf")(0, n, *_words(a), _lda(n))
    _check("potrf", r[-1])
    if r[-1] > 0:
        raise LinAlgError(f"cholesky: matrix is not positive definite (minor {r[-1]})")
    lower = np.tril(np.ones((n, n), dtype=bool))
    return _wrap(cls, [np.where(lower, c, 0.0) for c in r[:-1]])


# ---- norms and condition ----------------------------------------------------

def _lange(cls, code, a):
    m, n = a.shape
    r = _export(cls, "lange")(code, m, n, *_words(a), _lda(m), cls.K)
    _check("lange", r[-1])
    return _scalar(cls, r[0])


_MATRIX_NORMS = {None: 3, "fro": 3, 1: 1, np.inf: 2}


def norm(x, ord=None, axis=None, keepdims=False):
    """The norms of vectors (None or 2, 1, inf) and matrices (None or 'fro',
    1, inf) computed by nrm2, asum and lange (see the module's help)."""
    if axis is not None or keepdims:
        raise TypeError("norm: axis= and keepdims= are not supported for DoubleDouble or "
                        "QuadDouble arrays")
    cls, (x,) = _operands(x)
    if x.ndim == 1:
        if ord is None or ord == 2:
            r = _export(cls, "nrm2")(x.shape[0], *_words(x), cls.K)
        elif ord == 1:
            r = _export(cls, "asum")(x.shape[0], *_words(x), cls.K)
        elif ord == np.inf:
            return _lange(cls, 0, x.reshape(x.shape[0], 1))
        else:
            raise TypeError(f"norm: ord={ord!r} is not supported for vectors (None, 1, 2, inf)")
        _check("norm", r[-1])
        return _scalar(cls, r[0])
    if x.ndim == 2:
        code = _MATRIX_NORMS.get(ord) if not isinstance(ord, str) or ord == "fro" else None
        if code is None:
            raise TypeError(f"norm: ord={ord!r} is not supported for matrices (None, 'fro', 1, inf)")
        return _lange(cls, code, x)
    raise TypeError(f"norm: arrays of {x.ndim} dimensions are not supported")


_CON_NORMS = {1: 1, np.inf: 2}


def rcond(a, p=1):
    """gecon's estimate of the reciprocal condition number of a in the
    one-norm (p = 1) or the infinity-norm (p = inf), from getrf's factors
    and lange's norm of a."""
    cls, a = _square(a, "rcond")
    if p not in _CON_NORMS:
        raise TypeError(f"rcond: p={p!r} is not supported (1, inf)")
    code = _CON_NORMS[p]
    n = a.shape[0]
    anorm = _lange(cls, code, a)
    r = _export(cls, "getrf")(n, n, *_words(a), _lda(n), n)
    _check("getrf", r[-1])
    r = _export(cls, "gecon")(code, n, *r[:cls.K], _lda(n), anorm.components, cls.K)
    _check("gecon", r[-1])
    return _scalar(cls, r[0])


def cond(a, p=1):
    """1 / rcond(a, p): the estimated condition number (inf when a is
    singular); a solution loses about log10(cond) digits."""
    r = rcond(a, p)
    return _native.divide(1.0, r)


# ---- threads ------------------------------------------------------------------

def set_threads(n):
    """Set bitetralin's thread count for the process (0: the default, the
    CPUs the process may run on)."""
    info = F.FUNCTIONS["bitetralin_set_threads"](int(n)).info
    if info != 0:
        raise ValueError(f"set_threads: a thread count >= 0, not {n}")


def get_threads():
    """The thread count in force."""
    r = F.FUNCTIONS["bitetralin_get_threads"]()
    return int(r.threads)


@contextlib.contextmanager
def threads(n):
    """with bt.threads(n): ... runs the block with the thread count n and
    restores the count in force before it on leaving (as a number: a
    default in force is restored as the count it stood for)."""
    before = get_threads()
    set_threads(n)
    try:
        yield
    finally:
        set_threads(before)


# ---- numpy's hooks -------------------------------------------------------------

_FUNCTIONS = {np.dot: dot, np.matmul: matmul, np.linalg.solve: solve, np.linalg.inv: inv,
              np.linalg.cholesky: cholesky, np.linalg.norm: norm}


def _array_function(self, func, types, args, kwargs):
    """np.dot, np.matmul, np.linalg.solve, inv, cholesky and norm with a
    DoubleDouble or QuadDouble argument go to this module; every other
    numpy function behaves as it does without this hook."""
    f = _FUNCTIONS.get(func)
    if f is None:
        return func._implementation(*args, **kwargs)
    return f(*args, **kwargs)


def _attach():
    """The products of the classes: ``@`` and its reflection, np.matmul (a
    ufunc, through __array_ufunc__) and the numpy functions above."""
    _Extended.__matmul__ = lambda self, other: matmul(self, other)
    _Extended.__rmatmul__ = lambda self, other: matmul(other, self)
    _Extended.__array_function__ = _array_function
    _native._UFUNCS[np.matmul] = matmul


_attach()

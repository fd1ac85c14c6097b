"""numpy-friendly functions, one for every export of the export table.

The functions are made when the package loads, from the export table
(``_table``): each export's call shape says how its function takes and
gives numbers, its number of components whether they are DoubleDouble or
QuadDouble arrays.  Arguments are DoubleDouble / QuadDouble arrays, or
anything numpy turns into a float64 array (taken as leading components, the
others zero).  Results are new DoubleDouble / QuadDouble arrays; the
arguments are never modified.  Every call goes to the library: the Python
side only moves component arrays in and out.

- elementwise (ddsqrt, ddlog, ddexpv ...), power (qdpow): any shape,
  result of the same shape, one call for the whole array.
- binary (ddadd, ddsub, ddmul, dddiv ...): two arrays whose shapes
  broadcast (numpy's rules: a number applies to every element), one call
  for the whole result.
- scalar (ddexp, ddsin ...): applied to every element of an array of any
  shape, through the element-wise export of the same kernel when there is
  one (ddexpv for ddexp: bit for bit the scalar function of every element)
  in one call, otherwise one call per element.
- sum, ip, norm (ddsum, ddip, ddnorm_two ...): over all elements in C
  (row-major) index order; the result is a 0-d array.
- gauss, lu, inv (ddgauss, ddlu, ddinv ...): square matrices as 2-d
  arrays indexed a[i, j] (row i, column j); the column-major layout of the
  libraries is handled here.  With ``full=True`` the arrays that the
  routine overwrites (the reduced matrix, the reduced right-hand side, the
  work vector) are returned too, as the routine left them.
- tostr, fromstr (ddtostr, ddfromstr ...): one call per element; with
  ``full=True`` the status of every call is returned too.
- any other shape: the function is bound by the kinds of its parameters
  (see :func:`by_kinds`).

The exports whose kernels have failure answers (binofun's ddexp, ddsin,
... and tetrafun's twins) take ``failure=`` (see _failures); bitetra's
IEEE-grade forms have none and take no such keyword.
"""

import ctypes
import inspect
from collections import namedtuple

import numpy as np

from . import _failures, _library, _table, _text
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


def _power(export, cls, x, e):
    """The power export on every element: ``e`` one binary64 exponent for
    every element, or one per element (the export called once per distinct
    exponent, bit pattern by bit pattern, on the elements that have it)."""
    x = _as(cls, x, "x")
    if e is None or isinstance(e, (DoubleDouble, QuadDouble)):
        raise TypeError(f"{export}: the exponent must be binary64 numbers, not {type(e).__name__}")
    ea = np.asarray(e)
    if ea.dtype.kind not in "biuf":
        raise TypeError(f"{export}: the exponent must be real numbers, not an array of {ea.dtype}")
    ea = ea.astype(np.float64)
    if ea.ndim == 0:
        return _elementwise(export, cls, x, (ea.reshape(1),))
    if ea.shape != x.shape:
        raise ValueError(f"{export}: the exponent has shape {ea.shape} and x shape {x.shape}; "
                         "give one exponent, or one per element of x (the shape of x)")
    r = cls.zeros(x.shape)
    flat_r, flat_x = r.components.reshape(cls.K, -1), x.components.reshape(cls.K, -1)
    bits = ea.reshape(-1).view(np.uint64)
    values, inverse = np.unique(bits, return_inverse=True)
    order = np.argsort(inverse, kind="stable")
    groups = np.split(order, np.cumsum(np.bincount(inverse, minlength=values.size))[:-1])
    for value, idx in zip(values, groups):
        part = _elementwise(export, cls, cls.from_components(flat_x[:, idx]),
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


# ---- scalar exports, applied element by element -----------------------------


def _scalar(export, array, cls, x, failure):
    """The scalar export on every element: through ``array``, the
    element-wise export of the same kernel (the same bits, one call), when
    there is one and it can be called, otherwise one call per element."""
    x = _as(cls, x)
    if array is not None and _library.available(array):
        r = _elementwise(array, cls, x)
    else:
        f = _library.function(export)
        r = cls.zeros(x.shape)
        out, inp = _flat(r), _flat(x)
        for i in range(x.size):
            f(*(o[i:i + 1] for o in out), *(a[i:i + 1] for a in inp))
    return r if failure is False else _failures.handle(export, r, x, failure)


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


# ---- decimal strings -----------------------------------------------------------


def _tostr(export, cls, x, digits, size, full):
    x = _as(cls, x)
    if isinstance(digits, bool) or int(digits) != digits:
        raise TypeError(f"digits must be an integer, not {digits!r}")
    digits = _int32(int(digits), "digits")
    if size is not None:
        size = _int32(int(size), "size")
    _library.function(export)  # LibraryNotFound before any work
    comp = x.components.reshape(cls.K, -1)
    texts = np.empty(x.size, dtype=object)
    status = np.empty(x.size, dtype=np.int32)
    for i in range(x.size):
        texts[i], status[i] = _text.tostr(comp[:, i], digits, size, export)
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


def _fromstr(export, cls, text, full):
    _library.function(export)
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
            words, st = _text.fromstr(data, cls.K, export)
        comp[(slice(None),) + idx], status[idx] = words, st
    x = cls.from_components(comp)
    if full:
        return x, (int(status) if status.ndim == 0 else status)
    bad = np.argwhere(status.reshape(-1) != 0)
    if bad.size:
        raise ValueError(f"not a decimal or hexadecimal number: {obj.reshape(-1)[bad[0, 0]]!r}")
    return x




# ---- the calls of the other shapes: by the kinds of the parameters ----------

# How a call by kinds takes each parameter: None for the cells the export
# writes (status, info), which the call makes; every other parameter is one
# argument of the function, in the order of the table.
_MADE_BY_CALL = ("status", "info")


def _matrix(v, dtype):
    """v as an array of dtype, and its data in column-major order (a copy
    only where needed): the libraries' matrices are column-major, so a 2-d
    array indexed a[i, j] is row i, column j."""
    a = np.asarray(v)
    if a.dtype.kind not in ("biu" if dtype == np.int32 else "biuf"):
        raise TypeError(f"expected {'integers' if dtype == np.int32 else 'numbers'}, "
                        f"not an array of {a.dtype}")
    if dtype == np.int32 and a.size and (a.min() < -INT32_MAX - 1 or a.max() > INT32_MAX):
        raise ValueError("a value does not fit the libraries' 32-bit integers")
    return a, np.ascontiguousarray(a.astype(dtype, copy=False).ravel(order="F"))


def _room(v, dtype, what):
    """A new zero array for something the export writes: ``v`` is its
    number of elements or an array whose shape it takes."""
    if isinstance(v, (int, np.integer)) and not isinstance(v, bool):
        if v < 0:
            raise ValueError(f"{what}: a negative number of elements")
        shape = (int(v),)
    else:
        shape = np.shape(v)
    return shape, np.zeros(int(np.prod(shape, dtype=np.int64)), dtype=dtype)


def _cell(v, what):
    if isinstance(v, bool) or not isinstance(v, (int, np.integer)):
        raise TypeError(f"{what} must be an integer, not {v!r}")
    return ctypes.c_int32(_int32(int(v), what))


def by_kinds(export, function=None):
    """The function of an export (a _table.Export) bound by the kinds of its
    parameters alone, for a call shape that has no function of its own.

    It takes one argument for every parameter of the table but the status
    and info cells, in order and by the table's names: ``in`` a binary64
    array (a 2-d array a[i, j] is passed column-major, as the libraries'
    matrices are); ``io`` one too, copied (the argument is not modified);
    ``out`` and ``pivots`` the number of elements to make, or an array whose
    shape the result takes; ``scalar`` one number (a DoubleDouble or
    QuadDouble of one element, or its K words); ``size``, ``option`` and
    ``ld`` an integer (a 32-bit cell); ``cpivots`` an integer array;
    ``text`` the size of the buffer in bytes; ``ctext`` a str or bytes.  It
    returns a named tuple of what the export writes, in order: the ``out``,
    ``io`` and ``pivots`` arrays in the shapes of their arguments, the text
    of a ``text`` buffer (up to its NUL), the ``status`` and ``info`` cells
    as ints.

    ``function`` gives the ctypes function of an export name (by default
    the library's, _library.function)."""
    function = function or _library.function
    taken = [p for p in export.parameters if p.kind not in _MADE_BY_CALL]
    written = [p for p in export.parameters if p.kind in _table.WRITTEN]
    result = namedtuple(f"{export.name}_result", [p.name for p in written])
    k = export.k

    def call(*args, **kwargs):
        bound = signature.bind(*args, **kwargs)
        values = bound.arguments
        c_args, back = [], {}
        for p in export.parameters:
            v = values.get(p.name)
            what = f"{export.name}: {p.name}"
            if p.kind in ("in", "io"):
                a, data = _matrix(v, np.float64)
                if p.kind == "io":
                    data = data.copy()
                    back[p.name] = (a.shape, data)
                c_args.append(data)
            elif p.kind in ("out", "pivots"):
                shape, data = _room(v, np.int32 if p.kind == "pivots" else np.float64, what)
                back[p.name] = (shape, data)
                c_args.append(data)
            elif p.kind == "cpivots":
                c_args.append(_matrix(v, np.int32)[1])
            elif p.kind == "scalar":
                words = getattr(v, "components", v)
                words = np.ascontiguousarray(np.asarray(words, dtype=np.float64).reshape(-1))
                if words.size > k:
                    raise ValueError(f"{what}: one number of {k} words, not {words.size} words")
                c_args.append(np.concatenate([words, np.zeros(k - words.size)]))
            elif p.kind in ("size", "option", "ld"):
                c_args.append(ctypes.byref(_cell(v, what)))
            elif p.kind in ("status", "info"):
                cell = ctypes.c_int32(0)
                back[p.name] = cell
                c_args.append(ctypes.byref(cell))
            elif p.kind == "text":
                n = _cell(v, what).value
                buf = ctypes.create_string_buffer(n) if n > 0 else None
                back[p.name] = buf
                c_args.append(buf)
            else:  # ctext
                data = v if isinstance(v, bytes) else _text.encode(v)
                if data is None:
                    raise ValueError(f"{what}: not an ASCII text without NUL: {v!r}")
                c_args.append(data)
        function(export.name)(*c_args)
        out = []
        for p in written:
            b = back[p.name]
            if p.kind in ("status", "info"):
                out.append(b.value)
            elif p.kind == "text":
                out.append("" if b is None else b.value.decode("ascii"))
            else:
                shape, data = b
                out.append(data.reshape(shape, order="F"))
        return result(*out)

    signature = inspect.Signature([inspect.Parameter(p.name, inspect.Parameter.POSITIONAL_OR_KEYWORD)
                                   for p in taken])
    call.__signature__ = signature
    return call


# ---- one function per export, made from the table ---------------------------

_CLASSES = {2: DoubleDouble, 4: QuadDouble}


def _array_form(e):
    """The element-wise export of the kernel of a scalar export, if any."""
    for other in _table.EXPORTS.values():
        if other.shape == "elementwise" and other.kernel == e.kernel and other.k == e.k \
                and e.kernel is not None:
            return other.name
    return None


def _with_failures(e, apply):
    """apply(x, failure) as a function of x, taking ``failure=`` when the
    export has failure answers."""
    if e.name in _failures.FAILURE_ANSWERS:
        def f(x, *, failure=None):
            return apply(x, failure)
    else:
        def f(x):
            return apply(x, False)
    return f


def _make(e):
    """The function of the export e, by its shape (by its kinds for a shape
    without a function of its own)."""
    cls, name = _CLASSES.get(e.k), e.name
    if cls is None:
        return by_kinds(e)
    if e.shape == "elementwise":
        def apply(x, failure):
            x = _as(cls, x)
            r = _elementwise(name, cls, x)
            return r if failure is False else _failures.handle(name, r, x, failure)
        return _with_failures(e, apply)
    if e.shape == "scalar":
        array = _array_form(e)
        return _with_failures(e, lambda x, failure: _scalar(name, array, cls, x, failure))
    if e.shape == "power":
        def f(x, e):
            return _power(name, cls, x, e)
    elif e.shape == "binary":
        def f(a, b):
            return _binary(name, cls, a, b)
    elif e.shape == "sum":
        def f(x):
            x = _as(cls, x)
            return _reduce(name, cls, [x], _count_factors(x.shape, x.size))
    elif e.shape == "ip":
        def f(x, y):
            x, y = _vectors(cls, x, y)
            return _reduce(name, cls, [x, y], [_int32(x.size, "length")])
    elif e.shape == "norm":
        def f(x):
            x = _as(cls, x)
            return _reduce(name, cls, [x], [_int32(x.size, "length")])
    elif e.shape == "gauss":
        def f(a, b, full=False):
            return _gauss(name, cls, a, b, full)
    elif e.shape == "lu":
        def f(a, full=False):
            return _lu(name, cls, a, full)
    elif e.shape == "inv":
        def f(a, full=False):
            return _inv(name, cls, a, full)
    elif e.shape == "tostr":
        def f(x, digits=0, *, size=None, full=False):
            return _tostr(name, cls, x, digits, size, full)
    elif e.shape == "fromstr":
        def f(text, *, full=False):
            return _fromstr(name, cls, text, full)
    else:
        return by_kinds(e)
    return f


def _doc(e):
    from ._docs import DOCS
    if e.name in DOCS:
        return DOCS[e.name]
    what = f"the value kernel {e.kernel}" if e.kernel else "the export"
    return (f"{e.name}: {what} ({e.library}, shape {e.shape}), on "
            f"{_CLASSES[e.k].__name__ if e.k in _CLASSES else f'{e.k}-word'} numbers.")


def _build():
    functions = {}
    for e in _table.EXPORTS.values():
        f = _make(e)
        f.__name__ = f.__qualname__ = e.name
        f.__module__ = __name__
        f.__doc__ = _doc(e)
        functions[e.name] = f
    return functions


FUNCTIONS = _build()
"""export name -> its function, in the order of the table."""
globals().update(FUNCTIONS)
EXPORTS = tuple(FUNCTIONS)

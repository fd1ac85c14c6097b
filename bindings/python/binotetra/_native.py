"""Operators, comparisons and elementary functions of DoubleDouble and QuadDouble.

Every arithmetic result comes from an export: ``a + b`` is ddadd or qdadd,
``a * b`` ddmul or qdmul, and so on, on whole arrays in one call, so the
bits are the library's.  The operands are converted first:

- a DoubleDouble meeting a QuadDouble is widened exactly, (hi, lo) becoming
  (hi, lo, +0, +0), and the quad-double export is called;
- a Python float, a numpy array of numbers (or anything numpy reads as
  one) becomes its binary64 values with zero lower words; a Python int, a
  Fraction or a Decimal is converted by the nearest rule (each word the
  binary64 nearest to what the words before it leave), exactly when it
  fits the kind of the other operand;
- the shapes broadcast as numpy's do.

The operands keep their order: ``2.0 * x`` is mul(2, x), ``1 - x`` is
sub(1, x), which matters because the products and quotients are not
symmetric in their last bits and a - b is not a + (-b).  Negation flips
the sign of every word (exact); abs negates the elements whose value is
negative (and a negative zero).

Comparisons are by exact value, element by element, and return numpy
boolean arrays: the sign of the exact difference of the word sums is found
with error-free transformations (see ``_values._exact_sign``).  A NaN element
(a NaN word, or infinite words of both signs) compares unequal to
everything, itself included; an element with an infinite word is that
infinity.

The operators and the functions come from the export table: ``a + b`` is
the binary export generated from the kernel dd_add (or qd_add), and so on
for sub, mul and div; every other kernel of the generated exports gives a
function of its name, ``sqrt``, ``exp``, ``log``, ``sin``, ``cos``, ``tan``
..., which takes a whole array of either kind (numbers become
double-doubles) to the export in one call: the element-wise export of the
kernel (ddsqrt, ddexpv, ddlog, ddsinv ... and their quad-double twins)
rather than a scalar one, or, for a binary kernel, two operands as the
operators take them.  numpy's ufuncs of the same names, and its arithmetic
and comparison ufuncs, call these (``np.exp(x)``, ``numpy_array + x``).
"""

from decimal import Decimal
from fractions import Fraction

import numpy as np

from . import _failures, _functions as F, _table
from ._values import DoubleDouble, QuadDouble, _classify, _Extended, _exact_sign

_CLASSES = {2: DoubleDouble, 4: QuadDouble}
# The operators + - * / of each kind: the binary exports of the kernels
# dd_add, dd_sub, dd_mul, dd_div (qd_add ... for QuadDouble).
_OPERATORS = ("add", "sub", "mul", "div")
_ARITH = {cls: {op: F.FUNCTIONS[e.name] for (op, k), e in _table.regular(("binary",)).items()
                if k == cls.K and op in _OPERATORS}
          for cls in _CLASSES.values()}


def _kind_of(*xs):
    return QuadDouble if any(isinstance(x, QuadDouble) for x in xs) else DoubleDouble


def _coerce(x, cls):
    """x as a cls array: widened exactly, converted exactly (int, Fraction,
    Decimal) or as binary64 values; TypeError for what is not a number."""
    if isinstance(x, _Extended):
        return x if type(x) is cls else cls(x)
    if isinstance(x, (int, Fraction, Decimal)) and not isinstance(x, bool):
        if isinstance(x, Decimal) and not x.is_finite():
            return cls(float(x))
        return cls.from_fraction(x)
    if isinstance(x, (str, bytes)):
        raise TypeError("text is not a number here: convert it with from_string first")
    return cls(x)


def _binary(op, a, b, functions=_ARITH):
    cls = _kind_of(a, b)
    f = functions[cls].get(op)
    try:
        a, b = _coerce(a, cls), _coerce(b, cls)
    except TypeError:
        return NotImplemented
    if f is None:
        raise TypeError(f"no {_table.prefix(cls.K)}_{op} export in the table: "
                        f"{op} of {cls.__name__} is not available")
    return f(a, b)


def add(a, b):
    """a + b through ddadd or qdadd (qd when either operand is one)."""
    return _binary("add", a, b)


def subtract(a, b):
    """a - b through ddsub or qdsub."""
    return _binary("sub", a, b)


def multiply(a, b):
    """a * b through ddmul or qdmul (not symmetric in its last bits)."""
    return _binary("mul", a, b)


def divide(a, b):
    """a / b through dddiv or qddiv."""
    return _binary("div", a, b)


def negative(x):
    """-x: every word negated, exactly."""
    return x.from_components(-x.components)


def positive(x):
    return x.from_components(x.components.copy())


# ---- exact comparison ------------------------------------------------------------------------


def _difference_sign(a, b):
    """(sign of a - b exactly, unordered mask), both of the broadcast shape."""
    cls = _kind_of(a, b)
    a, b = _coerce(a, cls), _coerce(b, cls)
    shape = np.broadcast_shapes(a.shape, b.shape)
    ca = np.broadcast_to(a.components.reshape((cls.K,) + (1,) * (len(shape) - a.ndim) + a.shape),
                         (cls.K,) + shape).reshape(cls.K, -1)
    cb = np.broadcast_to(b.components.reshape((cls.K,) + (1,) * (len(shape) - b.ndim) + b.shape),
                         (cls.K,) + shape).reshape(cls.K, -1)
    nan_a, inf_a = _classify(ca)
    nan_b, inf_b = _classify(cb)
    unordered = nan_a | nan_b
    infinite = (inf_a != 0) | (inf_b != 0)
    sign = np.sign(inf_a.astype(np.int16) - inf_b).astype(np.int8)
    finite = ~unordered & ~infinite
    if finite.all():
        sign = _exact_sign(np.concatenate([ca, -cb]))
    elif finite.any():
        idx = np.flatnonzero(finite)
        sign[idx] = _exact_sign(np.concatenate([ca[:, idx], -cb[:, idx]]))
    return sign.reshape(shape), unordered.reshape(shape)


def _compare(test, a, b):
    try:
        sign, unordered = _difference_sign(a, b)
    except TypeError:
        return NotImplemented
    r = test(sign) & ~unordered
    return r if r.ndim else np.bool_(r)


def equal(a, b):
    """a == b by exact value, element by element (NaN is unequal)."""
    return _compare(lambda s: s == 0, a, b)


def not_equal(a, b):
    """a != b by exact value (True where either is NaN)."""
    r = equal(a, b)
    return r if r is NotImplemented else ~r


def less(a, b):
    return _compare(lambda s: s < 0, a, b)


def less_equal(a, b):
    return _compare(lambda s: s <= 0, a, b)


def greater(a, b):
    return _compare(lambda s: s > 0, a, b)


def greater_equal(a, b):
    return _compare(lambda s: s >= 0, a, b)


def absolute(x):
    """|x|: the elements whose exact value is negative, or a zero with a
    negative leading word, negated word by word."""
    comp = x.components.reshape(x.K, -1)
    nan, inf = _classify(comp)
    neg = inf < 0
    finite = np.flatnonzero(~nan & (inf == 0))
    if finite.size:
        s = _exact_sign(comp[:, finite])
        neg[finite] = (s < 0) | ((s == 0) & np.signbit(comp[0, finite]))
    return x.from_components(np.where(neg, -comp, comp).reshape(x.components.shape))


# ---- the elementary functions on whole arrays ----------------------------------------------


def _unary(name, exports):
    """The native function ``name`` of the element-wise or scalar exports
    ``exports`` ({K: export}) of one kernel."""
    functions = {_CLASSES[k]: F.FUNCTIONS[e.name] for k, e in exports.items() if k in _CLASSES}
    failures = any(e.name in _failures.FAILURE_ANSWERS for e in exports.values())

    def pick(x):
        cls = QuadDouble if isinstance(x, QuadDouble) else DoubleDouble
        if cls not in functions:
            raise TypeError(f"{name}: no {_table.prefix(cls.K)}_{name} export in the table, "
                            f"{name} of {cls.__name__} is not available")
        return functions[cls], cls

    if failures:
        def f(x, *, failure=None):
            g, cls = pick(x)
            if g.__name__ not in _failures.FAILURE_ANSWERS:
                return g(x)
            return g(x, failure=failure)
    else:
        def f(x):
            return pick(x)[0](x)
    names = " or ".join(e.name for e in exports.values())
    f.__name__ = f.__qualname__ = name
    f.nin = 1
    f.__doc__ = (f"{name} of every element: {names} (numbers become double-doubles), one "
                 "call for the whole array" + ("; the failure answers follow the errstate "
                                               "setting or ``failure=``." if failures else "."))
    return f


def _binary_function(name, exports):
    """The native function ``name`` of the binary exports ``exports`` of one
    kernel: two operands converted, widened and broadcast as the operators
    do."""
    functions = {_CLASSES[k]: {name: F.FUNCTIONS[e.name]} for k, e in exports.items()
                 if k in _CLASSES}
    for cls in _CLASSES.values():
        functions.setdefault(cls, {})

    def f(a, b):
        r = _binary(name, a, b, functions)
        if r is NotImplemented:
            raise TypeError(f"{name}: operands of types {type(a).__name__} and "
                            f"{type(b).__name__} are not numbers")
        return r
    f.__name__ = f.__qualname__ = name
    f.nin = 2
    f.__doc__ = (f"{name}(a, b) of every pair of elements: "
                 f"{' or '.join(e.name for e in exports.values())} (numbers become "
                 "double-doubles, a DoubleDouble meeting a QuadDouble is widened, shapes "
                 "broadcast), one call for the whole array.")
    return f


def _natives():
    """name -> function: one for every kernel of the generated exports but
    the operators."""
    by_name = {}
    for (op, k), e in _table.regular(("elementwise", "scalar")).items():
        by_name.setdefault(op, ("unary", {}))[1].setdefault(k, e)
    for (op, k), e in _table.regular(("binary",)).items():
        if op not in _OPERATORS:
            by_name.setdefault(op, ("binary", {}))[1].setdefault(k, e)
    return {op: (_unary if kind == "unary" else _binary_function)(op, exports)
            for op, (kind, exports) in by_name.items()}


FUNCTIONS = _natives()
"""name -> native function (sqrt, exp, ...), in the order of the table."""

_UFUNCS = {np.add: add, np.subtract: subtract, np.multiply: multiply, np.true_divide: divide,
           np.negative: negative, np.positive: positive, np.absolute: absolute,
           np.equal: equal, np.not_equal: not_equal, np.less: less, np.less_equal: less_equal,
           np.greater: greater, np.greater_equal: greater_equal}
# numpy's ufunc of the name of a native function, taking as many operands.
for _name, _f in FUNCTIONS.items():
    _u = getattr(np, _name, None)
    if isinstance(_u, np.ufunc) and _u not in _UFUNCS and _u.nin == _f.nin:
        _UFUNCS[_u] = _f


def _array_ufunc(self, ufunc, method, *inputs, **kwargs):
    """numpy's ufuncs add, subtract, multiply, true_divide, negative,
    positive, absolute, the six comparisons and those of the names of the
    native functions (sqrt, exp, log, sin, cos, tan ...) called with a
    DoubleDouble or QuadDouble go to the functions of this package (others,
    reductions and out= are not supported)."""
    f = _UFUNCS.get(ufunc)
    if f is None or method != "__call__" or kwargs:
        return NotImplemented
    return f(*inputs)


def _reflected(f):
    def op(self, other):
        return f(other, self)
    return op


def _attach():
    """Give both classes their operators."""
    ops = {"__add__": add, "__sub__": subtract, "__mul__": multiply, "__truediv__": divide,
           "__radd__": _reflected(add), "__rsub__": _reflected(subtract),
           "__rmul__": _reflected(multiply), "__rtruediv__": _reflected(divide),
           "__neg__": negative, "__pos__": positive, "__abs__": absolute,
           "__eq__": equal, "__ne__": not_equal, "__lt__": less, "__le__": less_equal,
           "__gt__": greater, "__ge__": greater_equal, "__array_ufunc__": _array_ufunc}
    for name, f in ops.items():
        setattr(_Extended, name, f)
    _Extended.__hash__ = None


_attach()


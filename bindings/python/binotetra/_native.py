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
operators take them.  numpy's ufuncs of the same names (or of numpy's
names, arctan for atan ...: NUMPY_NAMES), and its arithmetic and comparison
ufuncs, call these (``np.exp(x)``, ``numpy_array + x``).

``x ** y`` is the power export; ``//``, ``%`` and ``divmod`` have Python's
meaning (numpy's floor_divide, remainder and divmod alike), formed exactly
from fmod, rint and the arithmetic; ``math.floor``, ``math.ceil``,
``math.trunc``, ``int`` and ``round`` give the exact integers of the
rounding exports.
"""

import math
import operator
from decimal import Decimal
from fractions import Fraction

import numpy as np

from . import _failures, _functions as F, _table
from ._values import (DoubleDouble, QuadDouble, _classify, _Extended, _exact_sign, _special,
                      exact_value, split_nearest)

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


# ---- floor division, modulo, rounding to integers and powers -------------------------------


def _need(name, cls):
    f = FUNCTIONS.get(name)
    if f is None:
        raise TypeError(f"no {_table.prefix(cls.K)}_{name} export in the table: "
                        f"{name} of {cls.__name__} is not available")
    return f


def _negative(x):
    """Where the value of x is negative, or a zero with a negative leading
    word (the sign Python's float operations give a zero): its sign bit."""
    lead = np.signbit(x.components[0])
    r = less(x, 0) | (equal(x, 0) & lead)
    return np.asarray(r, dtype=bool)


def _where(mask, a, b):
    """Element by element a where mask, else b (a and b of one kind and
    shape, mask broadcast to it)."""
    return a.from_components(np.where(mask, a.components, b.components))


def _operands(a, b):
    cls = _kind_of(a, b)
    try:
        a, b = _coerce(a, cls), _coerce(b, cls)
    except TypeError:
        return None
    shape = np.broadcast_shapes(a.shape, b.shape)

    def spread(x):
        c = x.components.reshape((cls.K,) + (1,) * (len(shape) - x.ndim) + x.shape)
        return x.from_components(np.broadcast_to(c, (cls.K,) + shape).copy())
    return (a if a.shape == shape else spread(a)), (b if b.shape == shape else spread(b))


def _divmod(a, b):
    """(floor(a / b), a - floor(a / b) b) with Python's meaning, from the
    exports: r = fmod(a, b) is exact (C99's remainder of the truncated
    quotient, the sign of a); where r is not zero and its sign differs from
    b's, the modulo is r + b (one addition, rounded as Python rounds its
    float modulo there) and the quotient one less.  The quotient is the
    integer rint((a - r) / b): a - r is an exact multiple of b, so the
    quotient is exact whenever its magnitude is below 2^100 (dd) or 2^200
    (qd), where the rounding errors of the subtraction and the division
    stay below 1/2.  A zero modulo takes the sign of b and a zero quotient
    the sign of a / b, as for Python's floats.  Where Python's floats raise,
    numpy's answer: b = 0 gives the quotient a / b (an infinity, or NaN for
    0 / 0) and a NaN modulo; an infinite a or a NaN gives NaN in both."""
    cls = type(a)
    fmod = _need("fmod", cls)
    rint = _need("rint", cls)
    r = fmod(a, b)
    fix = (~np.asarray(equal(r, 0), dtype=bool) & (_negative(r) != _negative(b))
           & ~np.asarray(r != r, dtype=bool))
    q = rint(divide(subtract(a, r), b))
    by_zero = np.asarray(equal(b, 0), dtype=bool)
    if by_zero.any():
        q = _where(by_zero, divide(a, b), q)
    if fix.any():
        r = _where(fix, add(r, b), r)
        q = _where(fix, subtract(q, 1), q)
    zero_r = np.asarray(equal(r, 0), dtype=bool)
    if zero_r.any():
        z = cls.zeros(r.shape).components
        z[0] = np.where(_negative(b), -0.0, 0.0)
        r = _where(zero_r, cls.from_components(z), r)
    zero_q = np.asarray(equal(q, 0), dtype=bool)
    if zero_q.any():
        z = cls.zeros(q.shape).components
        z[0] = np.where(_negative(a) != _negative(b), -0.0, 0.0)
        q = _where(zero_q, cls.from_components(z), q)
    return q, r


def divmod_(a, b):
    """divmod(a, b) and numpy's divmod: (a // b, a % b), Python's floor
    division and modulo of every pair of elements (see floor_divide, mod)."""
    ops = _operands(a, b)
    if ops is None:
        return NotImplemented
    return _divmod(*ops)


def floor_divide(a, b):
    """a // b and numpy's floor_divide: the integer floor(a / b) of every
    pair of elements, Python's meaning, exact while its magnitude is below
    2^100 (dd) or 2^200 (qd); from the exports fmod, sub, div and rint."""
    ops = _operands(a, b)
    return NotImplemented if ops is None else _divmod(*ops)[0]


def mod(a, b):
    """a % b and numpy's remainder (its mod): a - floor(a / b) b with the
    sign of b, Python's meaning: fmod(a, b), exact, and where its sign
    differs from b's, fmod(a, b) + b.  C99's remainder (the quotient
    rounded to nearest, halves to even) is bt.remainder."""
    ops = _operands(a, b)
    return NotImplemented if ops is None else _divmod(*ops)[1]


def _integer(x, name, what):
    """The Python int of the exact value of the export ``name`` of the
    single element x (floor, ceil, trunc or rint: exact integers)."""
    if x.ndim != 0:
        raise TypeError(f"{what} needs a single element, not shape {x.shape}")
    c = [float(v) for v in _need(name, type(x))(x).components]
    special = _special(c)
    if special is not None:
        if math.isnan(special):
            raise ValueError(f"cannot convert NaN to integer ({what})")
        raise OverflowError(f"cannot convert infinity to integer ({what})")
    return int(exact_value(c))


def _round_decimals(x, n):
    """x rounded to n decimal places (n < 0: to a multiple of 10^-n), each
    element from its exact value, halves to even, to the nearest number of
    its kind by the nearest rule (as Python rounds floats); NaN, infinities
    and zeros are kept, a zero result has the sign of the element."""
    n = operator.index(n)
    if n == 0:
        return _need("rint", type(x))(x)
    comp = x.components.reshape(x.K, -1)
    out = comp.copy()
    for j in range(comp.shape[1]):
        c = [float(v) for v in comp[:, j]]
        if _special(c) is not None:
            continue
        v = exact_value(c)
        if v == 0:
            continue
        out[:, j] = split_nearest(round(v, n), x.K, negative_zero=v < 0)
    return x.from_components(out.reshape(x.components.shape))


def _round(self, ndigits=None):
    """round(x): the int nearest to the exact value, halves to even (rint);
    round(x, n): the same kind rounded to n decimal places, halves to even
    (round(x, 0) is rint)."""
    if ndigits is None:
        return _integer(self, "rint", "round()")
    return _round_decimals(self, ndigits)


def _round_method(self, decimals=0, out=None):
    """x.round(decimals=0), numpy's round and around: rint for decimals = 0
    (halves to even, numpy's meaning), else as round(x, decimals)."""
    if out is not None:
        raise TypeError("round: out= is not supported")
    return _round_decimals(self, decimals)


# The power exports of each kind (ddpower, qdpower: kernels dd_power, qd_power).
_POWER = {cls: {op: F.FUNCTIONS[e.name] for (op, k), e in _table.regular(("binary",)).items()
                if k == cls.K and op == "power"}
          for cls in _CLASSES.values()}


def _pow(a, b, modulo=None):
    if modulo is not None:
        raise TypeError("pow() with a modulus is not defined for DoubleDouble or QuadDouble")
    return _binary("power", a, b, _POWER)


def _rpow(a, b, modulo=None):
    if modulo is not None:
        raise TypeError("pow() with a modulus is not defined for DoubleDouble or QuadDouble")
    return _binary("power", b, a, _POWER)


# Natives under other names: numpy's ufunc names (its arctan for atan ...)
# and the Python names of functions of the table (gamma for tgamma).
NUMPY_NAMES = {"atan": "arctan", "asin": "arcsin", "acos": "arccos", "atan2": "arctan2",
               "asinh": "arcsinh", "acosh": "arccosh", "atanh": "arctanh"}
ALIASES = {"gamma": "tgamma"}
# The natives that no numpy ufunc reaches: numpy's remainder is the floor
# modulo (mod below), not C99's remainder.
NOT_NUMPY = ("remainder",)

EXTRA = {"mod": mod, "floor_divide": floor_divide, "divmod": divmod_}
"""The natives made of several exports: name -> function."""
EXTRA.update({alias: FUNCTIONS[name] for alias, name in ALIASES.items() if name in FUNCTIONS})

_UFUNCS = {np.add: add, np.subtract: subtract, np.multiply: multiply, np.true_divide: divide,
           np.negative: negative, np.positive: positive, np.absolute: absolute,
           np.equal: equal, np.not_equal: not_equal, np.less: less, np.less_equal: less_equal,
           np.greater: greater, np.greater_equal: greater_equal, np.remainder: mod,
           np.floor_divide: floor_divide, np.divmod: divmod_}
# numpy's ufunc of the name of a native function (or numpy's name of it,
# NUMPY_NAMES), taking as many operands.
for _name, _f in FUNCTIONS.items():
    _u = getattr(np, NUMPY_NAMES.get(_name, _name), None)
    if (_name not in NOT_NUMPY and isinstance(_u, np.ufunc) and _u not in _UFUNCS
            and _u.nin == _f.nin):
        _UFUNCS[_u] = _f


def ufunc_of(name):
    """numpy's ufunc that calls the native ``name``, or None."""
    f = FUNCTIONS.get(name, EXTRA.get(name))
    return next((u for u, g in _UFUNCS.items() if g is f), None)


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
           "__gt__": greater, "__ge__": greater_equal, "__array_ufunc__": _array_ufunc,
           "__pow__": _pow, "__rpow__": _rpow, "__mod__": mod, "__rmod__": _reflected(mod),
           "__floordiv__": floor_divide, "__rfloordiv__": _reflected(floor_divide),
           "__divmod__": divmod_, "__rdivmod__": _reflected(divmod_),
           "__floor__": lambda x: _integer(x, "floor", "math.floor"),
           "__ceil__": lambda x: _integer(x, "ceil", "math.ceil"),
           "__trunc__": lambda x: _integer(x, "trunc", "math.trunc"),
           "__int__": lambda x: _integer(x, "trunc", "int()"),
           "__round__": _round, "round": _round_method}
    for name, f in ops.items():
        setattr(_Extended, name, f)
    _Extended.__hash__ = None
    for name, text in CONSTANTS.items():
        for cls in _CLASSES.values():
            setattr(cls, name, cls.from_string(text))


# The constants of both classes (DoubleDouble.pi, QuadDouble.e ...): the
# nearest numbers of the kind (the nearest rule of the decimal parser) to
# these 130-digit values, far more than the 64 digits a quad-double holds.
CONSTANTS = {
    "pi": "3.141592653589793238462643383279502884197169399375105820974944592307816406286208998"
          "628034825342117067982148086513282306647093844610",
    "e": "2.7182818284590452353602874713526624977572470936999595749669676277240766303535475945"
         "71382178525166427427466391932003059921817413597",
    "ln2": "0.69314718055994530941723212145817656807550013436025525412068000949339362196969471"
           "56058633269964186875420014810205706857336855202358",
}


_attach()


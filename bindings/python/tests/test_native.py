"""The native forms of DoubleDouble and QuadDouble: operators, functions,
comparisons, text and conversions.

Operators and functions are compared bit for bit with the reference
listing of the C exports (the operation the listing has) and with the raw
calls (mixed kinds, numbers, broadcasting, reflected operands);
comparisons with exact rationals; text with the raw string functions."""

import math
import operator
import warnings
from fractions import Fraction

import numpy as np
import pytest

import binotetra as bt
from binotetra import _native, _table
from binotetra._values import exact_value, nearest_double
from conftest import assert_bits, need, reference_listing

DD, QD = bt.DoubleDouble, bt.QuadDouble
OPS = {"add": operator.add, "sub": operator.sub, "mul": operator.mul, "div": operator.truediv}


def _native_exports():
    """The exports the native forms stand for, by the hosts' rule read from
    the table: for each operation and number type the export of its
    IEEE-grade kernel (ieee_dd_sqrt) if there is one, else of the four
    libraries' kernel (dd_sqrt), element-wise before scalar."""
    chosen = {}
    for ieee in (True, False):
        for shape in ("binary", "elementwise", "scalar"):
            for e in bt._table.EXPORTS.values():
                kernel = e.kernel or ""
                if e.shape != shape or kernel.startswith("ieee_") != ieee:
                    continue
                plain = kernel[len("ieee_"):] if ieee else kernel
                if plain[:3] in ("dd_", "qd_"):
                    chosen.setdefault((plain[3:], e.k), e.name)
    return set(chosen.values())


def _listing_cases():
    listing = reference_listing()
    if listing is None:
        return [pytest.param(None, None, None, marks=pytest.mark.skip(
            reason="BINOTETRA_REFERENCE is not set (CTest sets it)"))]
    params, seen, natives = [], {}, _native_exports()
    for name, ins, outs in listing:
        if ins is None or isinstance(ins, dict) or name not in natives:
            continue
        seen[name] = seen.get(name, 0) + 1
        params.append(pytest.param(name, ins, outs, id=f"{name}-{seen[name]}"))
    return params


@pytest.mark.parametrize("name,ins,outs", _listing_cases())
def test_native_forms_match_c(name, ins, outs):
    """a + b, a - b, a * b, a / b, bt.exp(x), np.exp(x), bt.atan2(y, x),
    np.arctan2(y, x), x ** y, np.power ... (every native of an export: the
    operation of its kernel, and numpy's ufunc of it) give the bits the C
    exports give on the listing's inputs (its edges of the range included)."""
    cls = DD if name.startswith("dd") else QD
    args = [cls(*ins[i:i + cls.K]) for i in range(0, len(ins), cls.K)]
    base = _table.operation(_table.EXPORTS[name])
    if base in OPS:
        got = [OPS[base](args[0], args[1])]
    else:
        # The natives never give a failure answer: under failure='raise'
        # nothing is raised.
        with bt.errstate(failure="raise"):
            got = [getattr(bt, base)(*args)]
            ufunc = _native.ufunc_of(base)
            if ufunc is not None:
                got.append(ufunc(*args))
            if base == "power":
                got += [args[0] ** args[1], pow(args[0], args[1])]
            if base in ("floor", "ceil", "trunc") and cls is DD:
                got.append(getattr(np, base)(args[0]))
            if base == "rint":
                got += [np.round(args[0]), args[0].round(), round(args[0], 0)]
    for r in got:
        assert type(r) is cls
        assert_bits(r.components, np.stack(outs), name)


def _values(cls, n, seed):
    """Normalised values with full lower words: quotients of random binary64
    numbers by the library's division."""
    rng = np.random.default_rng(seed)
    print(f"seed {seed}")
    return (bt.dddiv if cls is DD else bt.qddiv)(rng.standard_normal(n), rng.uniform(1.0, 9.0, n))


try:
    A, Q = _values(DD, 6, 1), _values(QD, 6, 2)
except bt.LibraryNotFound:  # the tests below skip (need)
    A = Q = None

# (native expression, the same with the raw calls): the results are identical.
MIXED = [
    (lambda: A + Q, lambda: bt.qdadd(QD(A), Q)),             # dd with qd: widened exactly
    (lambda: Q - A, lambda: bt.qdsub(Q, QD(A))),
    (lambda: A * Q, lambda: bt.qdmul(QD(A), Q)),
    (lambda: Q / A, lambda: bt.qddiv(Q, QD(A))),
    (lambda: A * 3.0, lambda: bt.ddmul(A, DD(3.0))),
    (lambda: 3.0 * A, lambda: bt.ddmul(DD(3.0), A)),         # the operands keep their order
    (lambda: 1 - A, lambda: bt.ddsub(DD(1.0), A)),
    (lambda: 2.0 / Q, lambda: bt.qddiv(QD(2.0), Q)),
    (lambda: np.arange(6.0) + A, lambda: bt.ddadd(np.arange(6.0), A)),
    (lambda: A - np.float64(0.5), lambda: bt.ddsub(A, 0.5)),
    (lambda: A.reshape(2, 3) * np.array([1.0, 2.0, 3.0]),   # numpy broadcasting
     lambda: bt.ddmul(A.reshape(2, 3), [[1.0, 2.0, 3.0]] * 2)),
    (lambda: Q.reshape(6, 1) + A, lambda: bt.qdadd(Q.reshape(6, 1), QD(A))),  # (6, 6)
    (lambda: (2**60 + 1) * A, lambda: bt.ddmul(DD.from_fraction(2**60 + 1), A)),  # ints exactly
    (lambda: Q + Fraction(1, 3), lambda: bt.qdadd(Q, QD.from_fraction(Fraction(1, 3)))),
    (lambda: -Q, lambda: QD.from_components(-Q.components)),
    (lambda: abs(A), lambda: DD.from_components(np.where(A.hi < 0, -A.components, A.components))),
    (lambda: np.abs(DD([-0.0, 0.0], [0.0, -0.0])), lambda: DD([0.0, 0.0], [-0.0, -0.0])),
    (lambda: A * Q[0] + A, lambda: bt.qdadd(bt.qdmul(QD(A), Q[0]), QD(A))),
    (lambda: bt.sqrt(2.0), lambda: bt.ddsqrt(2.0)),           # numbers are double-doubles
    (lambda: np.log(Q), lambda: bt.qdlog(Q)),
    (lambda: bt.exp(Q), lambda: bt.qdexpv(Q)),
    (lambda: np.sin(A.reshape(3, 2)), lambda: bt.ddsinv(A.reshape(3, 2))),
]


@pytest.mark.parametrize("native,raw", MIXED)
def test_mixed_operands_are_the_raw_calls(native, raw):
    need("qdadd")
    got, want = native(), raw()
    assert type(got) is type(want) and got.shape == want.shape
    assert_bits(got.components, want.components, "native")


def test_operands_that_are_not_numbers():
    with pytest.raises(TypeError):
        DD(1.0) + "0.1"
    with pytest.raises(TypeError):
        DD(1.0) * None
    with pytest.raises(ValueError, match="do not broadcast"):
        DD([1.0, 2.0]) + np.ones(3)


def _exact(c):
    """The value of components c: None for NaN, an infinity, or a Fraction."""
    if any(math.isnan(v) for v in c) or (math.inf in c and -math.inf in c):
        return None
    for v in c:
        if math.isinf(v):
            return v
    return sum(map(Fraction, c), Fraction(0))


def _compare_cases():
    """Words of quad-doubles whose values are close, equal in other words,
    zeros, non-finite, or so large that the sums overflow."""
    rng = np.random.default_rng(5)
    print("seed 5")
    big = 1.7976931348623157e308
    rows = [(1.0, 1.0, 0.0, 0.0), (2.0, 0.0, 0.0, 0.0), (2.0, -0.0, 0.0, 0.0),
            (2.0, 2.0**-60, 0.0, 0.0), (2.0, 0.0, 2.0**-200, 0.0), (2.0, 0.0, -(2.0**-300), 0.0),
            (0.0, 0.0, 0.0, 0.0), (-0.0, 0.0, 0.0, 0.0), (0.0, 2.0**-1074, 0.0, 0.0),
            (0.0, 0.0, 0.0, -(2.0**-1074)), (big, big, 0.0, 0.0), (big, -big, big, 0.0),
            (-big, -big, 1.0, 0.0), (math.inf, 1.0, 0.0, 0.0), (-math.inf, 0.0, 0.0, 0.0),
            (math.nan, 0.0, 0.0, 0.0), (math.inf, -math.inf, 0.0, 0.0),
            (1.0, 2.0**-53, 2.0**-106, 2.0**-159), (1.0 + 2.0**-52, -(2.0**-53), 2.0**-106, 2.0**-159)]
    for _ in range(12):
        e = rng.standard_normal(4) * 2.0 ** rng.integers(-60, 60, 4)
        rows.append(tuple(e))
    return QD(*np.array(rows).T)


def test_comparisons_are_exact():
    """Every pair of the cases, as a (n, n) broadcast, against exact
    rationals; NaN compares unequal to everything."""
    need("qdadd")
    x = _compare_cases()
    vals = [_exact(list(x.components[:, i])) for i in range(x.size)]
    a, b = x.reshape(-1, 1), x.reshape(1, -1)
    for op in (operator.eq, operator.ne, operator.lt, operator.le, operator.gt, operator.ge):
        got = op(a, b)
        assert got.shape == (x.size, x.size) and got.dtype == bool
        want = [[op(u, v) if u is not None and v is not None else op is operator.ne
                 for v in vals] for u in vals]
        assert got.tolist() == want, op.__name__


def test_comparisons_mix_kinds_and_numbers():
    third = DD(1.0) / 3
    assert third == QD(third)                                 # widening keeps the value
    assert (QD(1.0) / 3 > third) == (Fraction(bt.to_fraction(QD(1.0) / 3))
                                     > bt.to_fraction(third))
    assert DD(0.1) == 0.1 and DD("0.1") != 0.1 and DD("0.1") < 0.1  # 0.1 lies above 1/10
    assert (DD([1.0, 2.0, 3.0]) >= np.array([1.0, 2.5, 2.0])).tolist() == [True, False, True]
    assert (2 ** 60 + 1 > DD(2.0**60)) and not (2 ** 60 + 1 > DD(2.0**60, 1.0))
    assert bool(DD(0.0, 0.0)) is False and bool(DD(-1.0)) is True
    with pytest.raises(ValueError):
        bool(DD([1.0, 2.0]))


def test_the_native_functions_give_no_failure_answers():
    """The failure setting is for the raw calls of binofun and tetrafun; the
    native functions call bitetra's forms, which give values or +inf."""
    need("ddexpv")
    x = DD([1.0, 800.0])
    with bt.errstate(failure="raise"):
        with warnings.catch_warnings():
            warnings.simplefilter("error")
            for r in (np.exp(x), bt.exp(x), bt.exp(QD(x))):
                assert_bits(r.components[0, 1], np.inf, "exp(800)")
            assert float(bt.sin(QD(1e300))) == -0.8178819121159085
        with pytest.raises(bt.FailureAnswerError):
            bt.ddexp(x)  # the raw call keeps its failure detection
    with pytest.raises(TypeError):
        bt.exp(x, failure="ignore")


def _h(text):
    return np.uint64(int(text, 16)).view(np.float64)


PI51 = "3.14159265358979323846264338327950288419716939937510"
_A = (float.fromhex("0x1.27457fa579b6cp+0"), -float.fromhex("0x1.fed5d2960e845p-54"))
_B = (float.fromhex("0x1.27457fa579b6bp+0"), float.fromhex("0x1.ff79316a52c70p-54"))
Z, INF, NINF, NZ, NAN_W = ("0000000000000000", "7ff0000000000000", "fff0000000000000",
                           "8000000000000000", "7ff8000000000000")
# The native numbers at the edges of their range: (what, the native
# expression, the same through the raw call of bitetra's export, the words
# the result must have: every word where IEEE 754's rules give them, else
# the leading word alone, the nearest binary64 of the true value).
EDGES = [
    ("sin(DD(1e300))", lambda: bt.sin(DD(1e300)), lambda: bt.ddsinv(1e300), ["bfea2c16b010e385"]),
    ("cos(DD(1e300))", lambda: np.cos(DD(1e300)), lambda: bt.ddcosv(1e300), ["bfe2699022adc4c1"]),
    ("tan(DD(1e300))", lambda: bt.tan(DD(1e300)), lambda: bt.ddtanv(1e300), ["3ff6be411f37ac77"]),
    ("sin(QD(1e100))", lambda: bt.sin(QD(1e100)), lambda: bt.qdsinv(1e100), ["bfd85c5e5b929359"]),
    ("sin(DD(1e30))", lambda: bt.sin(DD(1e30)), lambda: bt.ddsinv(1e30), ["3f831c608f107767"]),
    ("sin(DD(1e22))", lambda: bt.sin(DD(1e22)), lambda: bt.ddsinv(1e22), ["bfeb453ab76bf397"]),
    ("sin(p)", lambda: bt.sin(DD(PI51)), lambda: bt.ddsinv(bt.ddfromstr(PI51)),
     ["b92f1976b7ed8fbc"]),
    ("cos(p/2)", lambda: bt.cos(DD(PI51) / 2), lambda: bt.ddcosv(bt.dddiv(bt.ddfromstr(PI51), 2.0)),
     ["b91f1976b7ed8fbc"]),
    ("tan(p/2)", lambda: np.tan(DD(PI51) / 2), lambda: bt.ddtanv(bt.dddiv(bt.ddfromstr(PI51), 2.0)),
     ["c6c0769b1bb38249"]),
    ("DD(1)/0", lambda: DD(1) / 0, lambda: bt.dddiv(1.0, 0.0), [INF, Z]),
    ("DD(-1)/0", lambda: DD(-1) / 0, lambda: bt.dddiv(-1.0, 0.0), [NINF, Z]),
    ("DD(1)/DD(-0.0)", lambda: DD(1) / DD(-0.0), lambda: bt.dddiv(1.0, -0.0), [NINF, Z]),
    ("DD(inf)+1", lambda: DD(math.inf) + 1, lambda: bt.ddadd(math.inf, 1.0), [INF, Z]),
    ("DD(inf)*2", lambda: DD(math.inf) * 2, lambda: bt.ddmul(math.inf, 2.0), [INF, Z]),
    ("DD(1e308)+DD(1e308)", lambda: DD(1e308) + DD(1e308), lambda: bt.ddadd(1e308, 1e308),
     [INF, Z]),
    ("DD(0)/0", lambda: DD(0.0) / 0, lambda: bt.dddiv(0.0, 0.0), [NAN_W, NAN_W]),
    ("DD(1.4e300)*1.0", lambda: DD(1.4e300) * 1.0, lambda: bt.ddmul(1.4e300, 1.0),
     ["7e40b95d9266b8ba"]),
    ("DD(3)/1e305", lambda: DD(3) / 1e305, lambda: bt.dddiv(3.0, 1e305), ["00b5111453dbe818"]),
    ("DD(1e301)*1e-10", lambda: DD(1e301) * 1e-10, lambda: bt.ddmul(1e301, 1e-10),
     ["7c59a742461887f7"]),
    ("exp(DD(709.5))", lambda: bt.exp(DD(709.5)), lambda: bt.ddexpv(709.5), ["7fe81e9b4b52d0c9"]),
    ("exp(DD(-709.5))", lambda: np.exp(DD(-709.5)), lambda: bt.ddexpv(-709.5),
     ["00054e90c99fb878"]),
    ("b - a", lambda: DD(*_B) - DD(*_A), lambda: bt.ddsub(DD(*_B), DD(*_A)), ["bc1b0fbff9eb4b00"]),
    ("DD(-0.0)+DD(-0.0)", lambda: DD(-0.0) + DD(-0.0), lambda: bt.ddadd(-0.0, -0.0), [NZ, Z]),
    ("DD(-0.0)*5", lambda: DD(-0.0) * 5, lambda: bt.ddmul(-0.0, 5.0), [NZ, Z]),
    ("DD(0.0)*-1", lambda: DD(0.0) * -1, lambda: bt.ddmul(0.0, -1.0), [NZ, Z]),
]
# The quad-double square roots, once the table's qd sqrt is IEEE-grade.
QD_SQRT_EDGES = [
    ("sqrt(QD(inf))", lambda: bt.sqrt(QD(math.inf)), lambda: bt.qdsqrtv(math.inf), [INF, Z, Z, Z]),
    ("sqrt(QD(1e-301))", lambda: bt.sqrt(QD(1e-301)), lambda: bt.qdsqrtv(1e-301),
     ["20b08febd069895a"]),
    ("sqrt(QD(1e301))", lambda: np.sqrt(QD(1e301)), lambda: bt.qdsqrtv(1e301),
     ["5f2ee9eda5891d4d"]),
    ("sqrt(QD(1e299))", lambda: bt.sqrt(QD(1e299)), lambda: bt.qdsqrtv(1e299),
     ["5ef8bb24846db10b"]),
]


def _qd_sqrt_is_ieee():
    e = bt._table.EXPORTS.get("qdsqrtv")
    return e is not None and (e.kernel or "").startswith("ieee_")


@pytest.mark.parametrize("what,native,raw,want", EDGES + (
    QD_SQRT_EDGES if _qd_sqrt_is_ieee() else []))
def test_the_edges_of_the_range(what, native, raw, want):
    """True values, or +-inf, NaN and signed zeros as IEEE 754 says, with
    the bits of the C exports; no failure answer, no warning."""
    need("ddsinv")
    with bt.errstate(failure="raise"):
        with warnings.catch_warnings():
            warnings.simplefilter("error")
            got, c = native(), raw()
    assert_bits(got.components, c.components, what)
    w = got.components.reshape(-1)
    assert [f"{int(u):016x}" for u in w[:len(want)].view(np.uint64)] == want, what


@pytest.mark.parametrize("cls", [DD, QD])
def test_text_goes_through_the_decimal_export(cls):
    """str is the shortest text that reads back; repr, format (e and g) and
    to_decimal with digits are the export's digits; the parser of the
    constructor is the export's, the Python forms stay."""
    need("ddtostr")
    tostr = bt.ddtostr if cls is DD else bt.qdtostr
    fromstr = bt.ddfromstr if cls is DD else bt.qdfromstr
    x = _values(cls, 20, 9)
    for i in range(x.size):
        e = x[i]
        assert str(e) == tostr(e, 0)
        assert cls(str(e)).identical(e)
        assert bt.to_decimal(e, 25) == tostr(e, 25)
        assert format(e, ".30e") == tostr(e, 31)
        assert Fraction(bt.to_decimal(e)) == bt.to_fraction(e)   # the exact expansion
    assert repr(x[0]) == f"{cls.__name__}('{tostr(x[0], 2 * 16 * cls.K // 2)}')"
    assert str(cls([0.5, 0.25])) == "[5e-01 2.5e-01]"
    for text in ("0.1", " -2.5e-30\t", "0x1.8p-3", "-0", "1e400", "nan", "-Infinity"):
        assert cls(text).identical(fromstr(text)), text
    assert cls("1/3").identical(cls.from_fraction(Fraction(1, 3)))
    assert cls("1_000.5").identical(cls(1000.5))
    assert cls("\n0.1\n").identical(fromstr("0.1"))
    with pytest.raises(ValueError):
        cls("0.1.2")
    with pytest.raises(ValueError):
        fromstr("1_000")
    assert fromstr(["1", "abc"], full=True)[1].tolist() == [0, 1]
    assert tostr(x[0], 30, size=10, full=True) == ("", 37)  # the size the text needs
    with pytest.raises(ValueError):
        tostr(x[0], 1101)


def test_conversions_to_binary64_round():
    x = QD(1.0, 2.0**-53, 2.0**-80)  # above the tie: rounds up
    assert float(x) == 1.0 + 2.0**-52
    assert np.asarray(QD([1.0, 1.0], [2.0**-53, 2.0**-53], [2.0**-80, 0.0])).tolist() == \
        [1.0 + 2.0**-52, 1.0]
    assert np.asarray(DD([1.0, math.inf], [2.0**-53, -math.inf])).tolist()[0] == 1.0
    assert math.isnan(np.asarray(DD(math.inf, -math.inf)))
    assert np.asarray(DD([0.5]), dtype=np.float32).dtype == np.float32


def test_quad_doubles_round_to_the_nearest_binary64_on_whole_arrays():
    """Ties and near-ties of c0 + c1 broken (or not) by c2 and c3, subnormal
    and huge values, against the nearest binary64 of the exact rational."""
    rng = np.random.default_rng(77)
    print("seed 77")
    n = 2000
    e = rng.integers(-1070, 1023, n)
    c0 = np.ldexp(1.0 + rng.integers(0, 4, n) * 2.0**-52, e)
    c1 = np.where(e > -1020, np.ldexp(rng.choice([-1.0, 1.0, 0.5, -0.75], n), e - 53), 0.0)
    c2 = np.where((e > -960) & (rng.random(n) < 0.7),
                  np.ldexp(rng.standard_normal(n), e - 110), 0.0)
    c3 = np.where((e > -900) & (rng.random(n) < 0.5), -np.ldexp(1.0, e - 170), 0.0)
    w = np.stack([c0 * rng.choice([-1.0, 1.0], n), c1, c2, c3])
    w[:, :3] = np.array([[1.0, 2.0**-53, 2.0**-80, 0.0], [1.0, -(2.0**-54), 0.0, 2.0**-200],
                         [0.0, 0.0, -(2.0**-1074), 0.0]]).T
    want = [nearest_double(exact_value(list(w[:, i]))) for i in range(n)]
    assert_bits(np.asarray(QD(*w)), want, "rounded")


# ---- rounding to integers, floor division and modulo, powers, constants ----------------------

T = 2.0**-60


def _exact_int(x):
    c = [float(v) for v in x.components]
    return int(exact_value(c)) if all(math.isfinite(v) for v in c) else None


# (words, floor, ceil, trunc, round halves to even): the cases the lower
# words decide, where the leading word alone rounds otherwise.
ROUNDING = (
    ((1.0, -T), 0, 1, 0, 1),
    ((1.0, T), 1, 2, 1, 1),
    ((-1.0, T), -1, 0, 0, -1),
    ((-1.0, -T), -2, -1, -1, -1),
    ((2.5, 2.0**-70), 2, 3, 2, 3),
    ((2.5, -2.0**-70), 2, 3, 2, 2),
    ((2.5, 0.0), 2, 3, 2, 2),
    ((3.5, 0.0), 3, 4, 3, 4),
    ((-2.5, 0.0), -3, -2, -2, -2),
    ((2.0**60, 0.5), 2**60, 2**60 + 1, 2**60, 2**60),
    ((2.0**60, 1.5), 2**60 + 1, 2**60 + 2, 2**60 + 1, 2**60 + 2),
    ((2.0**100, -1.0), 2**100 - 1, 2**100 - 1, 2**100 - 1, 2**100 - 1),
    ((2.0**100, 0.5 - 2.0**-50), 2**100, 2**100 + 1, 2**100, 2**100),
    ((0.0, 0.0), 0, 0, 0, 0),
    ((0.5, -2.0**-80), 0, 1, 0, 0),
    ((0.5, 2.0**-80), 0, 1, 0, 1),
)


@pytest.mark.parametrize("cls", [DD, QD])
@pytest.mark.parametrize("words,fl,ce,tr,ro", ROUNDING)
def test_floor_ceil_trunc_int_round_are_exact(cls, words, fl, ce, tr, ro):
    """math.floor(DD(1.0) - DD(2.0**-60)) == 0, math.ceil(DD(1.0) + DD(2.0**-60))
    == 2, int() truncates, round() halves to even: Python ints of the exact
    integers, and the same value as the number of its kind through
    np.floor, np.ceil, np.trunc, np.rint and np.round."""
    x = cls(*words)
    assert (math.floor(x), math.ceil(x), math.trunc(x), int(x), round(x)) == (fl, ce, tr, tr, ro)
    for f, want in ((np.floor, fl), (np.ceil, ce), (np.trunc, tr), (np.rint, ro), (np.round, ro)):
        r = f(x)
        assert type(r) is cls and _exact_int(r) == want, (f, words)


def test_quad_double_lower_words_decide_the_rounding():
    x = QD(1.0, 2.0**-60, -2.0**-120, 2.0**-200)  # 1 + 2^-60 - 2^-120 + 2^-200
    y = QD(3.0, -2.0**-60, 2.0**-120, -2.0**-200)  # 3 - tiny
    assert (math.floor(x), math.ceil(x), math.floor(y), math.ceil(y)) == (1, 2, 2, 3)
    assert (math.floor(QD(1.0, 0.0, 0.0, -2.0**-200)), math.ceil(QD(1.0, 0.0, 0.0, 2.0**-200))) == (0, 2)
    assert round(QD(0.5, 0.0, 0.0, 2.0**-200)) == 1 and round(QD(0.5, 0.0, 0.0, -2.0**-200)) == 0


@pytest.mark.parametrize("f,bad", [(math.floor, float("nan")), (math.ceil, float("inf")),
                                   (int, float("-inf")), (round, float("nan"))])
def test_integers_of_non_finite_numbers_raise_as_for_floats(f, bad):
    with pytest.raises(type(_raised(f, bad))):
        f(DD(bad))


def _raised(f, v):
    try:
        f(v)
    except (ValueError, OverflowError) as e:
        return e
    raise AssertionError(f"{f} of {v} raised nothing")


def test_round_to_decimal_places_is_the_exact_rational_rounding():
    """round(x, n) and x.round(n): the exact value rounded once, halves to
    even, to the nearest number of the kind (as Python rounds floats)."""
    for cls in (DD, QD):
        x = cls.pi * 1000
        for n in (-2, -1, 1, 3, 20):
            want = cls.from_fraction(round(x.to_fraction(), n))
            assert round(x, n).identical(want) and x.round(n).identical(want), (cls, n)
        assert round(cls(-0.001), 1).identical(cls(-0.0)), cls
        assert round(cls(0.125), 2).identical(cls.from_fraction(Fraction(3, 25))), cls


def _python_divmod(a, b):
    """Python's floor division and modulo of exact rationals."""
    q = math.floor(a / b)
    return q, a - q * b


# (a words, b words): pairs whose quotient or modulo the lower words decide.
DIVMOD = (
    ((7.0, 0.0), (3.0, 0.0)),
    ((-7.0, 0.0), (3.0, 0.0)),
    ((7.0, 0.0), (-3.0, 0.0)),
    ((-7.5, 0.0), (-2.0, 0.0)),
    ((1.0, -T), (1.0, 0.0)),
    ((-1.0, T), (1.0, 0.0)),
    ((6.0, -T), (3.0, 0.0)),
    ((6.0, T), (-3.0, 0.0)),
    ((2.0**70, 1.0), (3.0, 0.0)),
    ((2.0**60, -0.25), (2.0**-10, 2.0**-70)),
    ((1e10, 1e-8), (0.1, 5e-18)),
)


@pytest.mark.parametrize("cls", [DD, QD])
@pytest.mark.parametrize("a,b", DIVMOD)
def test_floor_division_and_modulo_are_pythons_exactly(cls, a, b):
    """a // b, a % b, divmod, np.floor_divide, np.remainder (numpy's modulo,
    the sign of b) and np.divmod: the exact floor of the quotient and the
    exact a - q b, as Python's integers give them on the exact values."""
    x, y = cls(*a), cls(*b)
    q, r = _python_divmod(x.to_fraction(), y.to_fraction())
    got = [(x // y, x % y), divmod(x, y), np.divmod(x, y),
           (np.floor_divide(x, y), np.remainder(x, y)), (bt.floor_divide(x, y), bt.mod(x, y))]
    for gq, gr in got:
        assert type(gq) is cls and type(gr) is cls
        assert gq.to_fraction() == q and gr.to_fraction() == r, (a, b)
    c = bt.remainder(x, y).to_fraction()  # C99's remainder: the quotient to nearest
    assert abs(c) <= abs(y.to_fraction()) / 2 and (x.to_fraction() - c) / y.to_fraction() % 1 == 0


# Python's float results (numpy's for a zero divisor), whose signed zeros
# and infinities the modulo and the floor division keep.
SIGNED = ((-1.0, math.inf), (1.0, -math.inf), (0.0, -1.0), (-0.0, 1.0), (-0.0, -1.0), (0.5, -5.0),
          (-0.5, 5.0), (math.inf, 2.0), (3.0, 0.0), (math.nan, 1.0), (-6.0, 3.0), (6.0, -3.0))


@pytest.mark.parametrize("cls", [DD, QD])
def test_floor_division_and_modulo_keep_pythons_special_values(cls):
    with np.errstate(all="ignore"):
        for a, b in SIGNED:
            want = np.divmod(np.float64(a), np.float64(b))  # b = 0: (a / 0, NaN)
            if b != 0:
                want = tuple(np.float64(v) for v in divmod(a, b))
            got = divmod(cls(a), cls(b))
            for g, w in zip(got, want):
                assert_bits(g.components[0], w, f"divmod({a}, {b})")
                assert math.isnan(w) or all(v == 0 for v in g.components[1:]), (a, b)


def test_mixed_operands_of_floor_division_and_modulo():
    x = DD([5.0, -5.0, 7.5])
    assert (7 // DD(2)).identical(DD(3.0)) and (7 % DD(-2)).identical(DD(-1.0))
    assert (x % 3).identical(DD([2.0, 1.0, 1.5])) and (x // np.float64(2)).identical(DD([2, -3, 3]))
    assert (QD(5.0) // DD(3.0)).identical(QD(1.0)) and (-5.0 % QD(3.0)).identical(QD(1.0))
    q, r = np.divmod(x, DD([[3.0], [-2.0]]))
    assert q.shape == (2, 3) and r.identical(DD([[2.0, 1.0, 1.5], [-1.0, -1.0, -0.5]]))
    with pytest.raises(TypeError):
        x // "3"


def _power_export(cls):
    name = _table.prefix(cls.K) + "power"
    if name not in bt.EXPORTS:
        pytest.skip(f"{name} is not in the export table")
    need(name)
    return getattr(bt, name)


@pytest.mark.parametrize("cls", [DD, QD])
def test_powers_are_the_power_export(cls):
    """x ** y, pow(x, y), y ** x and np.power with Python and numpy numbers
    on either side are the power export's bits; integer exponents give the
    exact power where it is a number of the kind (x ** 2 of 1 + 2^-50)."""
    raw = _power_export(cls)
    x = cls([1.0 + 2.0**-50, 3.0, -2.0, 0.5]) / 1  # whole arrays
    for y in (2, -3, 0.5, np.float64(2.5), np.int32(7), cls(1.5), cls.pi):
        want = raw(x, x * 0 + y)
        for got in (x ** y, pow(x, y), np.power(x, y)):
            assert got.identical(want), y
    want = raw(x * 0 + 2, x)
    assert (2 ** x).identical(want) and (2.0 ** x).identical(want) and np.power(2, x).identical(want)
    sq = cls(1.0 + 2.0**-50) ** 2
    assert sq.to_fraction() == (1 + Fraction(1, 2**50)) ** 2
    assert (cls(3.0) ** 40).to_fraction() == 3**40
    assert (cls(2.0) ** -1074).to_fraction() == Fraction(1, 2**1074)
    with pytest.raises(TypeError):
        pow(cls(2.0), 3, 5)


@pytest.mark.parametrize("cls", [DD, QD])
def test_the_constants_are_the_nearest_numbers(cls):
    """DoubleDouble.pi, .e, .ln2 (and QuadDouble's): the nearest number of
    the kind to the constant, as from_mpmath rounds mpmath's at 800 bits."""
    mpmath = pytest.importorskip("mpmath")
    with mpmath.workprec(800):
        want = {"pi": mpmath.pi, "e": mpmath.e, "ln2": mpmath.log(2)}
        for name, v in want.items():
            got = getattr(cls, name)
            assert type(got) is cls and got.identical(cls.from_mpmath(+v)), name


def test_numpy_names_and_aliases_reach_the_natives():
    """numpy's arctan ... arctanh are atan ... atanh, bt.gamma is tgamma;
    numpy's remainder is the floor modulo, C99's remainder only bt.remainder."""
    for ours, theirs in _native.NUMPY_NAMES.items():
        if ours in bt.NATIVE:
            assert _native.ufunc_of(ours) is getattr(np, theirs), ours
    if "tgamma" in bt.NATIVE:
        assert bt.gamma is bt.tgamma
    assert _native.ufunc_of("mod") is np.remainder
    assert "remainder" not in bt.NATIVE or _native.ufunc_of("remainder") is None

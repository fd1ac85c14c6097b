"""Exact conversions between components and decimal strings, fractions and
mpmath numbers, checked against independent oracles: the decimal module
for printing, the neighbouring binary64 values (math.nextafter) for the
nearest rule, and high-precision square roots, exponentials and sines for
results of the libraries."""

import math
import os
import shutil
import subprocess
import sys
from decimal import ROUND_HALF_EVEN, Context, Decimal, Inexact
from fractions import Fraction
from pathlib import Path

import numpy as np
import pytest

import binotetra as bt
from conftest import assert_bits, need

DD, QD = bt.DoubleDouble, bt.QuadDouble


def is_nearest(c, v):
    """c is the binary64 nearest to the rational v, ties to even."""
    if math.isinf(c):
        top = Fraction(2) ** 1024 - Fraction(2) ** 970  # halfway past the largest finite
        return v >= top if c > 0 else v <= -top
    err = abs(Fraction(c) - v)
    for nb in (math.nextafter(c, math.inf), math.nextafter(c, -math.inf)):
        if math.isinf(nb):
            continue
        d = abs(Fraction(nb) - v)
        if d < err:
            return False
        if d == err:  # a tie: c must have the even significand
            if struct_bits(c) & 1:
                return False
    return True


def struct_bits(x):
    return int(np.float64(x).view(np.uint64))


@pytest.mark.parametrize("text", [
    "0.1", "-2.5e-30", "1/3", "3.141592653589793238462643383279502884197169399375105820974944",
    "1e308", "1.7976931348623157e308", "1.797693134862315807937289714053e308",  # DBL_MAX, halfway
    "5e-324", "2.4703282292062327e-324", "2.4703282292062328e-324", "1e-320",
    str(2**1024 - 2**970),  # halfway between the largest binary64 and 2^1024: overflows
    f"1/{2**1075}",  # half the smallest subnormal: a tie, to zero
    "9007199254740993/9007199254740992",  # 1 + 2^-53: c0 is a tie between 1 and 1 + 2^-52
    "123456789012345678901234567890123456789012345678901234567890e-40",
])
@pytest.mark.parametrize("cls", [DD, QD])
def test_from_string_takes_the_nearest_at_every_step(cls, text):
    x = cls.from_string(text)
    rest = Fraction(text)
    for i, comp in enumerate(map(float, x.components)):
        assert is_nearest(comp, rest), f"component {i} of {text}: {comp!r}"
        if math.isinf(comp):
            assert all(c == 0 for c in x.components[i + 1:])
            break
        rest -= Fraction(comp)


@pytest.mark.parametrize("text,want", [
    ("0.1", ["0x3FB999999999999A", "0xBC5999999999999A"]),
    ("9007199254740993/9007199254740992", ["0x3FF0000000000000", "0x3CA0000000000000"]),
    ("-0", ["0x8000000000000000", "0x0000000000000000"]),
    ("inf", ["0x7FF0000000000000", "0x0000000000000000"]),
    ("-Infinity", ["0xFFF0000000000000", "0x0000000000000000"]),
    ("1.7976931348623158079372897140531e308", ["0x7FF0000000000000", "0x0000000000000000"]),
])
def test_from_string_bits(text, want):
    x = bt.from_string(text)
    assert [f"0x{b:016X}" for b in x.bits()] == want


def test_from_string_nan_and_errors():
    assert np.isnan(bt.from_string("nan", "qd").components).all()
    for bad in ["", "0.1.2", "1e", "abc", "1/0"]:
        with pytest.raises(ValueError):
            bt.from_string(bad)


def decimal_oracle(components, digits):
    """The same text computed with the decimal module: exact sum at a
    precision that cannot round, then one rounding to nearest-even."""
    exact_ctx = Context(prec=3000, traps=[Inexact])
    exact = Decimal(0)
    for comp in components:
        exact = exact_ctx.add(exact, Decimal(comp))
    if digits is None:
        d = exact.normalize(Context(prec=3000))
    else:
        d = Context(prec=digits, rounding=ROUND_HALF_EVEN).plus(exact)
    sign, digs, exp = d.as_tuple()
    text = "".join(map(str, digs))
    if digits is not None:
        text = text.ljust(digits, "0")
    e10 = exp + len(digs) - 1
    mant = text[0] + ("." + text[1:] if len(text) > 1 else "")
    return f"{'-' if sign else ''}{mant}e{e10:+03d}"


def random_values(cls, count, seed):
    """Normalised values with full lower components over a wide exponent
    range, subnormal lower components included."""
    rng = np.random.default_rng(seed)
    out = []
    for _ in range(count):
        e = int(rng.integers(-950, 850))
        v = Fraction(int(rng.integers(1, 2**62))) * Fraction(2) ** e
        v *= Fraction(int(rng.integers(1, 2**62)), int(rng.integers(1, 2**62)))
        out.append(cls.from_fraction(-v if rng.random() < 0.5 else v))
    return out


@pytest.mark.parametrize("digits", [None, 1, 2, 17, 32, 40, 64, 80])
@pytest.mark.parametrize("cls", [DD, QD])
def test_to_decimal_matches_the_decimal_module(cls, digits):
    for x in random_values(cls, 40, digits or 0):
        assert bt.to_decimal(x, digits) == decimal_oracle(list(x.components), digits)


@pytest.mark.parametrize("x,digits,want", [
    (DD(0.125), 2, "1.2e-01"),                      # a tie: to even
    (DD(0.375), 2, "3.8e-01"),
    (DD(0.125, 2.0**-80), 2, "1.3e-01"),            # the low word breaks the tie
    (DD(0.125, -(2.0**-80)), 2, "1.2e-01"),
    (DD(9.5), 1, "1e+01"),                          # rounds up into the next decade
    (DD(0.1), None, "1.000000000000000055511151231257827021181583404541015625e-01"),
    (DD(-0.0), 3, "-0.00e+00"),
    (DD(0.0, -0.0), None, "0e+00"),
    (DD(math.inf, 1.0), 5, "inf"),
    (DD(math.inf, -math.inf), 5, "nan"),
    (QD(-math.inf), None, "-inf"),
])
def test_to_decimal_cases(x, digits, want):
    assert bt.to_decimal(x, digits) == want


def test_to_decimal_spans_the_whole_exponent_range():
    """1 + 2^-1074 needs 1075 significant digits, every one printed."""
    text = bt.to_decimal(DD(1.0, 2.0**-1074))
    assert len(text) == len("1.") + 1074 + len("e+00")
    assert Fraction(text[:-4]) == 1 + Fraction(2) ** -1074


@pytest.mark.parametrize("cls", [DD, QD])
def test_decimal_and_fraction_round_trips(cls):
    """Printing all digits and reading back gives the same bits; so does
    going through Fraction and through mpmath (normalised values)."""
    for x in random_values(cls, 30, 7):
        assert cls.from_string(bt.to_decimal(x)).identical(x)
        assert cls.from_fraction(bt.to_fraction(x)).identical(x)
        assert Fraction(bt.to_decimal(x)) == bt.to_fraction(x)


@pytest.mark.parametrize("cls", [DD, QD])
def test_mpmath_conversions_are_exact(cls):
    mpmath = pytest.importorskip("mpmath")
    for x in random_values(cls, 30, 11):
        m = bt.to_mpmath(x)
        assert _mp_exact(m) == bt.to_fraction(x)
        assert cls.from_mpmath(m).identical(x)
    with mpmath.workprec(400):
        pi = cls.from_mpmath(mpmath.pi)
        assert pi.identical(cls.from_string(
            "3.14159265358979323846264338327950288419716939937510582097494"
            "459230781640628620899862803482534211706798214808651328230664"))
    assert mpmath.isnan(bt.to_mpmath(QD(math.nan)))
    assert mpmath.isinf(bt.to_mpmath(DD(-math.inf)))


def test_float_is_the_nearest_binary64_of_the_sum():
    # 1 + 2^-53 + 2^-80 lies above the tie, so it rounds up, which the
    # binary64 sum hi + lo (a tie without the 2^-80) does not.
    x = QD(1.0, 2.0**-53, 2.0**-80)
    assert float(x) == 1.0 + 2.0**-52
    assert float(DD(1.0, 2.0**-53)) == 1.0


# ---- constructors: strings, widening, narrowing, what is refused -----------


@pytest.mark.parametrize("cls", [DD, QD])
@pytest.mark.parametrize("text", ["0.1", "-1e-320", "1/3", "0x1.8p-3", ["0.1", "2.5e-30"],
                                  [["1e300"], ["-0"]]])
def test_constructor_parses_strings(cls, text):
    assert cls(text).identical(cls.from_string(text))
    assert cls(np.array(text)).identical(cls.from_string(text))
    with pytest.raises(TypeError):
        cls("0.1", "0.2")  # strings are not component arrays


def test_widening_is_exact():
    dd = DD([1.0, -0.0, math.inf, math.nan], [1e-20, -0.0, 0.0, 1.0])
    qd = QD(dd)
    assert_bits(qd.components[:2], dd.components, "widened")
    assert_bits(qd.components[2:], np.zeros((2, 4)), "new components")
    assert QD(QD(1.0, 1e-20, 1e-40)).identical(QD(1.0, 1e-20, 1e-40))


def _nearest_pair(c):
    """The nearest rule on the exact sum, with integers: hi the binary64
    nearest to v (ties to even, checked with the neighbours of hi), lo the
    binary64 nearest to v - hi."""
    v = sum(map(Fraction, c), Fraction(0))
    hi = float(v)
    assert is_nearest(hi, v)
    lo = float(v - Fraction(hi))
    assert is_nearest(lo, v - Fraction(hi))
    return [hi, lo]


@pytest.mark.parametrize("c", [
    (1.0, 1e-20, 0.0, 0.0),                        # the example: (1, 1e-20)
    (1.0, 2.0**-53, 0.0, 0.0),                     # a tie for hi: to even (1), lo 2^-53
    (1.0, 2.0**-53, 2.0**-110, 0.0),               # c2 breaks the tie: hi rounds up
    (1.0, 2.0**-53, -(2.0**-110), 0.0),            # ... and down
    (1.0 + 2.0**-52, -(2.0**-53), 0.0, 0.0),       # a tie between 1 and 1 + 2^-52: to even
    (1.0, -(2.0**-54), 2.0**-108, 2.0**-170),      # lo takes the rest, rounded
    (3.0, 1.5 * 2.0**-52, 1.5 * 2.0**-106, 2.0**-160),
    (1e300, 1e284, -1e268, 1e252),
    (2.0**-1000, 2.0**-1060, 2.0**-1074, 0.0),     # subnormal rest
])
def test_narrowing_rounds_to_the_nearest(c):
    got = DD(QD(*c))
    assert_bits(got.components, _nearest_pair(c), f"DD(QD{c})")


def test_narrowing_special_values_and_arrays():
    rng = np.random.default_rng(2024)
    print("seed 2024")
    q = QD(rng.standard_normal(200), rng.standard_normal(200) * 2.0**-53,
           rng.standard_normal(200) * 2.0**-106, rng.standard_normal(200) * 2.0**-159)
    got = DD(q)
    want = np.array([_nearest_pair(list(q.components[:, i])) for i in range(200)]).T
    assert_bits(got.components, want, "random")
    s = DD(QD([math.nan, math.inf, -0.0, -math.inf], [0.0, 1.0, 0.0, math.nan]))
    assert_bits(s.components, [[math.nan, math.inf, -0.0, math.nan],
                               [math.nan, 0.0, 0.0, math.nan]], "special")


@pytest.mark.parametrize("bad", [None, [1.0, None], np.array([1 + 2j]), 1j, [object()],
                                 np.array(["2024-01-01"], dtype="datetime64[D]")])
def test_non_real_arguments_are_refused(bad):
    with pytest.raises(TypeError):
        DD(bad)
    with pytest.raises(TypeError):
        DD(1.0, bad)


# ---- hexadecimal strings ------------------------------------------------------


@pytest.mark.parametrize("text,want", [
    ("0x1p-3", 0.125), ("-0X1.8P+1", -3.0), ("0x.8", 0.5), ("0x10", 16.0), ("+0x1.", 1.0),
    ("0x1.fffffffffffffp+1023", 1.7976931348623157e308), ("0x1p1024", math.inf),
    ("-0x1p-1074", -5e-324), ("0x1p-1076", 0.0), ("-0x0p0", -0.0), ("0x1p-99999999", 0.0),
    ("-0x1p99999999", -math.inf),
])
def test_hex_floats(text, want):
    x = bt.from_string(text)
    assert_bits(x.components, [want, 0.0], text)


def test_hex_floats_keep_every_digit():
    text = "0x1.000000000000000000000000000000000000000000000000000001p0"  # 1 + 2^-216
    x = bt.from_string(text, "qd")
    assert bt.to_fraction(x) == 1 + Fraction(2) ** -216
    assert_bits(x.components, [1.0, 2.0**-216, 0.0, 0.0], text)
    for bad in ["0x", "0xp3", "0x1p", "0x1.2.3", "0xg", "0x1p+-3"]:
        with pytest.raises(ValueError):
            bt.from_string(bad)


# ---- format strings (the format mini-language), to_decimal of floats, repr ----------------------

FLOAT_FORMATS = [".3e", ".0e", "#.0e", ".20f", ".0f", "#.0f", ".5g", ".17g", "#.5g", "g", "e", "f",
               "+.3e", " .3f", ">30.10e", "<30.10g", "^30.3f", "=+30.5e", "030.4f", ".40g",
               ",.2f", "E", "G", ".60e", "#g", "#.0g", ".0g", "z.2f", "*^25.4G", "_.3f",
               "012.3e", ".1g", "#.10g", "0=20.3g"]


def test_format_of_a_binary64_value_is_what_float_gives():
    """Python formats a float from its exact binary value, rounded once to
    nearest-even: a DoubleDouble (x, 0) must give the same text."""
    rng = np.random.default_rng(99)
    print("seed 99")
    values = [0.0, -0.0, 0.125, 2.5, 0.5, 1.5, -1.5, 9.9996, 99999.5, 1e300, -1e-300, 5e-324,
              1e16, 0.00012345, 1e-5, 9.99995e-5, math.inf, -math.inf, math.nan]
    values += list(rng.standard_normal(100) * 10.0 ** rng.integers(-30, 30, 100))
    for v in values:
        for format_spec in FLOAT_FORMATS:
            assert format(DD(v), format_spec) == format(v, format_spec), (v, format_spec)


@pytest.mark.parametrize("x,format_spec,want", [
    (DD(1.0, 2.0**-80), ".40g", "1.000000000000000000000000827180612553028"),
    (DD(1.0, 2.0**-80), ".30e", "1.000000000000000000000000827181e+00"),
    (QD(0.125, 2.0**-200), ".3f", "0.125"),
    (DD(0.125, 2.0**-80), ".2f", "0.13"),            # the low word breaks the tie
    (DD(0.125, -(2.0**-80)), ".2f", "0.12"),
    (DD(0.125), ".2f", "0.12"),                       # a tie: to even
    (DD(0.1), ".3%", "10.000%"),                      # 100 * x exactly (float % rounds first)
    (DD(2.0**-1074), ".3e", "4.941e-324"),
])
def test_format_uses_every_component(x, format_spec, want):
    assert format(x, format_spec) == want
    if format_spec.endswith("g"):
        digits = int(format_spec[1:-1])
        assert Fraction(format(x, format_spec)) == Fraction(bt.to_decimal(x, digits))


def test_format_refuses_arrays_and_other_types():
    assert format(DD(0.5), "") == repr(DD(0.5))
    with pytest.raises(TypeError):
        format(DD([1.0, 2.0]), ".3e")
    with pytest.raises(ValueError):
        format(DD(1.0), ".3d")


def test_to_decimal_takes_floats():
    assert bt.to_decimal(0.1, 20) == "1.0000000000000000555e-01"
    assert bt.to_decimal(0.1) == bt.to_decimal(DD(0.1))
    assert bt.to_decimal(np.array([0.1, -2.0]), 3).tolist() == ["1.00e-01", "-2.00e+00"]
    assert bt.to_fraction(0.5) == Fraction(1, 2)


def test_repr_of_a_large_array_is_summarised_and_fast():
    import time
    x = DD(np.arange(100000.0) / 3, np.full(100000, 1e-30))
    start = time.perf_counter()
    text = repr(x)
    elapsed = time.perf_counter() - start
    assert elapsed < 0.1, f"{elapsed:.3f} s"
    assert "..." in text and text.count("e+") + text.count("e-") == 6
    assert "'3.3333000000000000000000000000000e+04'" in text
    small = repr(DD([0.5, 0.25]))
    assert small == "DoubleDouble(['5.0000000000000000000000000000000e-01',\n" \
                    "              '2.5000000000000000000000000000000e-01'])"


# ---- library results against exact values ----------------------------------


def _rel_err(x, exact):
    return abs(bt.to_fraction(x) - exact) / abs(exact)


def _mp_exact(v):
    man, exp = v.man_exp  # unsigned mantissa
    return Fraction(-man if v < 0 else man) * Fraction(2) ** exp


@pytest.mark.parametrize("name,f,oracle,bound", [
    ("ddsqrt", bt.ddsqrt, "sqrt", 2.0**-104),
    ("qdsqrt", bt.qdsqrt, "sqrt", 2.0**-208),
    ("ddexp", bt.ddexp, "exp", 2.0**-102),
    ("qdexp", bt.qdexp, "exp", 2.0**-206),
    ("ddsin", bt.ddsin, "sin", 2.0**-100),
    ("qdsin", bt.qdsin, "sin", 2.0**-204),
    ("ddlog", bt.ddlog, "log", 2.0**-100),
    ("qdlog", bt.qdlog, "log", 2.0**-204),
])
def test_results_are_close_to_the_exact_function(name, f, oracle, bound):
    """The library results, read exactly, lie within a few units of the
    last place of the true values (mpmath at 500 bits)."""
    need(name)
    mpmath = pytest.importorskip("mpmath")
    cls = DD if name.startswith("dd") else QD
    args = [cls.from_string(t) for t in ("0.1", "2", "0.7", "3.25", "1e-5", "1.5")]
    for a in args:
        r = f(a)
        with mpmath.workprec(500):
            exact = _mp_exact(getattr(mpmath, oracle)(bt.to_mpmath(a)))
        assert _rel_err(r, exact) < bound, f"{name}({bt.to_decimal(a, 20)})"


@pytest.mark.parametrize("name", ["ddadd", "ddsub", "ddmul", "dddiv", "qdadd", "qdsub", "qdmul",
                                  "qddiv"])
def test_arithmetic_broadcasts_like_numpy(name):
    """A number or a row applies to every row, as the full array would."""
    need(name)
    f = getattr(bt, name)
    cls = DD if name.startswith("dd") else QD
    a = cls.from_string(["0.1", "-2.5", "3", "1e-5", "7", "0.3"]).reshape(2, 3)
    row = cls.from_string(["1.1", "-0.7", "3"])
    full = cls.from_components(np.broadcast_to(row.components[:, None, :], (cls.K, 2, 3)))
    assert_bits(f(a, row).components, f(a, full).components, f"{name}(a, row)")
    assert_bits(f(row, a).components, f(full, a).components, f"{name}(row, a)")
    assert_bits(f(a, 2.0).components, f(a, cls(np.full((2, 3), 2.0))).components, name)
    assert f(a, row).shape == (2, 3)
    with pytest.raises(ValueError, match="do not broadcast"):
        f(a, cls([1.0, 2.0]))


def test_sqrt_two_to_the_printed_digits():
    """ddsqrt(2) printed to 32 digits is sqrt(2) correctly rounded to 32
    digits (the decimal module's square root is correctly rounded)."""
    need("ddsqrt")
    want = Context(prec=32, rounding=ROUND_HALF_EVEN).sqrt(Decimal(2))
    assert bt.to_decimal(bt.ddsqrt(2.0), 32) == f"{want}e+00"


# ---- finding the libraries --------------------------------------------------

PKG = Path(bt.__file__).resolve().parent
PROBE = "import binotetra as bt; print(bt.library_path('binofun')); print(bt.unavailable_reason('ddsqrt'))"


def _probe(env, cwd):
    env = {k: v for k, v in os.environ.items() if k != bt.ENV_LIBDIR} | env
    out = subprocess.run([sys.executable, "-c", PROBE], env=env, cwd=cwd, check=True,
                         capture_output=True, text=True).stdout.splitlines()
    return out


def test_libdir_variable_is_the_only_place_searched(tmp_path):
    """With BINOTETRA_LIBDIR set to a folder without the libraries nothing
    else is tried: a test run cannot pick up an installed copy."""
    out = _probe({bt.ENV_LIBDIR: str(tmp_path), "PYTHONPATH": str(PKG.parent)}, tmp_path)
    assert out[0] == "None"
    assert "nothing else searched" in out[1]


def test_libraries_beside_the_package_are_found(tmp_path):
    lib = bt.library_path("binofun")
    if lib is None or not os.path.isabs(lib):
        pytest.skip("libbinofun is not loaded from a file path")
    copy = tmp_path / "binotetra"
    shutil.copytree(PKG, copy, ignore=shutil.ignore_patterns("__pycache__"))
    shutil.copy(lib, copy / "libbinofun.so")
    # Away from the source tree the package reads its own copy of the
    # export table, as setup.py puts it in a built package; without one the
    # import says where it looked.
    with pytest.raises(subprocess.CalledProcessError) as no_table:
        _probe({"PYTHONPATH": str(tmp_path), "PYTHONDONTWRITEBYTECODE": "1"}, tmp_path)
    assert "the export table is neither at" in no_table.value.stderr
    shutil.copy(bt._table.TABLE_FILE, copy / "exports.def")
    out = _probe({"PYTHONPATH": str(tmp_path), "PYTHONDONTWRITEBYTECODE": "1"}, tmp_path)
    assert out[0] == str(copy / "libbinofun.so")
    assert out[1] == "None"

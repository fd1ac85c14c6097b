"""Known answers through the Python functions, bit for bit.

Each case calls a binding the way a Python user would (plain floats,
numpy matrices indexed a[i, j]) and compares the result components with
values worked out independently of the libraries: hex bit patterns, or the
shortest decimal of each binary64 (read back with float()).  The matrix
cases also pin down the layout: the routines store matrices column-major,
the bindings take and give a[i, j].
"""

import math
import struct

import numpy as np
import pytest

import binotetra as bt
from conftest import assert_bits, need

DD, QD = bt.DoubleDouble, bt.QuadDouble


def c(text):
    """One expected component: '0x...' bit pattern, 'nan', or a decimal."""
    if text.startswith("0x"):
        return struct.unpack("<d", struct.pack("<Q", int(text, 16)))[0]
    return float(text)


ANY_ZERO = "0"  # a zero whose sign is not pinned down ("+0" and "-0" are)


def elements(*elems):
    """Expected elements as a (k, count) array of component texts.  An
    element is a tuple of component texts, or one text for the leading
    component with zero lower components (when the tuples give k > 1) or
    alone (when every element is a bare text: only leading components are
    compared)."""
    k = max(len(e) if isinstance(e, tuple) else 1 for e in elems)
    out = np.full((k, len(elems)), ANY_ZERO, dtype=object)
    for j, e in enumerate(elems):
        for i, t in enumerate(e if isinstance(e, tuple) else (e,)):
            out[i, j] = t
    return out


THIRD_QD = ("0.3333333333333333", "1.850371707708594e-17", "1.0271626370065257e-33",
            "5.701898048196684e-50")
EIGHT_THIRDS_QD = ("2.6666666666666665", "1.4802973661668753e-16", "8.217301096052206e-33",
                   "4.561518438557347e-49")
M31 = [[3.0, 1.0], [1.0, 3.0]]
M43 = [[4.0, 3.0], [6.0, 3.0]]

# (export, computation, expected elements).  The computation returns a
# DoubleDouble/QuadDouble, or a 2-d one that is compared in a[i, j] order.
CASES = [
    ("ddsqrt", lambda: bt.ddsqrt(2.0), elements(("0x3FF6A09E667F3BCD", "0xBC9BDD3413B26455"))),
    ("ddsqrt", lambda: bt.ddsqrt(DD([[0.0, 4.0], [-1.0, 2.0]], [[0, 0], [0, 1e-17]])),
     elements(("0", "0"), ("2", "0"), ("nan", "nan"),
              ("1.4142135623730951", "-9.313739922859639e-17"))),
    ("ddexp", lambda: bt.ddexp([0.0, 1.0, 2.0, -1.0, 709.0, -709.0], failure="ignore"),
     elements(("1", "0"), ("2.718281828459045", "1.4456468917292502e-16"),
              ("7.38905609893065", "-1.7971139497839153e-16"),
              ("0.36787944117144233", "-1.2428753672788364e-17"), ("0", "1"), ("0", "0"))),
    ("ddsin", lambda: bt.ddsin([1.0, -2.0, 4.403536344177765e+31, 3.4709783805843574e+272],
                                      failure="ignore"),
     elements(("0.8414709848078965", "1.7768450929355377e-18"),
              ("-0.9092974268256817", "1.4020906557816253e-17"), ("0", "10"), ("0", "10"))),
    ("ddcos", lambda: bt.ddcos([1.0, 10.0]),
     elements(("0.5403023058681398", "-4.760954612604418e-17"),
              ("-0.8390715290764524", "-1.4147119988953418e-17"))),
    ("ddtan", lambda: bt.ddtan([1.0, 0.5]),
     elements(("1.5574077246549023", "-6.186464176037593e-17"),
              ("0.5463024898437905", "2.9096576216837176e-17"))),
    ("ddsum", lambda: bt.ddsum(DD([1.0, -1.0], [1e-30, 0.0])), elements(("1e-30", "0"))),
    ("ddsum", lambda: bt.ddsum(np.zeros(0)), elements(("0", "0"))),
    ("ddip", lambda: bt.ddip([0.1], [10.0]), elements(("1", "5.551115123125783e-17"))),
    ("ddnorm_two", lambda: bt.ddnorm_two([3.0, 4.0]), elements(("5", "0"))),
    # a_hi after the call holds 4, 2, 3, -0.5 column-major: rows (4, 3), (2, -0.5).
    ("ddgauss", lambda: bt.ddgauss([[2.0, 1.0], [4.0, 3.0]], [3.0, 7.0]), elements("1", "1")),
    ("ddgauss", lambda: bt.ddgauss([[2.0, 1.0], [4.0, 3.0]], [3.0, 7.0], full=True)[1],
     elements("4", "3", "2", "-0.5")),
    ("ddgauss", lambda: bt.ddgauss([[2.0, 1.0], [4.0, 3.0]], [3.0, 7.0], full=True)[2],
     elements("7", "-0.5")),
    ("ddgauss", lambda: bt.ddgauss([[3.0]], [1.0]),
     elements(("0.3333333333333333", "1.850371707708594e-17"))),
    ("ddgauss", lambda: bt.ddgauss(M31, [1.0, 0.0], full=True)[1][1, 1],
     elements(("2.6666666666666665", "1.4802973661668753e-16"))),
    ("ddlu", lambda: bt.ddlu(M43)[0], elements("1", "0", "1.5", "1")),
    ("ddlu", lambda: bt.ddlu(M43)[1], elements("4", "3", "0", "-1.5")),
    ("ddlu", lambda: bt.ddlu(DD([[3.0, 0.0], [1.0, 1.0]], [[1e-17, 0.0], [1e-17, 0.0]]))[0][1, 0],
     elements(("0.3333333333333333", "2.0725939299308165e-17"))),
    ("ddinv", lambda: bt.ddinv(M43),
     elements("-0.5", "0.5", "1", ("-0.6666666666666666", "-3.700743415417188e-17"))),
    # A afterwards holds 4, 1.5, 3, -1.5 column-major: rows (4, 3), (1.5, -1.5).
    ("ddinv", lambda: bt.ddinv(M43, full=True)[1], elements("4", "3", "1.5", "-1.5")),
    ("ddinv", lambda: bt.ddinv(M43, full=True)[2], elements("0", "1")),
    ("qdsqrt", lambda: bt.qdsqrt([2.0, 4.0]),
     elements(("1.4142135623730951", "-9.667293313452913e-17", "4.1386753086994136e-33",
               "4.935546991468351e-50"), ("2", "0", "0", "0"))),
    ("qdexp", lambda: bt.qdexp([1.0, 709.0], failure="ignore"),
     elements(("0x4005BF0A8B145769", "0x3CA4D57EE2B1013A", "0xB92618713A31D3E2",
               "0x35CC5A6D2B53C26C"), ("0", "1", "2", "3"))),
    ("qdexp", lambda: bt.qdexp(2.0),
     elements(("7.38905609893065", "-1.7971139497839148e-16", "8.268430555139957e-33",
               "-5.224368093147545e-49"))),
    ("qdpow", lambda: bt.qdpow([2.0, -2.0], 10.0), elements(("1024", "0", "0", "0"),
                                                             ("1024", "0", "0", "0"))),
    ("qdpow", lambda: bt.qdpow(1.1, 3.0),
     elements(("1.3310000000000004", "-8.260059303211162e-17", "7.888609052210125e-34", "0"))),
    ("qdpow", lambda: bt.qdpow([3.0, 2.0], -1.0), elements(THIRD_QD, ("0.5", "0", "0", "0"))),
    ("qdpow", lambda: bt.qdpow([2.0, 0.0], math.nan), elements(("nan",) * 4, ("nan",) * 4)),
    # One exponent per element: each distinct exponent is its own call.
    ("qdpow", lambda: bt.qdpow([2.0, 2.0], [3.0, 5.0]), elements("8", "32")),
    ("qdpow", lambda: bt.qdpow([[2.0, 3.0], [2.0, 0.0]], [[3.0, -1.0], [3.0, math.nan]]),
     elements(("8", "0", "0", "0"), THIRD_QD, ("8", "0", "0", "0"), ("nan",) * 4)),
    ("qdpow", lambda: bt.qdpow([2.0, 2.0, 2.0], np.array([0.0, -0.0, 2.9])),
     elements(("1", "0", "0", "0"), ("1", "0", "0", "0"), ("4", "0", "0", "0"))),
    ("qdsin", lambda: bt.qdsin([0.5, 1e300], failure="ignore"),
     elements(("0.479425538604203", "-5.103969860556013e-18", "3.7134329111577535e-34",
               "-1.3517949849042615e-50"), ("0", "0", "0", "1"))),
    ("qdcos", lambda: bt.qdcos(0.5),
     elements(("0.8775825618903728", "-4.2623149864279997e-17", "-9.919134682117543e-34",
               "2.660491718637012e-50"))),
    ("qdtan", lambda: bt.qdtan(0.5),
     elements(("0.5463024898437905", "2.9096576216837176e-17", "4.140688401908543e-34",
               "-1.1129814473715996e-50"))),
    ("qdsum", lambda: bt.qdsum(QD([1.0, 0.0], [1.0, 0.0], [1.0, 0.0], [1.0, 0.0])),
     elements(("4", "0", "0", "0"))),
    ("qdip", lambda: bt.qdip([0.1], [10.0]), elements(("1", "5.551115123125783e-17", "0", "0"))),
    ("qdnorm_two", lambda: bt.qdnorm_two([3.0, 4.0]), elements(("5", "0", "0", "0"))),
    ("qdgauss", lambda: bt.qdgauss(M31, [1.0, 0.0]), elements("0.375", "-0.125")),
    ("qdgauss", lambda: bt.qdgauss(M31, [1.0, 0.0], full=True)[1][1, 1],
     elements(EIGHT_THIRDS_QD)),
    ("qdgauss", lambda: bt.qdgauss(M31, [1.0, 0.0], full=True)[2][1],
     elements(tuple("-" + t for t in THIRD_QD))),
    ("qdlu", lambda: bt.qdlu(M31)[0][1, 0], elements(THIRD_QD)),
    ("qdlu", lambda: bt.qdlu(M31)[1][1, 1], elements(EIGHT_THIRDS_QD)),
    ("qdinv", lambda: bt.qdinv(M43)[1, 1],
     elements(("-0.6666666666666666", "-3.700743415417188e-17", "-2.0543252740130515e-33",
               "-1.1403796096393367e-49"))),
    ("qdinv", lambda: bt.qdinv(M43, full=True)[2], elements("0", "1")),
]


def _ids():
    seen = {}
    for name, _, _ in CASES:
        seen[name] = seen.get(name, 0) + 1
        yield f"{name}-{seen[name]}"


@pytest.mark.parametrize("name,compute,want", CASES, ids=list(_ids()))
def test_known_answer(name, compute, want):
    need(name)
    got = compute()
    comp = got.components.reshape(got.K, -1)[: want.shape[0]]
    assert comp.shape == want.shape, f"{name}: got shape {comp.shape}, expected {want.shape}"
    nan = want == "nan"
    loose = (want == ANY_ZERO) & (comp == 0.0)
    expected = np.array([[c(t) for t in row] for row in want]).reshape(want.shape)
    assert np.array_equal(np.isnan(comp), nan), f"{name}: NaNs at {np.isnan(comp)}"
    assert_bits(np.where(nan | loose, 0.0, comp), np.where(nan | loose, 0.0, expected), name)


@pytest.mark.parametrize("name,cls", [("ddgauss", DD), ("ddlu", DD), ("ddinv", DD),
                                      ("qdgauss", QD), ("qdlu", QD), ("qdinv", QD)])
@pytest.mark.parametrize("n", [1, 3])
def test_matrix_routines_leave_arguments_alone(name, cls, n):
    """The routines overwrite the matrix and right-hand side they are given;
    the bindings hand them copies, for every order (n = 1 included, where a
    transposed view is already contiguous)."""
    need(name)
    rng = np.random.default_rng(n)
    a = cls(rng.standard_normal((n, n)) + 4 * np.eye(n), rng.standard_normal((n, n)) * 1e-17)
    b = cls(rng.standard_normal(n))
    a0, b0 = a.components.copy(), b.components.copy()
    f = getattr(bt, name)
    f(a, b, full=True) if name.endswith("gauss") else f(a, full=True)
    assert_bits(a.components, a0, "matrix")
    assert_bits(b.components, b0, "right-hand side")


@pytest.mark.parametrize("call,error", [
    (lambda: bt.ddgauss(np.ones((2, 3)), [1.0, 2.0]), ValueError),
    (lambda: bt.ddgauss(np.eye(2), [1.0, 2.0, 3.0]), ValueError),
    (lambda: bt.ddip([1.0, 2.0], [1.0]), ValueError),
    (lambda: bt.ddsqrt(QD(2.0)), TypeError),
    (lambda: bt.qdinv(DD(np.eye(2))), TypeError),
    (lambda: bt.ddsqrt(None), TypeError),
    (lambda: bt.ddsqrt(np.array([4.0 + 1j])), TypeError),
    (lambda: bt.qdexp([1.0, None]), TypeError),
    (lambda: bt.qdpow([2.0, 2.0], [3.0, 5.0, 7.0]), ValueError),
    (lambda: bt.qdpow([2.0, 2.0], [[3.0], [5.0]]), ValueError),
    (lambda: bt.qdpow(2.0, [3.0, 5.0]), ValueError),
    (lambda: bt.qdpow([2.0], None), TypeError),
    (lambda: bt.qdpow([2.0], "3"), TypeError),
])
def test_bad_arguments_are_refused_before_the_call(call, error):
    with pytest.raises(error):
        call()

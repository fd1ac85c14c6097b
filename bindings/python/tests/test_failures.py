"""Failure answers: the fixed answers of ddexp, qdexp and the trigonometric
functions are found (bt.failed), and the setting (bt.errstate, failure=)
warns, raises, leaves them or turns them into NaN; bitetra's forms of the
same functions give values instead."""

import math
import threading
import warnings

import numpy as np
import pytest

import binotetra as bt
from conftest import assert_bits, need

NAN = math.nan
# (export, arguments, which elements hold a failure answer, its bits).  The
# arguments mix failures with ordinary values, NaN and infinite arguments.
CASES = [
    ("ddexp", [1.0, 800.0, 709.0, math.inf, NAN, -800.0], [0, 1, 1, 1, 0, 0],
     ["0x0000000000000000", "0x3FF0000000000000"]),
    ("qdexp", [709.0, 1.0, NAN, math.inf], [1, 0, 0, 1],
     ["0x0000000000000000", "0x3FF0000000000000", "0x4000000000000000", "0x4008000000000000"]),
    ("ddsin", [4.403536344177765e+31, 1.0, NAN], [1, 0, 0],
     ["0x0000000000000000", "0x4024000000000000"]),
    # Beyond the reduction's range (finite, |x| >= 2^106) the quadrant answer.
    ("ddsin", [3.4709783805843574e+272, math.inf, 2.0 ** 106, -1e301, 2.0 ** 106 - 2.0 ** 53],
     [1, 0, 1, 1, 0], ["0x0000000000000000", "0x4024000000000000"]),
    ("ddcos", [4.403536344177765e+31, 2.0], [1, 0], ["0x0000000000000000", "0x4024000000000000"]),
    ("ddtan", [4.403536344177765e+31, 0.5], [1, 0], ["0x0000000000000000", "0x4024000000000000"]),
    ("qdsin", [1e300, 0.5, NAN, 1e302, -(2.0 ** 212)], [1, 0, 0, 1, 1],
     ["0x0000000000000000", "0x0000000000000000", "0x0000000000000000", "0x3FF0000000000000"]),
    ("qdcos", [1e300, 0.5], [1, 0],
     ["0x0000000000000000", "0x0000000000000000", "0x0000000000000000", "0x3FF0000000000000"]),
    ("qdtan", [1e300, 0.5, NAN, math.inf, 1e302], [1, 0, 0, 0, 1], ["nan"] * 4),
]


# bitetra's forms of the same functions at the same arguments: values (or
# +inf, NaN as IEEE 754 gives them), never a failure answer, and no
# failure= keyword.  (export, arguments, the leading words of the results:
# the nearest binary64 of the true value, +inf, NaN.)
IEEE_FORMS = [
    ("ddexpv", [800.0, 709.0, math.inf, -800.0],
     ["0x7FF0000000000000", "0x7FDD422D2BE5DC9B", "0x7FF0000000000000", "0x0000000000000000"]),
    ("qdexpv", [709.0, math.inf], ["0x7FDD422D2BE5DC9B", "0x7FF0000000000000"]),
    ("ddsinv", [4.403536344177765e+31, 2.0 ** 106, -1e301, math.inf],
     ["0x3FA37BF567220E85", "0x3FEED00982553C41", "0x3FC36F4DA8C7E6C8", "nan"]),
    ("ddcosv", [4.403536344177765e+31], ["0xBFEFFA10E95B1B77"]),
    ("ddtanv", [4.403536344177765e+31], ["0xBFA37F9304B904D8"]),
    ("qdsinv", [1e300, 1e302, -(2.0 ** 212)],
     ["0xBFEA2C16B010E385", "0xBFE28BA9C4999F87", "0x3FD6925734934CDE"]),
    ("qdcosv", [1e300], ["0xBFE2699022ADC4C1"]),
    ("qdtanv", [1e300, 1e302], ["0x3FF6BE411F37AC77", "0xBFE6C1CCB8587717"]),
]


def _bits(texts):
    return np.array([NAN if t == "nan" else np.uint64(int(t, 16)).view(np.float64)
                     for t in texts])


@pytest.mark.parametrize("name,args,want,answer", CASES)
def test_failed_finds_exactly_the_failure_answers(name, args, want, answer):
    need(name)
    f = getattr(bt, name)
    r = f(args, failure="ignore")
    want = np.array(want, dtype=bool)
    mask = bt.failed(r, name, args)
    assert mask.tolist() == want.tolist()
    assert bt.failed(r, f, args).tolist() == want.tolist()  # the function itself names it too
    ans = _bits(answer)
    for i in np.nonzero(want)[0]:  # the library's answer is left as it is
        got = r.components[:, i]
        if np.isnan(ans).all():
            assert np.isnan(got).all()
        else:
            assert_bits(got, ans, f"{name}({args[i]!r})")
    # 'nan': the failed elements become NaN in every component, the others stay.
    n = f(args, failure="nan")
    assert np.isnan(n.components[:, want]).all()
    assert_bits(n.components[:, ~want], r.components[:, ~want], name)


@pytest.mark.parametrize("name,args,lead", IEEE_FORMS)
def test_bitetra_forms_give_values_not_failure_answers(name, args, lead):
    need(name)
    assert name not in bt.FAILURE_ANSWERS
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        r = getattr(bt, name)(args)
    assert not bt.failed(r, name, args).any()
    assert_bits(r.components[0], _bits(lead), name)
    with pytest.raises(TypeError):
        getattr(bt, name)(args, failure="ignore")


def test_the_table_step_answer_is_a_failure():
    """(0.0, 20.0): a low word far above its high word takes ddsin's table
    step out of range; ddsinv gives the sine of the exact sum."""
    need("ddsin")
    x = bt.DoubleDouble([1.0, 1.0], [2.0 ** 120, 0.0])
    r = bt.ddsin(x, failure="ignore")
    assert bt.failed(r, "ddsin").tolist() == [True, False]
    assert_bits(r.components[:, 0], _bits(["0x0000000000000000", "0x4034000000000000"]), "ddsin")
    need("ddsinv")
    v = bt.ddsinv(x)
    assert not bt.failed(v, "ddsinv").any()
    assert_bits(v.components[:, 1], r.components[:, 1], "ddsinv(1) keeps ddsin's bits")


def test_the_issue_examples_are_failures():
    """float() of these results looks like a number; failed() says it is not."""
    for name in ("ddexp", "qdexp", "qdsin", "ddsin"):
        need(name)
    assert bt.failed(bt.ddexp(800.0, failure="ignore"), "ddexp")
    assert bt.failed(bt.qdexp(709.0, failure="ignore"), "qdexp")
    assert bt.failed(bt.qdsin(1e300, failure="ignore"), "qdsin")
    x = np.linspace(2.9e16, 3.0e16, 8)
    r = bt.ddsin(x, failure="ignore")
    assert bt.failed(r, "ddsin").sum() == 4
    assert (r.lo[bt.failed(r, "ddsin")] == 10.0).all()


def test_no_failure_answers_for_the_other_exports():
    need("ddsqrt")
    r = bt.ddsqrt([2.0, -1.0, NAN])
    assert not bt.failed(r, "ddsqrt").any()
    with pytest.raises(TypeError, match="pass the argument"):
        bt.failed(bt.QuadDouble(NAN), "qdtan")


def test_default_warns_with_the_function_and_the_count():
    name = "ddexp"
    need(name)
    with pytest.warns(bt.FailureAnswerWarning, match=rf"{name}: 2 of 3 elements") as rec:
        r = getattr(bt, name)([800.0, 1.0, 900.0])
    assert issubclass(rec[0].category, RuntimeWarning)
    assert rec[0].filename == __file__  # points at the caller
    assert_bits(r.components[:, 0], [0.0, 1.0], "the answer is returned")


def test_raise_ignore_and_the_per_call_keyword():
    need("qdexp")
    with bt.errstate(failure="raise"):
        with pytest.raises(bt.FailureAnswerError, match="qdexp: 1 of 2") as e:
            bt.qdexp([709.0, 1.0])
        assert isinstance(e.value, ArithmeticError)
        assert e.value.function == "qdexp" and e.value.count == 1
        assert e.value.mask.tolist() == [True, False]
        with warnings.catch_warnings():
            warnings.simplefilter("error")
            bt.qdexp([709.0, 1.0], failure="ignore")  # the keyword wins
            with bt.errstate(failure="ignore"):
                bt.qdexp(709.0)
        assert bt.geterrstate() == {"failure": "raise"}
    assert bt.geterrstate() == {"failure": "warn"}
    with pytest.raises(ValueError, match="failure must be one of"):
        bt.errstate(failure="loud")
    with pytest.raises(ValueError):
        bt.ddexp(1.0, failure="print")


def test_the_setting_is_per_thread():
    need("ddexp")
    seen = {}

    def other():
        seen["mode"] = bt.geterrstate()["failure"]
        try:
            bt.ddexp(800.0, failure="raise")
        except bt.FailureAnswerError:
            seen["raised"] = True

    with bt.errstate(failure="nan"):
        t = threading.Thread(target=other)
        t.start()
        t.join()
        assert np.isnan(bt.ddexp(800.0).components).all()
    assert seen == {"mode": "warn", "raised": True}

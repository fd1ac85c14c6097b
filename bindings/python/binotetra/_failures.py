"""Failure answers: the fixed results some exports give instead of a value.

The libraries report no errors: where exp overflows, or the argument
reduction of a trigonometric function leaves its range, they return a fixed
answer that is not a value of the function (see docs/binofun.md and
docs/tetrafun.md).  These answers look like ordinary numbers
(float(ddexp(800.0)) is 1.0), so the package looks for them after every call
of the exports that give them and, by default, warns:

=========================  ===========================================
export                     failure answer
=========================  ===========================================
ddexp                      (0.0, 1.0): a_hi >= 709 or +inf (overflow)
ddsin, ddcos, ddtan        (0.0, 10.0): the quadrant left its range;
                           (0.0, 20.0): the table step left its range
qdexp                      (0, 1, 2, 3): a0 >= 709 or +inf (overflow)
qdsin, qdcos               (0, 0, 0, 1.0): the reduction left its range
qdtan                      NaN in all four components from an argument
                           whose components are all finite (the marker
                           divided by itself)
=========================  ===========================================

bitetra's forms ddexpv, ..., qdtanv (which the native functions call) are
IEEE-grade and give no failure answers, so they are not checked.  None of
these answers is a value the functions can give otherwise (a zero
leading component with a nonzero lower one is not a normalised number, and
qdtan of a finite argument is otherwise finite), so the test is exact.  A
NaN result of a NaN (or infinite) argument is not a failure answer.

What happens is set per thread with :class:`errstate` (like numpy.errstate)
or per call with the keyword ``failure=``: ``'warn'`` (the default: a
:class:`FailureAnswerWarning`, a RuntimeWarning, naming the function and the
count), ``'raise'`` (:class:`FailureAnswerError`, an ArithmeticError),
``'ignore'`` (the answers are returned as the library gave them), ``'nan'``
(the failed elements become NaN in every component, quietly).
"""

import contextlib
import math
import os
import sys
import threading
import warnings

import numpy as np

from . import _table

_NAN2, _NAN4 = (math.nan,) * 2, (math.nan,) * 4

# The failure answers of the value kernels that have them: kernel ->
# ((answer components, meaning), ...).  An answer of NaNs counts only where
# the argument is finite.
KERNEL_ANSWERS = {
    "dd_exp": (((0.0, 1.0), "overflow answer"),),
    **{f: (((0.0, 10.0), "argument reduction failed: quadrant out of range"),
           ((0.0, 20.0), "argument reduction failed: table step out of range"))
       for f in ("dd_sin", "dd_cos", "dd_tan")},
    "qd_exp": (((0.0, 1.0, 2.0, 3.0), "overflow answer"),),
    **{f: (((0.0, 0.0, 0.0, 1.0), "argument reduction out of range"),)
       for f in ("qd_sin", "qd_cos")},
    "qd_tan": ((_NAN4, "argument reduction out of range (NaN of a finite argument)"),),
}
# export -> its answers: every export of the table generated from one of
# these kernels gives them (bitetra's IEEE-grade kernels ieee_dd_exp ...
# have none).
FAILURE_ANSWERS = {e.name: KERNEL_ANSWERS[e.kernel] for e in _table.EXPORTS.values()
                   if e.kernel in KERNEL_ANSWERS}

MODES = ("warn", "raise", "ignore", "nan")


class FailureAnswerWarning(RuntimeWarning):
    """Some elements of a result hold a failure answer."""


class FailureAnswerError(ArithmeticError):
    """Some elements of a result hold a failure answer (failure='raise').
    ``function``, ``count`` and ``mask`` (a boolean array of the result's
    shape) say which."""

    def __init__(self, message, function, count, mask):
        super().__init__(message)
        self.function, self.count, self.mask = function, count, mask


FailureAnswerWarning.__module__ = FailureAnswerError.__module__ = "binotetra"  # as users name them


def _name(function):
    return function if isinstance(function, str) else getattr(function, "__name__", function)


def failed(result, function, argument=None):
    """Boolean array of the shape of ``result``: True where the element is
    a failure answer of ``function`` (an export name or function, e.g.
    'ddexp' or bt.ddexp).  ``argument`` (what the function was given) is
    needed for qdtan and qdtanv only, whose failure answer is NaN, as a NaN
    argument's result is too.  Exports without failure answers give all False."""
    name = _name(function)
    answers = FAILURE_ANSWERS.get(name, ())
    comp = result.components
    mask = np.zeros(comp.shape[1:], dtype=bool)
    for answer, _ in answers:
        if len(answer) != comp.shape[0]:
            raise TypeError(f"{name} gives {len(answer)} components, the result has "
                            f"{comp.shape[0]}")
        if all(math.isnan(a) for a in answer):
            if argument is None:
                raise TypeError(f"{name}: its failure answer is NaN, which a NaN argument "
                                f"gives too; pass the argument: failed(r, '{name}', x)")
            arg = np.asarray(getattr(argument, "components", argument), dtype=np.float64)
            finite = np.isfinite(arg).all(axis=0) if arg.ndim == comp.ndim else np.isfinite(arg)
            mask |= np.isnan(comp).all(axis=0) & finite
        else:
            hit = np.ones(comp.shape[1:], dtype=bool)
            for c, a in zip(comp, answer):
                hit &= c == a
            mask |= hit
    return mask


_state = threading.local()


def geterrstate():
    """The current thread's setting, {'failure': mode}."""
    return {"failure": getattr(_state, "failure", "warn")}


def _check(mode):
    if mode not in MODES:
        raise ValueError(f"failure must be one of {', '.join(map(repr, MODES))}, not {mode!r}")
    return mode


def seterrstate(failure):
    """Set the current thread's setting; returns the previous one (a dict,
    which seterrstate(**old) restores)."""
    old = geterrstate()
    _state.failure = _check(failure)
    return old


class errstate(contextlib.ContextDecorator):
    """Context manager (and decorator) setting what a failure answer does in
    the current thread, for the duration of the block:

        with bt.errstate(failure='raise'):
            bt.ddexp(x)   # FailureAnswerError if an element overflows

    Every thread starts with 'warn'; the setting does not travel to other
    threads or processes (Dask workers: pass failure= to the calls)."""

    def __init__(self, *, failure):
        self.failure = _check(failure)
        self._old = []

    def __enter__(self):
        self._old.append(seterrstate(self.failure))
        return self

    def __exit__(self, *exc):
        seterrstate(**self._old.pop())
        return False


def handle(function, result, argument, failure=None):
    """Apply the setting (``failure``, or the thread's) to a result of
    ``function``: warn, raise, leave or turn into NaN its failure answers.
    Returns the result (changed in place for 'nan')."""
    mode = geterrstate()["failure"] if failure is None else _check(failure)
    if mode == "ignore":
        return result
    mask = failed(result, function, argument)
    count = int(mask.sum())
    if count == 0:
        return result
    if mode == "nan":
        result.components[...] = np.where(mask, math.nan, result.components)
        return result
    meaning = "; ".join(f"{tuple(a)} {m}" for a, m in FAILURE_ANSWERS[function]
                        if _present(result, a, mask))
    message = (f"{function}: {count} of {mask.size} element{'s' if mask.size != 1 else ''} "
               f"hold{'s' if count == 1 else ''} a failure answer ({meaning}), not a value; "
               "see binotetra.failed() and binotetra.errstate()")
    if mode == "raise":
        raise FailureAnswerError(message, function, count, mask)
    warnings.warn(message, FailureAnswerWarning, stacklevel=_caller_level())
    return result


def _caller_level():
    """The stacklevel of warnings.warn, called from handle, that names the
    first frame outside this package: the user's call of ddexp, bt.exp,
    np.exp(x) and so on, however many of the package's functions lie
    between."""
    here = os.path.dirname(os.path.abspath(__file__))
    frame, level = sys._getframe(2), 2  # 1 is handle itself
    while frame is not None and os.path.dirname(os.path.abspath(frame.f_code.co_filename)) == here:
        frame, level = frame.f_back, level + 1
    return level


def _present(result, answer, mask):
    """Whether some failed element of ``result`` holds ``answer``."""
    comp = result.components[:, mask]
    if all(math.isnan(a) for a in answer):
        return bool(np.isnan(comp).all(axis=0).any())
    return bool(np.all(comp == np.array(answer)[:, None], axis=0).any())

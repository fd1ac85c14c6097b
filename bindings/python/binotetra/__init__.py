"""binotetra: double-double and quad-double arithmetic from Python.

DoubleDouble and QuadDouble arrays behave as numbers: the operators, the
comparisons (by exact value), sqrt, exp, log, sin, cos, tan (``bt.exp`` and
numpy's ufuncs) and the text conversions call the libraries' exports on
whole arrays, so every result is the exports' bits.

    >>> import binotetra as bt
    >>> x = bt.DoubleDouble(2.0)
    >>> r = bt.sqrt(x)
    >>> print(r, r * r == 2)
    1.41421356237309504880168872420971e+00 True
    >>> float(r.hi), float(r.lo)
    (1.4142135623730951, -9.667293313452912e-17)
    >>> bt.to_decimal(r, 32)
    '1.4142135623730950488016887242097e+00'

Below them every export of the shared libraries (binofun, binolin,
tetrafun, tetralin, bitetra: those of the export table exports/exports.def,
which the package reads when it loads) is a numpy-friendly function on
component arrays (``bt.ddsqrt``, ``bt.qdexpv`` ...), called through ctypes;
see the ``_library`` module for where the libraries are looked for
(``BINOTETRA_LIBDIR`` first).  Conversions to and from decimal strings,
fractions and mpmath numbers are exact.

The fixed failure answers of ddexp, qdexp and the trigonometric functions
of binofun and tetrafun (overflow, failed argument reduction) are not
values: by default a call that returns one warns (see ``errstate``,
``failed`` and the ``failure=`` keyword).  bitetra's forms (ddexpv ...
qdtanv, ddsqrtv, the arithmetic), which the operators and the functions
``bt.exp`` ... and numpy's ufuncs call, never give one: they give the value,
or +-inf, NaN and signed zeros as IEEE 754 gives them.

See docs/hosts/python.md for the whole interface.
"""

from . import _functions, _native
from ._functions import EXPORTS
from ._failures import (FAILURE_ANSWERS, FailureAnswerError, FailureAnswerWarning, errstate,
                        failed, geterrstate, seterrstate)
from ._library import (ENV_LIBDIR, LibraryNotFound, available, library_path,
                       unavailable_reason)
from ._values import (DoubleDouble, QuadDouble, decimal_string, from_fraction, from_mpmath,
                      from_string, nearest_double, to_decimal, to_fraction, to_mpmath)


def _version():
    """The project version: recorded when the package was built, or read
    from the CMakeLists.txt of the source tree the package sits in."""
    try:
        from ._build_info import VERSION
        return VERSION
    except ImportError:
        pass
    import re
    from pathlib import Path
    cmake = Path(__file__).resolve().parents[3] / "CMakeLists.txt"
    try:
        m = re.search(r"project\s*\(\s*binotetra\b[^)]*?\bVERSION\s+([0-9][0-9.]*)",
                      cmake.read_text(), re.S)
    except OSError:
        m = None
    return m.group(1) if m else "unknown"


__version__ = _version()

# One function for every export of the export table (bt.ddsqrt ...), and
# the native functions of the kernels of its generated exports (bt.sqrt,
# bt.exp ...): made from the table when the package loads.
globals().update(_functions.FUNCTIONS)
globals().update({name: f for name, f in _native.FUNCTIONS.items() if name not in globals()})
NATIVE = tuple(name for name in _native.FUNCTIONS if globals()[name] is _native.FUNCTIONS[name])
# The natives made of several exports or named otherwise: bt.mod,
# bt.floor_divide, bt.divmod (Python's %, // and divmod), bt.gamma (tgamma).
globals().update({name: f for name, f in _native.EXTRA.items() if name not in globals()})

# Linear algebra (bitetralin): bt.linalg, the products @, np.dot and
# np.matmul of the classes, and the thread setting of the library.
from . import linalg
from .linalg import get_threads, set_threads, threads

__all__ = ["linalg", "get_threads", "set_threads", "threads", "__version__", "DoubleDouble", "QuadDouble", "EXPORTS", "ENV_LIBDIR", "LibraryNotFound",
           "available", "unavailable_reason", "library_path", "from_string", "from_fraction",
           "from_mpmath", "to_decimal", "to_fraction", "to_mpmath", "decimal_string",
           "nearest_double", "FAILURE_ANSWERS", "FailureAnswerError", "FailureAnswerWarning",
           "errstate", "failed", "geterrstate", "seterrstate", "NATIVE", *NATIVE, *_native.EXTRA,
           *EXPORTS]

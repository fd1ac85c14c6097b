"""One number to and from decimal text through the string exports of bitetra.

``ddtostr``/``qdtostr`` write the exact value of a number, rounded once to
a digit count (or the shortest text that reads back to the same words), in
a buffer whose size the caller gives; ``ddfromstr``/``qdfromstr`` read one
number, each word the binary64 nearest to what the words before it leave.
These helpers make one call per number; the buffer is sized from the digit
count, and when the text needs more the export says how much (its status),
so a second call with a buffer of that size is all it takes.
"""

import ctypes

import numpy as np

from . import _library, _table

MAX_DIGITS = 1100  # the most digits the printer writes (enough for any exact value)
# The printer and the parser of each number type: the exports of the
# shapes tostr and fromstr of the table, by number of components.
_TOSTR = {e.k: e.name for e in _table.EXPORTS.values() if e.shape == "tostr"}
_FROMSTR = {e.k: e.name for e in _table.EXPORTS.values() if e.shape == "fromstr"}
_available = {}


def available(k):
    """Whether the string exports of the format with k words can be called."""
    ok = _available.get(k)
    if ok is None:
        ok = _available[k] = (k in _TOSTR and k in _FROMSTR and _library.available(_TOSTR[k])
                              and _library.available(_FROMSTR[k]))
    return ok


def _cell(v=0):
    return ctypes.c_int32(v)


def _words(words, k):
    """k one-element contiguous float64 arrays holding the words."""
    w = np.ascontiguousarray(words, dtype=np.float64).reshape(k, 1)
    return [w[i] for i in range(k)]


def tostr(words, digits, size=None, export=None):
    """(text, status) of the export for the number with the given k words.

    ``size`` None: the text in full, from a buffer sized for ``digits``
    digits and, when the export reports that the text needs more (status
    > 0), a second call with a buffer of that size; status is then 0, or -1
    for a digit count out of range (the text is empty).  ``size`` given: one
    call with a buffer of that many bytes (0: no buffer, the size query),
    returning what the export wrote and its status as they are.  ``export``
    names the printer (by default the one of k words)."""
    k = len(words)
    f = _library.function(export or _TOSTR[k])
    inp = _words(words, k)
    d = _cell(digits)
    status = _cell(-2)

    def call(n):
        buf = ctypes.create_string_buffer(n) if n > 0 else None
        f(buf, ctypes.byref(status), ctypes.byref(_cell(n)), *inp, ctypes.byref(d))
        return b"" if buf is None else buf.value

    if size is not None:
        text = call(size)
        return text.decode("ascii"), status.value
    text = call(digits + 12 if 0 < digits <= MAX_DIGITS else (48 if k == 2 else 84))
    if status.value > 0:
        text = call(status.value)
    return text.decode("ascii"), status.value


def encode(text):
    """The bytes handed to the parser, or None for text that cannot reach
    it whole (a NUL inside, or characters outside ASCII, which the grammar
    has none of)."""
    try:
        b = str(text).encode("ascii")
    except UnicodeEncodeError:
        return None
    return None if b"\0" in b else b


def fromstr(data, k, export=None):
    """(words, status): the export's k words (a float64 array) and status
    for the ASCII bytes ``data``; ``export`` names the parser (by default
    the one of k words)."""
    f = _library.function(export or _FROMSTR[k])
    out = np.empty((k, 1), dtype=np.float64)
    status = _cell(-2)
    f(*(out[i] for i in range(k)), ctypes.byref(status), data)
    return out[:, 0], status.value

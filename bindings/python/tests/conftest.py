"""Shared helpers of the binotetra Python tests.

The tests use the libraries that BINOTETRA_LIBDIR points at (CTest sets it
to the build tree).  BINOTETRA_REFERENCE names the reference_cases program
of the same build, whose listing the bindings are compared with.
"""

import os
import re
import subprocess
from pathlib import Path

import numpy as np
import pytest

import binotetra as bt

ROOT = Path(__file__).resolve().parents[3]  # the top of the source tree


# The call shapes of the export table whose calls the listing comparison
# (test_reference.py) knows how to make through the package's functions
# (dual through the call by the kinds of its parameters, as the package
# binds it).  An export of another shape (bound by kinds too, see
# _functions.by_kinds) is compared with the listing by a test of its own;
# the listing comparison leaves it out, by its shape.
LISTED_SHAPES = ("elementwise", "binary", "dual", "power", "scalar", "sum", "ip", "norm", "gauss",
                 "lu", "inv", "tostr", "fromstr")
TABLE = ROOT / "exports" / "exports.def"


def table_exports():
    """export -> (library, shape, parameter text, K) of every export of the
    table, in order, whatever its shape."""
    exports = {}
    for line in TABLE.read_text().splitlines():
        m = re.fullmatch(r"BT_EXPORT\((\w+), (\w+), (\w+), (\d+), (BT_\w+(?:\(\w+\))?), \((.*)\)\)", line)
        if m:
            exports[m.group(2)] = (m.group(1), m.group(3), m.group(6), int(m.group(4)))
    return exports


def unbound_exports():
    """The exports of the table whose shape the listing comparison does not
    call."""
    return {n for n, (_, shape, _, _) in table_exports().items() if shape not in LISTED_SHAPES}


def need(export):
    """Skip the calling test, with the reason, when the export is missing."""
    reason = bt.unavailable_reason(export)
    if reason is not None:
        pytest.skip(reason)


def hexbits(a):
    return " ".join(f"{int(u):016x}" for u in np.asarray(a, dtype=np.float64).reshape(-1).view(np.uint64))


def _words(a):
    """The bit patterns of a, every NaN as 0x7ff8000000000000: the sign and
    payload of a NaN are not defined (an array form and its scalar export,
    or two instruction sets, may give different ones), every other word is."""
    u = a.view(np.uint64).copy()
    u[np.isnan(a)] = np.uint64(0x7FF8000000000000)
    return u


def assert_bits(got, want, what=""):
    """got and want (float64 arrays) hold the same bit patterns, any NaN
    matching any NaN."""
    got = np.asarray(got, dtype=np.float64)
    want = np.asarray(want, dtype=np.float64)
    assert got.shape == want.shape, f"{what}: shape {got.shape}, expected {want.shape}"
    assert np.array_equal(_words(got), _words(want)), (
        f"{what}:\n  got      {hexbits(got)}\n  expected {hexbits(want)}")


def _parse_listing(text):
    """Records of the reference listing: (name, inputs, outputs) with each
    array as a 2-d float64 array (the listing is column-major), or
    (name, None, reason) for an export the library lacks.  A string record
    gives its "digits", "size", "status" and "text" lines too: inputs and
    outputs are then dicts, {"in": [...], "digits": D, "size": S} and
    {"status": S, "text": T} for a print, {"text": T} and {"out": [...],
    "status": S} for a parse."""
    records, cur = [], None
    for line in text.splitlines():
        if line.startswith('text "') and line.endswith('"'):  # blanks inside are kept
            tok = ["text", line[len('text "'):-1]]
        else:
            tok = line.split()
        if not tok:
            continue
        if tok[0] == "case":
            cur = (tok[1], [], [], {})
        elif tok[0] in ("in", "out"):
            rows, cols = int(tok[1]), int(tok[2])
            vals = np.array([int(t, 16) for t in tok[3:]], dtype=np.uint64).view(np.float64)
            assert vals.size == rows * cols, line
            cur[1 if tok[0] == "in" else 2].append(vals.reshape(cols, rows).T.copy())
        elif tok[0] in ("digits", "size", "status"):
            cur[3][tok[0]] = int(tok[1])
        elif tok[0] == "text":
            cur[3]["text"] = tok[1]
        elif tok[0] == "end":
            name, ins, outs, extra = cur
            if extra and name.endswith("tostr"):
                records.append((name, {"in": ins, "digits": extra["digits"], "size": extra["size"]},
                                {"status": extra["status"], "text": extra["text"]}))
            elif extra:
                records.append((name, {"text": extra["text"]},
                                {"out": outs, "status": extra["status"]}))
            else:
                records.append((name, ins, outs))
            cur = None
        elif tok[0] == "skip":
            records.append((tok[1], None, " ".join(tok[1:])))
        else:
            raise ValueError(f"bad listing line: {line}")
    return records


_listing = None


def reference_listing():
    """The parsed listing of BINOTETRA_REFERENCE, or None when not given."""
    global _listing
    if _listing is None:
        prog = os.environ.get("BINOTETRA_REFERENCE")
        if not prog:
            return None
        out = subprocess.run([prog], check=True, capture_output=True, text=True).stdout
        _listing = _parse_listing(out)
    return _listing


def pytest_configure(config):
    # A failure answer nobody asked for is an error in these tests: the
    # cases that expect one say failure="ignore" or catch the warning.
    config.addinivalue_line("filterwarnings", "error::binotetra.FailureAnswerWarning")

"""The package against the export table exports/exports.def: the table as
the package parses it (read here again, independently), the exports the
built libraries have, and the one function per export of the package; the
native functions and operators taken from the table's kernels; the ctypes
signature of every parameter kind, on a made-up line using each kind; and a
package given a table with exports added binds them with no file of its
own changed."""

import ctypes
import inspect
import os
import re
import shutil
import subprocess
import sys

import numpy as np
import pytest

import binotetra as bt
from binotetra import _functions, _library, _native, _table

from conftest import ROOT, TABLE

KINDS = r"BT_(OUT|IN|IO|SIZE|TEXT|CTEXT|STATUS|SCALAR|OPTION|LD|PIVOTS|CPIVOTS|INFO)\((\w+)\)"


def _read(text):
    """(libraries, exports) of a table text: the library names in order, and
    export -> (library, shape, K, kernel, [(kind, name), ...]) in order."""
    libraries, exports = [], {}
    for line in text.splitlines():
        m = re.fullmatch(r'BT_LIBRARY\((\w+), ([024]), "[^"]*"\)', line)
        if m:
            libraries.append(m.group(1))
            continue
        m = re.fullmatch(r"BT_EXPORT\((\w+), (\w+), (\w+), (\d+), "
                         r"(?:BT_HAND|BT_(?:LANES|VALUE)\((\w+)\)), \((.*)\)\)", line)
        if m:
            params = [(kind.lower(), name) for kind, name in re.findall(KINDS, m.group(6))]
            assert len(params) == m.group(6).count("BT_"), line
            exports[m.group(2)] = (m.group(1), m.group(3), int(m.group(4)), m.group(5), params)
        else:
            assert not line.startswith("BT_"), f"cannot read the table line {line!r}"
    assert libraries and exports, "the table lists nothing"
    return libraries, exports


def test_the_package_reads_the_table_of_its_source_tree():
    assert _table.TABLE_FILE.resolve() == TABLE.resolve()
    libraries, exports = _read(TABLE.read_text())
    assert list(_table.LIBRARIES) == libraries == list(_library.LIBRARIES)
    assert list(_table.EXPORTS) == list(exports), "exports or their order differ"
    for name, (library, shape, k, kernel, params) in exports.items():
        e = _table.EXPORTS[name]
        assert (e.library, e.shape, e.k, e.kernel) == (library, shape, k, kernel), name
        assert _library.parameters(name) == params, name


def test_every_export_is_in_its_library():
    """Each export of the table can be called from the library the table
    names (the symbol is there), and the ctypes function has one argument
    type per parameter of the table."""
    missing = []
    for name, e in _table.EXPORTS.items():
        if not bt.available(name):  # the build lacks it: skipped, as the other tests do
            missing.append(bt.unavailable_reason(name))
            continue
        assert hasattr(_library.load(e.library), name), f"{name} is not in lib{e.library}"
        assert len(_library.function(name).argtypes) == len(e.parameters), name
    if missing:
        pytest.skip("; ".join(missing))


def test_one_function_per_export():
    _, exports = _read(TABLE.read_text())
    public = sorted(n for n, f in vars(_functions).items()
                    if inspect.isfunction(f) and not n.startswith("_")
                    and f.__module__ == _functions.__name__ and n != "by_kinds")
    assert public == sorted(exports)
    assert list(bt.EXPORTS) == list(exports)
    assert all(getattr(bt, n) is _functions.FUNCTIONS[n] and n in bt.__all__ for n in exports)


def _plain(kernel):
    """A kernel's name without the IEEE-grade mark: dd_add of ieee_dd_add."""
    return kernel[len("ieee_"):] if kernel.startswith("ieee_") else kernel


def test_native_functions_and_operators_come_from_the_kernels():
    """exp of a DoubleDouble is the element-wise export of dd_exp (ddexpv),
    not the scalar one (ddexp); sqrt the one of bitetra's IEEE-grade
    ieee_dd_sqrt (ddsqrtv), which comes before dd_sqrt (ddsqrt); + - * / the
    binary exports of dd_add ... qd_div (ieee_dd_add ... first)."""
    _, exports = _read(TABLE.read_text())
    want = {}
    for ieee in (True, False):
        for shape in ("elementwise", "scalar"):
            for name, (_, s, k, kernel, _) in exports.items():
                if (s == shape and kernel and kernel.startswith("ieee_") == ieee
                        and _plain(kernel).startswith(("dd_", "qd_"))):
                    want.setdefault(_plain(kernel), name)
    assert want["dd_exp"] == "ddexpv" and want["qd_sin"] == "qdsinv"
    assert want["dd_sqrt"] == "ddsqrtv"
    # A binary kernel other than the four operators has a native function
    # of two operands.
    binary = {}
    for name, (_, s, k, kernel, _) in exports.items():
        if s == "binary" and _plain(kernel)[3:] not in ("add", "sub", "mul", "div"):
            binary.setdefault(_plain(kernel), name)
    assert set(bt.NATIVE) == {kernel[3:] for kernel in (*want, *binary)}
    y = bt.QuadDouble([0.25, -3.0]) / 7
    for kernel, name in binary.items():
        assert name in getattr(bt, kernel[3:]).__doc__, (kernel, name)
        if kernel.startswith("qd_"):
            np.testing.assert_array_equal(getattr(bt, kernel[3:])(bt.QuadDouble([0.5, 2.0]) / 3,
                                                                  y).bits(),
                                          getattr(bt, name)(bt.QuadDouble([0.5, 2.0]) / 3,
                                                            y).bits(), kernel)
    for kernel, name in want.items():
        f = getattr(bt, kernel[3:])
        if isinstance(getattr(np, kernel[3:], None), np.ufunc):
            assert f in _native._UFUNCS.values()
        assert name in f.__doc__, (kernel, f.__doc__)
    x = bt.QuadDouble([0.5, 2.0]) / 3
    for kernel, name in want.items():
        if kernel.startswith("qd_"):
            fail = {"failure": "ignore"} if name in bt.FAILURE_ANSWERS else {}
            np.testing.assert_array_equal(getattr(bt, kernel[3:])(x, **fail).bits(),
                                          getattr(bt, name)(x, **fail).bits(), kernel)
    ops = {"add": "__add__", "sub": "__sub__", "mul": "__mul__", "div": "__truediv__"}
    for name, (_, shape, k, kernel, _) in exports.items():
        if shape == "binary" and _plain(kernel)[3:] in ops:
            op = _plain(kernel)[3:]
            cls = bt.DoubleDouble if k == 2 else bt.QuadDouble
            assert _native._ARITH[cls][op] is getattr(bt, name)
            a, b = cls([1.0, 3.0]) / 7, cls([2.0, -5.0]) / 3
            np.testing.assert_array_equal(getattr(a, ops[op])(b).bits(),
                                          getattr(bt, name)(a, b).bits(), name)


# A line of the table using every parameter kind of the linear-algebra
# routines, with the others beside them; no library has such an export.
MADE_UP = ("BT_EXPORT(binolin, ddzzmade, made_up, 2, BT_HAND, (BT_OPTION(trans), BT_SIZE(n), "
           "BT_SCALAR(alpha), BT_IN(a_hi), BT_IN(a_lo), BT_LD(lda), BT_IO(c_hi), BT_IO(c_lo), "
           "BT_CPIVOTS(jpvt), BT_PIVOTS(ipiv), BT_OUT(w_hi), BT_OUT(w_lo), BT_STATUS(status), "
           "BT_INFO(info)))")


def test_every_kind_has_its_ctypes_type():
    e = _table.parse_export(MADE_UP)
    assert [p.kind for p in e.parameters] == ["option", "size", "scalar", "in", "in", "ld", "io",
                                              "io", "cpivots", "pivots", "out", "out", "status",
                                              "info"]
    types = _library.argtypes(e)
    cell = ctypes.POINTER(ctypes.c_int32)
    for i in (0, 1, 5, 12, 13):
        assert types[i] is cell, e.parameters[i]
    scalar = types[2]
    assert scalar._dtype_ == np.float64 and scalar._shape_ == (2,), "a scalar is K words"
    assert _library.argtype("scalar", 4)._shape_ == (4,)
    for i, dtype, writeable in ((3, np.float64, False), (6, np.float64, True),
                                (8, np.int32, False), (9, np.int32, True),
                                (10, np.float64, True)):
        t = types[i]
        t.from_param(np.zeros(3, dtype=dtype))
        with pytest.raises(TypeError):  # the other element type
            t.from_param(np.zeros(3, dtype=np.float64 if dtype == np.int32 else np.int32))
        read_only = np.zeros(3, dtype=dtype)
        read_only.flags.writeable = False
        if writeable:
            with pytest.raises(TypeError):
                t.from_param(read_only)
        else:
            t.from_param(read_only)
    with pytest.raises(TypeError):  # a scalar of another number of words is refused
        scalar.from_param(np.zeros(4))
    with pytest.raises(_table.TableError):
        _table.parse_export(MADE_UP.replace("BT_LD(lda)", "BT_LEADING(lda)"))


def test_a_call_by_kinds():
    """The function of an export of a shape without a function of its own,
    called on a stand-in export (a ctypes callback with the export's
    argument types): every argument reaches it as its kind says, matrices
    column-major, and what it writes comes back, the arguments unchanged."""
    e = _table.parse_export(MADE_UP)
    seen = {}

    def export(trans, n, alpha, a_hi, a_lo, lda, c_hi, c_lo, jpvt, ipiv, w_hi, w_lo, status,
               info):
        i32 = ctypes.POINTER(ctypes.c_int32)
        f64 = ctypes.POINTER(ctypes.c_double)
        cells = [ctypes.cast(p, i32)[0] for p in (trans, n, lda)]
        seen.update(cells=cells, alpha=[ctypes.cast(alpha, f64)[i] for i in range(2)],
                    a=[ctypes.cast(a_hi, f64)[i] for i in range(6)],
                    jpvt=[ctypes.cast(jpvt, i32)[i] for i in range(3)])
        c = ctypes.cast(c_hi, f64)
        for i in range(4):
            c[i] = c[i] * 2
        for i in range(3):
            ctypes.cast(ipiv, i32)[i] = 10 + i
        ctypes.cast(w_lo, f64)[1] = -1.5
        ctypes.cast(status, i32)[0] = 7
        ctypes.cast(info, i32)[0] = -3
        return 0

    proto = ctypes.CFUNCTYPE(ctypes.c_int32, *[ctypes.c_void_p] * len(e.parameters))
    keep = proto(export)
    stand_in = ctypes.cast(keep, proto)
    stand_in.argtypes = _library.argtypes(e)
    f = _functions.by_kinds(e, function=lambda name: stand_in)
    assert list(inspect.signature(f).parameters) == [
        "trans", "n", "alpha", "a_hi", "a_lo", "lda", "c_hi", "c_lo", "jpvt", "ipiv", "w_hi",
        "w_lo"]
    a = np.arange(6.0).reshape(2, 3)  # a[i, j], passed column-major
    c = np.array([[1.0, 2.0], [3.0, 4.0]])
    r = f(1, 2, bt.DoubleDouble(0.5, 2.0**-60), a, 0.0 * a, 2, c, np.zeros((2, 2)),
          [3, 1, 2], 3, np.zeros((1, 2)), w_lo=2)
    assert seen["cells"] == [1, 2, 2]
    assert seen["alpha"] == [0.5, 2.0**-60]
    assert seen["a"] == [0.0, 3.0, 1.0, 4.0, 2.0, 5.0]
    assert seen["jpvt"] == [3, 1, 2]
    assert r._fields == ("c_hi", "c_lo", "ipiv", "w_hi", "w_lo", "status", "info")
    np.testing.assert_array_equal(r.c_hi, 2 * c)
    np.testing.assert_array_equal(c, [[1.0, 2.0], [3.0, 4.0]])
    assert r.ipiv.dtype == np.int32 and r.ipiv.tolist() == [10, 11, 12]
    assert r.w_hi.shape == (1, 2) and r.w_lo.tolist() == [0.0, -1.5]
    assert (r.status, r.info) == (7, -3)
    with pytest.raises(ValueError):  # three words for a double-double scalar
        f(1, 2, [1.0, 2.0, 3.0], a, a, 2, c, c, [1], 1, 1, 1)
    with pytest.raises(TypeError):  # a cell must be an integer
        f(1.5, 2, 0.5, a, a, 2, c, c, [1], 1, 1, 1)


def test_exports_added_to_the_table_are_bound(tmp_path):
    """The package, given a table with a regular element-wise export of each
    number type, a binary one and a made-up linear-algebra routine added,
    has a function for each, a native function for the new kernels (and
    numpy's ufunc of that name calls it), and the function reports that the
    library lacks the export: no file of the package changed."""
    package = tmp_path / "binotetra"
    shutil.copytree(ROOT / "bindings" / "python" / "binotetra", package,
                    ignore=shutil.ignore_patterns("__pycache__", "exports.def"))
    added = [
        "BT_EXPORT(bitetra, dddeg2radv, elementwise, 2, BT_LANES(dd_deg2rad), (BT_OUT(r_hi), "
        "BT_OUT(r_lo), BT_IN(a_hi), BT_IN(a_lo), BT_SIZE(m), BT_SIZE(n)))",
        "BT_EXPORT(bitetra, qddeg2radv, elementwise, 4, BT_LANES(qd_deg2rad), (BT_OUT(c0), BT_OUT(c1), "
        "BT_OUT(c2), BT_OUT(c3), BT_IN(a0), BT_IN(a1), BT_IN(a2), BT_IN(a3), BT_SIZE(m), "
        "BT_SIZE(n)))",
        "BT_EXPORT(bitetra, ddlogaddexpv, binary, 2, BT_LANES(dd_logaddexp), (BT_OUT(r_hi), BT_OUT(r_lo), "
        "BT_IN(a_hi), BT_IN(a_lo), BT_IN(b_hi), BT_IN(b_lo), BT_SIZE(m), BT_SIZE(n)))",
        MADE_UP]
    (package / "exports.def").write_text(TABLE.read_text() + "\n".join(added) + "\n")
    check = r"""
import inspect, sys
import numpy as np
import binotetra as bt
assert bt._table.TABLE_FILE.parent == __import__("pathlib").Path(bt.__file__).parent
for name in ("dddeg2radv", "qddeg2radv", "ddlogaddexpv", "ddzzmade", "deg2rad", "logaddexp"):
    assert name in bt.__all__ and callable(getattr(bt, name)), name
assert "deg2rad" in bt.NATIVE and "logaddexp" in bt.NATIVE
assert bt._native._UFUNCS[np.deg2rad] is bt.deg2rad and bt._native._UFUNCS[np.logaddexp] is bt.logaddexp
assert list(inspect.signature(bt.dddeg2radv).parameters) == ["x"]
assert "trans" in inspect.signature(bt.ddzzmade).parameters
for call in (lambda: bt.dddeg2radv(2.0), lambda: np.deg2rad(bt.QuadDouble(2.0)),
             lambda: bt.logaddexp(bt.DoubleDouble(3.0), 4.0)):
    try:
        call()
    except bt.LibraryNotFound as e:
        assert "is not exported by" in str(e), e
    else:
        raise AssertionError("a missing export was called")
try:
    bt.logaddexp(bt.QuadDouble(3.0), 4.0)
except TypeError as e:
    assert "qd_logaddexp" in str(e), e
else:
    raise AssertionError("a QuadDouble logaddexp without its export")
print("bound")
"""
    env = dict(os.environ, PYTHONPATH=str(tmp_path))
    out = subprocess.run([sys.executable, "-c", check], env=env, cwd=tmp_path,
                         capture_output=True, text=True)
    assert out.returncode == 0 and out.stdout.strip() == "bound", out.stderr

"""Finding and loading the five shared libraries.

Search order for each library:

1. the directories listed in the environment variable ``BINOTETRA_LIBDIR``
   (separated by ``os.pathsep``).  When the variable is set, nothing else is
   searched, so a test run against a build tree cannot silently pick up an
   installed copy;
2. the package folder itself and its ``lib`` subfolder (a self-contained
   copy of the package with the libraries beside it, or a wheel built with
   the libraries bundled);
3. the folders recorded when the package was built and installed
   (``_build_info.LIBDIRS``: ``<BINOTETRA_PREFIX>/lib`` or pkg-config's
   libdir at that time);
4. the ``lib`` folders of the installation prefix the package sits in
   (``<prefix>/lib/python3/dist-packages/binotetra`` gives ``<prefix>/lib``),
   and of ``sys.prefix``;
5. the system loader, by the versioned and the plain file name (the
   ``LD_LIBRARY_PATH``, ``ld.so.conf`` and default paths).

On Windows the libraries are ``binofun.dll`` and so on, the installation
prefix keeps them in ``bin``, and step 4 looks along ``PATH`` (which Python
3.8 and later no longer search for a DLL's bare name); the folder a DLL is
loaded from is added with ``os.add_dll_directory`` for what it needs itself.

A library that cannot be found, or an export that a library lacks, is not
an import error: :func:`available` reports it, and calling the export raises
:class:`LibraryNotFound` with the reason.
"""

import ctypes
import ctypes.util
import os
import sys
import sysconfig
from pathlib import Path

import numpy as np

ENV_LIBDIR = "BINOTETRA_LIBDIR"
LIBRARIES = ("binofun", "binolin", "tetrafun", "tetralin", "bitetra")
SOVERSION = "0"


class LibraryNotFound(OSError):
    """A library or one of its exports could not be loaded."""


def _file_names(name):
    if sys.platform == "win32":
        return [f"{name}.dll", f"lib{name}.dll"]
    if sys.platform == "darwin":
        return [f"lib{name}.dylib", f"lib{name}.{SOVERSION}.dylib"]
    return [f"lib{name}.so", f"lib{name}.so.{SOVERSION}"]


def search_dirs():
    """The directories searched, in order, and whether the system loader is
    asked afterwards (False when ``BINOTETRA_LIBDIR`` is set)."""
    env = os.environ.get(ENV_LIBDIR)
    if env:
        return [Path(d) for d in env.split(os.pathsep) if d], False
    here = Path(__file__).resolve().parent
    dirs = [here, here / "lib"]
    try:
        from ._build_info import LIBDIRS
        dirs += [Path(d) for d in LIBDIRS]
    except ImportError:  # the source tree: nothing recorded
        pass
    multiarch = sysconfig.get_config_var("MULTIARCH")
    for up in here.parents:
        if up.name.lower() in ("lib", "lib64"):
            dirs.append(up)
            if multiarch:
                dirs.append(up / multiarch)
            if sys.platform == "win32":
                dirs.append(up.parent / "bin")
            break
    dirs.append(Path(sys.prefix) / "lib")
    return dirs, True


_loaded = {}  # name -> (handle, file name or failure reason)
_dll_dirs = []  # os.add_dll_directory handles, kept while the DLLs are used


def load(name):
    """The ctypes handle of library ``name``, loading it on first use.
    Raises LibraryNotFound with the places searched."""
    if name in _loaded:
        handle, where = _loaded[name]
        if handle is None:
            raise LibraryNotFound(where)
        return handle
    dirs, system = search_dirs()
    tried = []
    handle = found = None
    for d in dirs:
        for f in _file_names(name):
            path = d / f
            if path.is_file():
                try:
                    if hasattr(os, "add_dll_directory"):  # Windows, Python 3.8+
                        _dll_dirs.append(os.add_dll_directory(str(d.resolve())))
                    handle, found = ctypes.CDLL(str(path)), str(path)
                    break
                except OSError as e:
                    tried.append(f"{path}: {e}")
        if handle is not None:
            break
    if handle is None and system:
        for f in reversed(_file_names(name)):
            if sys.platform == "win32":
                f = ctypes.util.find_library(f) or f
            try:
                handle, found = ctypes.CDLL(f), f
                break
            except OSError:
                tried.append(f"{f} (system loader)")
    if handle is None:
        where = ", ".join(str(d) for d in dirs) or "(none)"
        how = "" if system else f" ({ENV_LIBDIR} is set: nothing else searched)"
        reason = f"lib{name} not found in {where}{how}"
        if tried:
            reason += "; tried " + "; ".join(tried)
        _loaded[name] = (None, reason)
        raise LibraryNotFound(reason)
    _loaded[name] = (handle, found)
    return handle


def library_path(name):
    """File the library was loaded from (a bare file name when the system
    loader found it), or None if it cannot be loaded."""
    try:
        load(name)
    except LibraryNotFound:
        return None
    return _loaded[name][1]


# ---- signatures ------------------------------------------------------------

# The parameters of every export, as in exports/exports.def (the test
# test_table.py compares the two): export -> (library, parameters), the
# parameters in order as groups "kind name name ...", separated by "; ".
# Kinds: out (double *, written), in (double const *, read), io (double *,
# read and overwritten), size (int32_t const *, a size cell, also the digit
# count of the text exports), text (char *, a text buffer, written), ctext
# (char const *, a NUL-terminated text, read), status (int32_t *, written).
SIGNATURES = {
    "ddsqrt": ("binofun", "out r_hi r_lo; in a_hi a_lo; size m n"),
    "ddexp": ("binofun", "out r_hi r_lo; in a_hi a_lo"),
    "ddsin": ("binofun", "out r_hi r_lo; in a_hi a_lo"),
    "ddcos": ("binofun", "out r_hi r_lo; in a_hi a_lo"),
    "ddtan": ("binofun", "out r_hi r_lo; in a_hi a_lo"),
    "ddsum": ("binolin", "out result; in a_hi a_lo; size m n"),
    "ddip": ("binolin", "out result; in x_hi x_lo y_hi y_lo; size n"),
    "ddnorm_two": ("binolin", "out result; in x_hi x_lo; size n"),
    "ddgauss": ("binolin", "out x_hi x_lo; io a_hi a_lo b_hi b_lo; size n"),
    "ddlu": ("binolin", "out l_hi l_lo u_hi u_lo; io a_hi a_lo; size n"),
    "ddinv": ("binolin", "out ainv_hi ainv_lo; io a_hi a_lo y_hi y_lo; size n"),
    "qdsqrt": ("tetrafun", "out c0 c1 c2 c3; in a0 a1 a2 a3; size m n"),
    "qdexp": ("tetrafun", "out c0 c1 c2 c3; in a0 a1 a2 a3"),
    "qdpow": ("tetrafun", "out c0 c1 c2 c3; in a0 a1 a2 a3 e; size m n"),
    "qdsin": ("tetrafun", "out c0 c1 c2 c3; in a0 a1 a2 a3"),
    "qdcos": ("tetrafun", "out c0 c1 c2 c3; in a0 a1 a2 a3"),
    "qdtan": ("tetrafun", "out c0 c1 c2 c3; in a0 a1 a2 a3"),
    "qdsum": ("tetralin", "out result; in a_c0 a_c1 a_c2 a_c3; size m n"),
    "qdip": ("tetralin", "out result; in x_c0 x_c1 x_c2 x_c3 y_c0 y_c1 y_c2 y_c3; size n"),
    "qdnorm_two": ("tetralin", "out result; in x_c0 x_c1 x_c2 x_c3; size n"),
    "qdgauss": ("tetralin",
                "out x_c0 x_c1 x_c2 x_c3; io a_c0 a_c1 a_c2 a_c3 b_c0 b_c1 b_c2 b_c3; size n"),
    "qdlu": ("tetralin",
             "out l_c0 l_c1 l_c2 l_c3 u_c0 u_c1 u_c2 u_c3; io a_c0 a_c1 a_c2 a_c3; size n"),
    "qdinv": ("tetralin",
              "out ainv_c0 ainv_c1 ainv_c2 ainv_c3; io a_c0 a_c1 a_c2 a_c3 y_c0 y_c1 y_c2 y_c3; size n"),
    "ddadd": ("bitetra", "out r_hi r_lo; in a_hi a_lo b_hi b_lo; size m n"),
    "ddsub": ("bitetra", "out r_hi r_lo; in a_hi a_lo b_hi b_lo; size m n"),
    "ddmul": ("bitetra", "out r_hi r_lo; in a_hi a_lo b_hi b_lo; size m n"),
    "dddiv": ("bitetra", "out r_hi r_lo; in a_hi a_lo b_hi b_lo; size m n"),
    "qdadd": ("bitetra", "out c0 c1 c2 c3; in a0 a1 a2 a3 b0 b1 b2 b3; size m n"),
    "qdsub": ("bitetra", "out c0 c1 c2 c3; in a0 a1 a2 a3 b0 b1 b2 b3; size m n"),
    "qdmul": ("bitetra", "out c0 c1 c2 c3; in a0 a1 a2 a3 b0 b1 b2 b3; size m n"),
    "qddiv": ("bitetra", "out c0 c1 c2 c3; in a0 a1 a2 a3 b0 b1 b2 b3; size m n"),
    "ddexpv": ("bitetra", "out r_hi r_lo; in a_hi a_lo; size m n"),
    "ddsinv": ("bitetra", "out r_hi r_lo; in a_hi a_lo; size m n"),
    "ddcosv": ("bitetra", "out r_hi r_lo; in a_hi a_lo; size m n"),
    "ddtanv": ("bitetra", "out r_hi r_lo; in a_hi a_lo; size m n"),
    "qdexpv": ("bitetra", "out c0 c1 c2 c3; in a0 a1 a2 a3; size m n"),
    "qdsinv": ("bitetra", "out c0 c1 c2 c3; in a0 a1 a2 a3; size m n"),
    "qdcosv": ("bitetra", "out c0 c1 c2 c3; in a0 a1 a2 a3; size m n"),
    "qdtanv": ("bitetra", "out c0 c1 c2 c3; in a0 a1 a2 a3; size m n"),
    "ddlog": ("bitetra", "out r_hi r_lo; in a_hi a_lo; size m n"),
    "qdlog": ("bitetra", "out c0 c1 c2 c3; in a0 a1 a2 a3; size m n"),
    "ddtostr": ("bitetra", "text text; status status; size size; in a_hi a_lo; size digits"),
    "qdtostr": ("bitetra", "text text; status status; size size; in a0 a1 a2 a3; size digits"),
    "ddfromstr": ("bitetra", "out r_hi r_lo; status status; ctext text"),
    "qdfromstr": ("bitetra", "out c0 c1 c2 c3; status status; ctext text"),
}


def parameters(export):
    """The parameters of ``export`` in order, as (kind, name) pairs."""
    return [(group.split()[0], name) for group in SIGNATURES[export][1].split("; ")
            for name in group.split()[1:]]


# Inputs are read-only contiguous binary64 arrays, outputs and in-and-out
# arrays writeable ones; ndpointer checks both at every call.  Sizes are
# 32-bit signed integers passed by address, status cells too.  A text buffer
# is a ctypes char array (or None with a zero size: the size query), a text
# read is bytes.
_IN = np.ctypeslib.ndpointer(dtype=np.float64, flags="C_CONTIGUOUS,ALIGNED")
_OUT = np.ctypeslib.ndpointer(dtype=np.float64, flags="C_CONTIGUOUS,ALIGNED,WRITEABLE")
_SIZE = ctypes.POINTER(ctypes.c_int32)
ARGTYPES = {"out": _OUT, "in": _IN, "io": _OUT, "size": _SIZE, "status": _SIZE,
            "text": ctypes.POINTER(ctypes.c_char), "ctext": ctypes.c_char_p}

_functions = {}


def function(export):
    """The ctypes function of ``export`` with its argument types declared.
    Raises LibraryNotFound when the library or the symbol is missing."""
    f = _functions.get(export)
    if f is not None:
        return f
    lib = SIGNATURES[export][0]
    handle = load(lib)
    try:
        f = getattr(handle, export)
    except AttributeError:
        raise LibraryNotFound(f"{export} is not exported by {library_path(lib)}") from None
    f.argtypes = [ARGTYPES[kind] for kind, _ in parameters(export)]
    f.restype = ctypes.c_int32
    _functions[export] = f
    return f


def available(export):
    """True when ``export`` can be called; see :func:`unavailable_reason`."""
    return unavailable_reason(export) is None


def unavailable_reason(export):
    """None if ``export`` can be called, otherwise why not."""
    try:
        function(export)
    except LibraryNotFound as e:
        return str(e)
    return None

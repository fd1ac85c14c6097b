"""Finding and loading the four shared libraries.

Search order for each library:

1. the directories listed in the environment variable ``BINOTETRA_LIBDIR``
   (separated by ``os.pathsep``).  When the variable is set, nothing else is
   searched, so a test run against a build tree cannot silently pick up an
   installed copy;
2. the package folder itself and its ``lib`` subfolder (a self-contained
   copy of the package with the libraries beside it);
3. the ``lib`` folders of the installation prefix the package sits in
   (``<prefix>/lib/python3/dist-packages/binotetra`` gives ``<prefix>/lib``),
   and of ``sys.prefix``;
4. the system loader, by the versioned and the plain file name (the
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
LIBRARIES = ("binofun", "binolin", "tetrafun", "tetralin")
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

# Inputs are read-only contiguous binary64 arrays, outputs and in-and-out
# arrays writeable ones; ndpointer checks both at every call.  Sizes are
# 32-bit signed integers passed by address.
_IN = np.ctypeslib.ndpointer(dtype=np.float64, flags="C_CONTIGUOUS,ALIGNED")
_OUT = np.ctypeslib.ndpointer(dtype=np.float64, flags="C_CONTIGUOUS,ALIGNED,WRITEABLE")
_SIZE = ctypes.POINTER(ctypes.c_int32)

# export -> (library, argtypes)
SIGNATURES = {
    "ddsqrt": ("binofun", [_OUT] * 2 + [_IN] * 2 + [_SIZE] * 2),
    "ddexp": ("binofun", [_OUT] * 2 + [_IN] * 2),
    "ddsin": ("binofun", [_OUT] * 2 + [_IN] * 2),
    "ddcos": ("binofun", [_OUT] * 2 + [_IN] * 2),
    "ddtan": ("binofun", [_OUT] * 2 + [_IN] * 2),
    "ddsum": ("binolin", [_OUT] + [_IN] * 2 + [_SIZE] * 2),
    "ddip": ("binolin", [_OUT] + [_IN] * 4 + [_SIZE]),
    "ddnorm_two": ("binolin", [_OUT] + [_IN] * 2 + [_SIZE]),
    "ddgauss": ("binolin", [_OUT] * 6 + [_SIZE]),
    "ddlu": ("binolin", [_OUT] * 6 + [_SIZE]),
    "ddinv": ("binolin", [_OUT] * 6 + [_SIZE]),
    "qdsqrt": ("tetrafun", [_OUT] * 4 + [_IN] * 4 + [_SIZE] * 2),
    "qdexp": ("tetrafun", [_OUT] * 4 + [_IN] * 4),
    "qdpow": ("tetrafun", [_OUT] * 4 + [_IN] * 5 + [_SIZE] * 2),
    "qdsin": ("tetrafun", [_OUT] * 4 + [_IN] * 4),
    "qdcos": ("tetrafun", [_OUT] * 4 + [_IN] * 4),
    "qdtan": ("tetrafun", [_OUT] * 4 + [_IN] * 4),
    "qdsum": ("tetralin", [_OUT] + [_IN] * 4 + [_SIZE] * 2),
    "qdip": ("tetralin", [_OUT] + [_IN] * 8 + [_SIZE]),
    "qdnorm_two": ("tetralin", [_OUT] + [_IN] * 4 + [_SIZE]),
    "qdgauss": ("tetralin", [_OUT] * 12 + [_SIZE]),
    "qdlu": ("tetralin", [_OUT] * 12 + [_SIZE]),
    "qdinv": ("tetralin", [_OUT] * 12 + [_SIZE]),
}

_functions = {}


def function(export):
    """The ctypes function of ``export`` with its argument types declared.
    Raises LibraryNotFound when the library or the symbol is missing."""
    f = _functions.get(export)
    if f is not None:
        return f
    lib, argtypes = SIGNATURES[export]
    handle = load(lib)
    try:
        f = getattr(handle, export)
    except AttributeError:
        raise LibraryNotFound(f"{export} is not exported by {library_path(lib)}") from None
    f.argtypes = argtypes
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

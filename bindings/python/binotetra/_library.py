"""Finding and loading the shared libraries of the export table.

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

from ._table import EXPORTS, LIBRARIES as _LIBRARIES

ENV_LIBDIR = "BINOTETRA_LIBDIR"
LIBRARIES = tuple(_LIBRARIES)  # the libraries of the export table, in its order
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

# The ctypes type of each parameter kind of the export table (see _table):
# binary64 arrays are contiguous float64 arrays, read-only for what the
# export only reads and writeable for what it writes, and ndpointer checks
# both at every call; a scalar (one number of K words) must hold exactly K
# words.  Size, option and leading-dimension cells are 32-bit signed
# integers passed by address, status and info cells too; pivot arrays are
# contiguous int32 arrays.  A text buffer is a ctypes char array (or None
# with a zero size: the size query), a text read is bytes.
_IN = np.ctypeslib.ndpointer(dtype=np.float64, flags="C_CONTIGUOUS,ALIGNED")
_OUT = np.ctypeslib.ndpointer(dtype=np.float64, flags="C_CONTIGUOUS,ALIGNED,WRITEABLE")
_CELL = ctypes.POINTER(ctypes.c_int32)
_PIVOTS = np.ctypeslib.ndpointer(dtype=np.int32, flags="C_CONTIGUOUS,ALIGNED,WRITEABLE")
_CPIVOTS = np.ctypeslib.ndpointer(dtype=np.int32, flags="C_CONTIGUOUS,ALIGNED")
ARGTYPES = {"out": _OUT, "in": _IN, "io": _OUT, "size": _CELL, "status": _CELL,
            "text": ctypes.POINTER(ctypes.c_char), "ctext": ctypes.c_char_p,
            "option": _CELL, "ld": _CELL, "info": _CELL, "pivots": _PIVOTS,
            "cpivots": _CPIVOTS}
_SCALARS = {}


def argtype(kind, k):
    """The ctypes type of a parameter of ``kind`` of an export of ``k``
    components."""
    if kind == "scalar":
        if k not in _SCALARS:
            _SCALARS[k] = np.ctypeslib.ndpointer(dtype=np.float64, shape=(k,),
                                                 flags="C_CONTIGUOUS,ALIGNED")
        return _SCALARS[k]
    return ARGTYPES[kind]


def argtypes(export):
    """The ctypes argument types of an export (a _table.Export), in order."""
    return [argtype(p.kind, export.k) for p in export.parameters]


def parameters(export):
    """The parameters of ``export`` in order, as (kind, name) pairs."""
    return [tuple(p) for p in EXPORTS[export].parameters]


_functions = {}


def function(export):
    """The ctypes function of ``export`` with its argument types declared.
    Raises LibraryNotFound when the library or the symbol is missing."""
    f = _functions.get(export)
    if f is not None:
        return f
    entry = EXPORTS[export]
    lib = entry.library
    handle = load(lib)
    try:
        f = getattr(handle, export)
    except AttributeError:
        raise LibraryNotFound(f"{export} is not exported by {library_path(lib)}") from None
    f.argtypes = argtypes(entry)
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

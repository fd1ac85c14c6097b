"""The export table, exports/exports.def, read once when the package loads.

Every library, export and parameter the package binds comes from the table:
the raw functions, their ctypes signatures and the native functions and
operators are all built from what is parsed here, so an export added to
the table is bound without a change to the package.

The table is looked for

1. in the package folder (``binotetra/exports.def``: setup.py copies it
   there when the package is built, so an installed package has it);
2. at ``exports/exports.def`` of the source tree the package sits in
   (``bindings/python/binotetra`` three folders below the top), so that the
   package runs straight from the source tree.

Each line of the table is one entry (see the header comment of the table):

    BT_LIBRARY(library, K, "description")
    BT_EXPORT(library, name, shape, K, kernel, (parameters))

``kernel`` is ``BT_LANES(f)`` or ``BT_VALUE(f)`` (an export generated from
the value kernel ``f``, such as ``dd_exp``) or ``BT_HAND``; every parameter
is ``BT_<KIND>(name)`` with one of the kinds of :data:`KINDS`.
"""

import re
from collections import namedtuple
from pathlib import Path

# The parameter kinds of the table and what each passes (K the export's
# number of components):
#   out     double *, written              in      double const *, read
#   io      double *, read and overwritten size    int32_t const *, a size cell
#   text    char *, a buffer, written      ctext   char const *, a text, read
#   status  int32_t *, a cell, written     scalar  double const *, one number
#                                                  as K consecutive words
#   option  int32_t const *, an option     ld      int32_t const *, a leading
#           code cell                              dimension cell
#   pivots  int32_t *, an array, written   cpivots int32_t const *, an array, read
#   info    int32_t *, the info cell, written
KINDS = ("out", "in", "io", "size", "text", "ctext", "status", "scalar", "option", "ld",
         "pivots", "cpivots", "info")
# The kinds a routine writes, which a call by kinds returns.
WRITTEN = ("out", "io", "text", "status", "pivots", "info")

Library = namedtuple("Library", "name k description")
Parameter = namedtuple("Parameter", "kind name")
Export = namedtuple("Export", "name library shape k build kernel parameters")
Export.__doc__ = """One export of the table: ``build`` is 'lanes', 'value' or 'hand',
``kernel`` the value kernel's name (None for 'hand'), ``parameters`` a tuple
of :class:`Parameter` in order."""


class TableError(ValueError):
    """A line of the export table that cannot be read."""


_LIBRARY = re.compile(r'BT_LIBRARY\((\w+), (\d+), "([^"]*)"\)')
_EXPORT = re.compile(r"BT_EXPORT\((\w+), (\w+), (\w+), (\d+), "
                     r"(BT_HAND|BT_LANES\((\w+)\)|BT_VALUE\((\w+)\)), \((.*)\)\)")
_PARAMETER = re.compile(r"BT_([A-Z]+)\((\w+)\)")


def parse_export(line):
    """The :class:`Export` of one ``BT_EXPORT(...)`` line."""
    m = _EXPORT.fullmatch(line.strip())
    if m is None:
        raise TableError(f"cannot read the table line {line!r}")
    library, name, shape, k, kernel, lanes, value, params = m.groups()
    parameters = []
    for item in params.split(","):
        p = _PARAMETER.fullmatch(item.strip())
        if p is None or p.group(1).lower() not in KINDS:
            raise TableError(f"{name}: cannot read the parameter {item.strip()!r}")
        parameters.append(Parameter(p.group(1).lower(), p.group(2)))
    build = "hand" if kernel == "BT_HAND" else ("lanes" if lanes else "value")
    return Export(name, library, shape, int(k), build, lanes or value, tuple(parameters))


def parse(text):
    """(libraries, exports) of the text of a table: dicts by name, in the
    table's order."""
    libraries, exports = {}, {}
    for line in text.splitlines():
        if line.startswith("BT_LIBRARY("):
            m = _LIBRARY.fullmatch(line.strip())
            if m is None:
                raise TableError(f"cannot read the table line {line!r}")
            libraries[m.group(1)] = Library(m.group(1), int(m.group(2)), m.group(3))
        elif line.startswith("BT_EXPORT("):
            e = parse_export(line)
            if e.library not in libraries:
                raise TableError(f"{e.name}: the library {e.library} is not listed before it")
            exports[e.name] = e
        elif line.startswith("BT_"):
            raise TableError(f"cannot read the table line {line!r}")
    return libraries, exports


def table_file():
    """The export table the package reads: its own copy, or the one of the
    source tree it sits in."""
    here = Path(__file__).resolve().parent
    for f in (here / "exports.def", here.parents[2] / "exports" / "exports.def"):
        if f.is_file():
            return f
    raise FileNotFoundError(f"the export table is neither at {here / 'exports.def'} (an "
                            f"installed package) nor at {here.parents[2] / 'exports'} (the "
                            "source tree)")


TABLE_FILE = table_file()
LIBRARIES, EXPORTS = parse(TABLE_FILE.read_text())


def prefix(k):
    """The prefix of the names of a number type: 'dd' for K = 2, 'qd' for 4."""
    return {2: "dd", 4: "qd"}[k]


def operation(export):
    """The name of what a generated export computes, its kernel's name
    without the number type's prefix ('exp' for dd_exp, and for bitetra's
    IEEE-grade ieee_dd_exp), or None for an export written by hand or a
    kernel without that prefix."""
    kernel = export.kernel
    if kernel is not None and kernel.startswith("ieee_"):
        kernel = kernel[len("ieee_"):]
    if kernel is None or not kernel.startswith(prefix(export.k) + "_"):
        return None
    return kernel[len(prefix(export.k)) + 1:]


def is_ieee(export):
    """Whether an export is generated from one of bitetra's IEEE-grade
    kernels (ieee_dd_add, ieee_qd_exp, ...)."""
    return export.kernel is not None and export.kernel.startswith("ieee_")


def regular(shapes=("elementwise", "scalar")):
    """{(operation, K): export} of the generated exports of the given shapes:
    for each operation and number type the export that computes it, an
    export of an IEEE-grade kernel (ieee_dd_exp) before one of the kernel of
    the four libraries (dd_exp), and among those an element-wise export
    before a scalar one of the same kernel."""
    found = {}
    for ieee in (True, False):
        for shape in shapes:
            for e in EXPORTS.values():
                op = operation(e)
                if e.shape == shape and op is not None and is_ieee(e) == ieee:
                    found.setdefault((op, e.k), e)
    return found

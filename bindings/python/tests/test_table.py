"""The package's lists of libraries and exports against the export table
exports/exports.def: the libraries, every export's library and parameters
(kinds and names, in order), and the one function per export of the
package."""

import inspect
import re

import binotetra as bt
from binotetra import _functions, _library

from conftest import BOUND_SHAPES, TABLE


def _table():
    """(libraries, exports) of the table: the library names in order, and
    export -> (library, [(kind, name), ...]) in order, for the exports of
    the shapes the package binds (BOUND_SHAPES)."""
    libraries, exports = [], {}
    for line in TABLE.read_text().splitlines():
        m = re.fullmatch(r'BT_LIBRARY\((\w+), ([024]), "[^"]*"\)', line)
        if m:
            libraries.append(m.group(1))
            continue
        m = re.fullmatch(r"BT_EXPORT\((\w+), (\w+), (\w+), (\d+), (BT_\w+(?:\(\w+\))?), \((.*)\)\)", line)
        if m:
            if m.group(3) not in BOUND_SHAPES:
                continue
            kinds = r"BT_(OUT|IN|IO|SIZE|TEXT|CTEXT|STATUS)\((\w+)\)"
            params = [(kind.lower(), name) for kind, name in re.findall(kinds, m.group(6))]
            assert len(params) == m.group(6).count("BT_"), line
            exports[m.group(2)] = (m.group(1), params)
        else:
            assert not line.startswith("BT_"), f"cannot read the table line {line!r}"
    assert libraries and exports, f"{TABLE} lists nothing"
    return libraries, exports


def test_libraries():
    libraries, _ = _table()
    assert list(_library.LIBRARIES) == libraries


def test_signatures():
    _, exports = _table()
    assert list(_library.SIGNATURES) == list(exports), "exports or their order differ"
    for name, (library, params) in exports.items():
        assert _library.SIGNATURES[name][0] == library, name
        assert _library.parameters(name) == params, name


def test_one_function_per_export():
    _, exports = _table()
    public = sorted(n for n, f in vars(_functions).items()
                    if inspect.isfunction(f) and not n.startswith("_")
                    and f.__module__ == _functions.__name__)
    assert public == sorted(exports)
    assert list(bt.EXPORTS) == list(exports)
    assert all(callable(getattr(bt, n)) and n in bt.__all__ for n in exports)

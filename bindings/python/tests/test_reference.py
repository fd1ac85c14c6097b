"""Every binding against the C reference listing, bit for bit.

reference_cases calls each export directly from C; here the same inputs go
through the Python functions, and every output component, including the
arrays the matrix routines overwrite, must have the same bits.  This is
what catches a binding that passes arguments in the wrong order, swaps
components, transposes a matrix or returns the wrong array.
"""

import re

import numpy as np
import pytest

import binotetra as bt
from conftest import assert_bits, reference_listing, table_exports, unbound_exports


def _shape(name):
    return table_exports()[name][1]


def _by_kinds(name, ins):
    """The function of ``name`` called by the kinds of its parameters (the
    table's, read here), as the package binds a dual export: the ``in``
    parameters the listed inputs in order, each ``out`` an array of the
    first input's shape, the size cells m and n its rows and columns.  The
    written arrays, in the table's order, are the listing's outputs."""
    kinds = re.findall(r"BT_([A-Z]+)\((\w+)\)", table_exports()[name][2])
    inputs, sizes, args = iter(ins), iter(ins[0].shape), {}
    for kind, param in kinds:
        if kind == "IN":
            args[param] = next(inputs)
        elif kind == "OUT":
            args[param] = ins[0]
        elif kind == "SIZE":
            args[param] = next(sizes)
        else:
            raise AssertionError(f"{name}: a {kind} parameter in a call of the element-wise kind")
    return list(getattr(bt, name)(**args))


def _call(name, ins):
    """Run the Python binding of ``name`` on the listing's inputs and return
    its outputs as a list of component arrays in the listing's order; how
    to call it is its call shape in the export table."""
    shape = _shape(name)
    if shape == "dual":
        return _by_kinds(name, ins)
    cls = bt.DoubleDouble if table_exports()[name][3] == 2 else bt.QuadDouble
    k = cls.K
    args = [cls(*ins[i:i + k]) for i in range(0, len(ins) - len(ins) % k, k)]
    f = getattr(bt, name)
    if shape in ("elementwise", "scalar"):  # failure answers are part of the listing: kept
        results = [f(args[0], **({"failure": "ignore"} if name in bt.FAILURE_ANSWERS else {}))]
    elif shape == "power":
        results = [f(args[0], float(ins[-1][0, 0]))]
    elif shape == "binary":
        results = [f(args[0], args[1])]
    elif shape in ("sum", "ip", "norm"):
        results = [f(*args)]
    elif shape == "gauss":
        results = f(args[0], args[1].ravel(), full=True)
    else:  # lu, inv
        results = f(args[0], full=True)
    return [c for r in results for c in r.components]


def _cases(strings=False):
    listing = reference_listing()
    if listing is None:
        return [pytest.param(None, None, None, marks=pytest.mark.skip(
            reason="BINOTETRA_REFERENCE is not set (CTest sets it)"))]
    params, seen, unbound = [], {}, unbound_exports()
    for name, ins, outs in listing:
        if (_shape(name) in ("tostr", "fromstr")) != strings:
            continue
        seen[name] = seen.get(name, 0) + 1
        case_id = f"{name}-{seen[name]}"
        if name in unbound:
            params.append(pytest.param(name, None, None, id=case_id, marks=pytest.mark.skip(
                reason=f"{name}: a shape the listing comparison does not call")))
        elif ins is None:
            params.append(pytest.param(name, None, None, id=case_id,
                                       marks=pytest.mark.skip(reason=outs)))
        else:
            params.append(pytest.param(name, ins, outs, id=case_id))
    return params


@pytest.mark.parametrize("name,ins,outs", _cases())
def test_binding_matches_c(name, ins, outs):
    inputs = [a.copy() for a in ins]
    got = _call(name, ins)
    assert len(got) == len(outs), f"{name}: {len(got)} outputs, listing has {len(outs)}"
    for i, (g, w) in enumerate(zip(got, outs)):
        if g.ndim == 0 or w.shape != g.shape:
            g = np.asarray(g).reshape(w.shape)
        assert_bits(g, w, f"{name} output {i}")
    for i, (a, b) in enumerate(zip(ins, inputs)):
        assert_bits(a, b, f"{name} input {i} was modified")


@pytest.mark.parametrize("name,ins,outs", _cases(strings=True))
def test_strings_match_c(name, ins, outs):
    """A print gives the listing's status and text for the same digits and
    buffer size, through the raw function and, where it is the same call,
    through the native forms; a parse gives its words and status."""
    cls = bt.DoubleDouble if name.startswith("dd") else bt.QuadDouble
    f = getattr(bt, name)
    if name.endswith("tostr"):
        x = cls(*(float(w[0, 0]) for w in ins["in"]))
        text, status = f(x, ins["digits"], size=ins["size"], full=True)
        assert (status, text) == (outs["status"], outs["text"]), name
        if outs["status"] == 0:  # with the buffer sized by the binding: the same text
            assert f(x, ins["digits"]) == outs["text"]
            if ins["digits"] > 0:
                assert bt.to_decimal(x, ins["digits"]) == outs["text"]
            else:
                assert str(x) == outs["text"]
    else:
        x, status = f(ins["text"], full=True)
        assert status == outs["status"], f"{name}({ins['text']!r})"
        assert_bits(x.components, [w[0, 0] for w in outs["out"]], f"{name}({ins['text']!r})")
        if status == 0:
            assert_bits(cls(ins["text"]).components, x.components, f"{cls.__name__}(text)")


def test_listing_covers_every_export():
    listing = reference_listing()
    if listing is None:
        pytest.skip("BINOTETRA_REFERENCE is not set (CTest sets it)")
    assert {name for name, _, _ in listing} - unbound_exports() == \
        set(bt.EXPORTS) - unbound_exports()

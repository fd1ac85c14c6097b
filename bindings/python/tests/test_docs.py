"""The examples of the documentation run and print what they show."""

import doctest

import pytest

import binotetra as bt
from conftest import ROOT, need

PAGE = ROOT / "docs" / "hosts" / "python.md"
README = ROOT / "bindings" / "python" / "README.md"


@pytest.mark.parametrize("run", [
    pytest.param(lambda: doctest.testfile(str(PAGE), module_relative=False), id="python.md"),
    pytest.param(lambda: doctest.testmod(bt), id="package docstring"),
    pytest.param(lambda: doctest.testfile(str(README), module_relative=False), id="README.md"),
])
def test_examples(run):
    for export in ("ddsqrt", "ddinv", "ddgauss", "qdsum", "qdexp"):
        need(export)
    if not PAGE.is_file():
        pytest.skip(f"{PAGE} is not there (the package was copied without the docs)")
    failed, attempted = run()
    assert attempted > 0 and failed == 0

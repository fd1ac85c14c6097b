"""The examples of the documentation run and print what they show."""

import doctest
from pathlib import Path

import pytest

import binotetra as bt
from conftest import need

PAGE = Path(__file__).resolve().parents[2] / "docs" / "hosts" / "python.md"


@pytest.mark.parametrize("run", [
    pytest.param(lambda: doctest.testfile(str(PAGE), module_relative=False), id="python.md"),
    pytest.param(lambda: doctest.testmod(bt), id="package docstring"),
])
def test_examples(run):
    for export in ("ddsqrt", "ddinv", "ddgauss", "qdsum", "qdexp"):
        need(export)
    if not PAGE.is_file():
        pytest.skip(f"{PAGE} is not there (the package was copied without the docs)")
    failed, attempted = run()
    assert attempted > 0 and failed == 0

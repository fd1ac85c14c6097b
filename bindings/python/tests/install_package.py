"""Install the package with pip, offline, and use it from outside the source tree.

    install_package.py WORK PACKAGE_SOURCE LIBDIR VERSION

Run with Debian's /usr/bin/python3 (the interpreter with numpy and
setuptools).  In WORK (emptied first) it makes a virtual environment with
--system-site-packages and:

1. pip install --no-index --no-build-isolation PACKAGE_SOURCE with
   BINOTETRA_PREFIX naming a prefix whose lib folder holds copies of the
   libraries of LIBDIR: the installed package must find them there with
   BINOTETRA_LIBDIR unset, and LIBDIR with it set, read the export table
   of its own folder (the source tree's, copied), report VERSION, and give
   the bits of ddsqrt(2);
2. a wheel built with BINOTETRA_BUNDLE_LIBDIR=LIBDIR (platform-specific,
   the libraries inside), installed over it: the libraries are the bundled
   copies;
3. the source folder is left as it was (no build/, no *.egg-info).
"""

import os
import re
import shutil
import subprocess
import sys
import time
from pathlib import Path

CHECK = r"""
import os, sys
import binotetra as bt
want_dir, version, table = sys.argv[1], sys.argv[2], sys.argv[3]
assert "site-packages" in bt.__file__, bt.__file__
assert bt._table.TABLE_FILE.parent == bt._table.Path(bt.__file__).parent, bt._table.TABLE_FILE
assert bt._table.TABLE_FILE.read_text() == open(table).read(), "not the source tree's table"
assert list(bt.EXPORTS) == list(bt._table.EXPORTS) and len(bt.EXPORTS) > 0
assert bt.__version__ == version, (bt.__version__, version)
path = bt.library_path("binofun")
assert path is not None, bt.unavailable_reason("ddsqrt")
assert os.path.dirname(path) == want_dir, (path, want_dir)
bits = [f"0x{int(b):016X}" for b in bt.ddsqrt(2.0).bits()]
assert bits == ["0x3FF6A09E667F3BCD", "0xBC9BDD3413B26455"], bits
assert os.path.dirname(bt.library_path("bitetra")) == want_dir, bt.unavailable_reason("ddadd")
assert [float(c) for c in bt.ddadd(1.0, 2.0**-60).components] == [1.0, 2.0**-60]
print(f"  binotetra {bt.__version__} from {bt.__file__}, libbinofun from {path}: ddsqrt(2) {bits}")
"""


def run(cmd, env, cwd=None):
    print("$", " ".join("CHECK" if c is CHECK else str(c) for c in cmd), flush=True)
    subprocess.run([str(c) for c in cmd], env=env, cwd=cwd, check=True)


def main():
    work, source, libdir, version = (Path(sys.argv[1]), Path(sys.argv[2]).resolve(),
                                     Path(sys.argv[3]).resolve(), sys.argv[4])
    start = time.monotonic()
    shutil.rmtree(work, ignore_errors=True)
    outside = work / "outside"  # the current folder of the checks: no source tree near
    prefix = work / "prefix"
    (prefix / "lib").mkdir(parents=True)
    outside.mkdir()
    table = source.parent.parent / "exports" / "exports.def"
    for name in re.findall(r"^BT_LIBRARY\((\w+),", table.read_text(), re.M):
        shutil.copyfile((libdir / f"lib{name}.so").resolve(), prefix / "lib" / f"lib{name}.so")
    before = sorted(p.name for p in source.iterdir())

    env = {k: v for k, v in os.environ.items()
           if k not in ("PYTHONPATH", "BINOTETRA_LIBDIR", "BINOTETRA_PREFIX", "PYTHONHOME")}
    env.update(PIP_NO_INDEX="1", PIP_DISABLE_PIP_VERSION_CHECK="1", PIP_NO_CACHE_DIR="1",
               PYTHONDONTWRITEBYTECODE="1", BINOTETRA_BUILD_BASE=str(work / "build"))
    run([sys.executable, "-m", "venv", "--system-site-packages", work / "venv"], env)
    py = work / "venv" / "bin" / "python"

    print("1. installed for a prefix", flush=True)
    run([py, "-m", "pip", "install", "--no-build-isolation", source],
        env | {"BINOTETRA_PREFIX": str(prefix)})
    run([py, "-c", CHECK, prefix / "lib", version, table], env, cwd=outside)
    run([py, "-c", CHECK, libdir, version, table], env | {"BINOTETRA_LIBDIR": str(libdir)},
        cwd=outside)

    print("2. a wheel with the libraries bundled", flush=True)
    wheels = work / "wheels"
    run([py, "-m", "pip", "wheel", "--no-build-isolation", "--no-deps", "-w", wheels, source],
        env | {"BINOTETRA_BUNDLE_LIBDIR": str(libdir)})
    wheel, = wheels.glob("binotetra-*.whl")
    assert not wheel.name.endswith("-none-any.whl"), f"{wheel.name}: not platform-specific"
    run([py, "-m", "pip", "install", "--no-deps", "--force-reinstall", wheel], env)
    site = subprocess.run([py, "-c", "import binotetra, os; print(os.path.dirname(binotetra.__file__))"],
                          env=env, cwd=outside, check=True, capture_output=True,
                          text=True).stdout.strip()
    run([py, "-c", CHECK, Path(site) / "lib", version, table], env, cwd=outside)

    after = sorted(p.name for p in source.iterdir())
    assert after == before, f"the build changed {source}: {sorted(set(after) ^ set(before))}"
    print(f"installed and checked in {time.monotonic() - start:.1f} s")


if __name__ == "__main__":
    main()

"""Build steps of the binotetra package that pyproject.toml cannot say.

- The version is the project's: BINOTETRA_VERSION if set, otherwise the
  VERSION of project(binotetra ...) in the top-level CMakeLists.txt (two
  folders up), otherwise the PKG-INFO of an unpacked source distribution.
- binotetra/_build_info.py is written into the build (never into the
  source tree) with that version and the folders where the libraries were
  installed: <BINOTETRA_PREFIX>/lib (and lib64, lib/<multiarch>) when that
  variable is set, otherwise the libdir pkg-config reports for binofun, if
  any.  The package searches them after BINOTETRA_LIBDIR and bundled copies.
- The export table, exports/exports.def of the source tree (two folders
  up), or the copy an unpacked source distribution holds, is copied to
  binotetra/exports.def of the build (and of a source distribution): the
  package reads it when it loads.
- BINOTETRA_BUNDLE_LIBDIR=<folder with libbinofun.so ...> copies the
  libraries of the table into binotetra/lib of the build, which makes a
  self-contained, platform-specific wheel.

The intermediate build folders go to BINOTETRA_BUILD_BASE, or to a
temporary folder, so that building leaves the source tree as it was.
"""

import atexit
import os
import re
import shutil
import subprocess
import sysconfig
import tempfile
from pathlib import Path

from setuptools import Distribution, setup
from setuptools.command.build_py import build_py
from setuptools.command.sdist import sdist

HERE = Path(__file__).resolve().parent


def export_table():
    """The export table: the source tree's, or an unpacked source
    distribution's copy."""
    for f in (HERE.parent.parent / "exports" / "exports.def", HERE / "binotetra" / "exports.def"):
        if f.is_file():
            return f
    raise RuntimeError(f"no export table: neither {HERE.parent.parent / 'exports'} nor "
                       f"{HERE / 'binotetra'} holds exports.def")


def libraries():
    """The libraries of the export table, in its order."""
    return re.findall(r"^BT_LIBRARY\((\w+),", export_table().read_text(), re.M)


def project_version():
    env = os.environ.get("BINOTETRA_VERSION")
    if env:
        return env
    cmake = HERE.parent.parent / "CMakeLists.txt"
    if cmake.is_file():
        m = re.search(r"project\s*\(\s*binotetra\b[^)]*?\bVERSION\s+([0-9][0-9.]*)",
                      cmake.read_text(), re.S)
        if m:
            return m.group(1)
    info = HERE / "PKG-INFO"
    if info.is_file():
        m = re.search(r"^Version:\s*(\S+)", info.read_text(), re.M)
        if m:
            return m.group(1)
    raise RuntimeError(f"cannot find the project version: no project(binotetra VERSION ...) in "
                       f"{cmake}, no PKG-INFO; set BINOTETRA_VERSION")


def installed_libdirs():
    prefix = os.environ.get("BINOTETRA_PREFIX")
    if prefix:
        p = Path(prefix).resolve()
        dirs = [p / "lib", p / "lib64"]
        multiarch = sysconfig.get_config_var("MULTIARCH")
        if multiarch:
            dirs.append(p / "lib" / multiarch)
        return [str(d) for d in dirs]
    try:
        out = subprocess.run(["pkg-config", "--variable=libdir", "binofun"], check=True,
                             capture_output=True, text=True, timeout=30).stdout.strip()
    except (OSError, subprocess.SubprocessError):
        return []
    return [out] if out else []


def bundle_dir():
    d = os.environ.get("BINOTETRA_BUNDLE_LIBDIR")
    return Path(d) if d else None


class BuildPy(build_py):
    def run(self):
        super().run()
        pkg = Path(self.build_lib) / "binotetra"
        shutil.copyfile(export_table(), pkg / "exports.def")
        bundled = []
        src = bundle_dir()
        if src is not None:
            (pkg / "lib").mkdir(parents=True, exist_ok=True)
            for name in libraries():
                f = src / f"lib{name}.so"
                if not f.exists():
                    raise RuntimeError(f"BINOTETRA_BUNDLE_LIBDIR: {f} not found")
                shutil.copyfile(f.resolve(), pkg / "lib" / f.name)
                bundled.append(f.name)
        (pkg / "_build_info.py").write_text(
            '"""Written when the package was built (setup.py)."""\n'
            f"VERSION = {self.distribution.get_version()!r}\n"
            f"LIBDIRS = {installed_libdirs()!r}\n"
            f"BUNDLED = {bundled!r}\n")


class Sdist(sdist):
    def make_release_tree(self, base_dir, files):
        super().make_release_tree(base_dir, files)
        shutil.copyfile(export_table(), Path(base_dir) / "binotetra" / "exports.def")


class MaybeBinary(Distribution):
    def has_ext_modules(self):  # bundled libraries make the wheel platform-specific
        return bundle_dir() is not None


build_base = os.environ.get("BINOTETRA_BUILD_BASE")
if not build_base:
    build_base = tempfile.mkdtemp(prefix="binotetra-build-")
    atexit.register(shutil.rmtree, build_base, ignore_errors=True)

setup(version=project_version(), cmdclass={"build_py": BuildPy, "sdist": Sdist}, distclass=MaybeBinary,
      options={"build": {"build_base": build_base},
               "egg_info": {"egg_base": build_base}})

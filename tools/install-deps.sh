#!/usr/bin/env bash
# install-deps.sh [--platforms] [extra Debian packages...]
# Installs the Debian packages that building and testing binotetra needs,
# when they are missing.  --platforms adds those of tools/platforms.sh: the
# Windows cross compiler (mingw-w64, win32 threads: no libwinpthread) and
# wine to run its programs, the AArch64 cross compiler and binutils and
# qemu-user to run its programs.  The libraries themselves need only a C++17
# compiler and CMake; the tests need GoogleTest and MPFR (the oracle), and
# the clang build needs clang, and its fuzz targets clang's libFuzzer
# (libclang-rt-14-dev); the host binding tests need python3 with numpy,
# pytest and mpmath, and octave with liboctave-dev (mkoctfile).  Runs apt-get
# only when something is missing.  Optional packages are named by the
# scripts that need them: tools/isa.sh asks for qemu-user (emulated
# CPUs for the CPU-path test), tools/performance.sh for gnuplot-nox (the
# plot of docs/performance.md).
set -euo pipefail

platforms=()
if [ "${1:-}" = --platforms ]; then
  shift
  platforms=(g++-mingw-w64-x86-64-win32 wine wine64 qemu-user g++-aarch64-linux-gnu
             binutils-aarch64-linux-gnu)
fi
packages=(cmake ninja-build g++ clang libgtest-dev libmpfr-dev libgmp-dev "${platforms[@]}" "$@")
# The fuzz targets (clang configuration): libFuzzer.
packages+=(libclang-rt-14-dev)
# Host tests: the install-and-consume test (pkg-config), Fortran and R.
packages+=(pkg-config gfortran r-base-core)
# Host bindings: Python (numpy, pytest, mpmath) and Octave (mkoctfile).
packages+=(python3 python3-numpy python3-pytest python3-mpmath octave liboctave-dev)
# The Python package: pip install into a virtual environment (python.install)
# and the Dask example on two worker processes (python.dask).
packages+=(python3-venv python3-pip python3-setuptools python3-wheel)
packages+=(python3-dask python3-distributed)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo=sudo; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null

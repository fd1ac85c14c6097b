"""Speed of the native forms against the exports they call.

For double-double and quad-double each, on arrays of 10^6 elements:

- ``bt.exp(x)`` from Python against one ddexpv / qdexpv call;
- ``a * b + c`` from Python against one ddmul / qdmul call followed by one
  ddadd / qdadd call.

The C side is the export called once through ctypes on the same component
arrays, into output arrays allocated (and touched) beforehand: that is the
cost of the C call itself.  Each figure is the best of several runs.

    BINOTETRA_LIBDIR=build/gcc PYTHONPATH=bindings/python \\
        python3 bindings/python/examples/native_speed.py [elements]
"""

import ctypes
import sys
import time

import numpy as np

import binotetra as bt
from binotetra import _library


def best(f, repeat=7):
    times = []
    for _ in range(repeat):
        t = time.perf_counter()
        f()
        times.append(time.perf_counter() - t)
    return min(times)


def rows(x):
    return [x.components[i] for i in range(x.K)]


def c_call(export, out, *args):
    f = _library.function(export)
    n = ctypes.c_int32(out[0].size)
    one = ctypes.c_int32(1)
    f(*out, *args, ctypes.byref(n), ctypes.byref(one))


def main(count=10**6):
    rng = np.random.default_rng(20261221)
    print(f"seed 20261221, {count} elements")
    results = []
    for cls, p in ((bt.DoubleDouble, "dd"), (bt.QuadDouble, "qd")):
        k = cls.K
        scale = [2.0**(-53 * i) for i in range(k)]

        def value(lo, hi):
            return cls(*(rng.uniform(lo, hi, count) * s for s in scale))

        x = value(-10.0, 10.0)
        a, b, c = value(-2.0, 2.0), value(-2.0, 2.0), value(-2.0, 2.0)
        out = [np.ones(count) for _ in range(k)]
        tmp = [np.ones(count) for _ in range(k)]

        t_c = best(lambda: c_call(p + "expv", out, *rows(x)))
        t_py = best(lambda: bt.exp(x))
        results.append((f"{p} exp", t_py, t_c, 1.5))

        def c_fma():
            c_call(p + "mul", tmp, *rows(a), *rows(b))
            c_call(p + "add", out, *tmp, *rows(c))

        t_c = best(c_fma, 21)
        t_py = best(lambda: a * b + c, 21)
        results.append((f"{p} a*b+c", t_py, t_c, 3.0))
        # the same bits both ways
        c_fma()
        assert np.array_equal(np.stack(out), (a * b + c).components)
    print(f"{'operation':<10} {'Python ms':>10} {'C ms':>10} {'ratio':>7} {'goal':>6}")
    for name, t_py, t_c, goal in results:
        ratio = t_py / t_c
        print(f"{name:<10} {t_py * 1e3:10.2f} {t_c * 1e3:10.2f} {ratio:7.2f} {goal:6.1f}"
              f"  {'met' if ratio <= goal else 'NOT met'}")


if __name__ == "__main__":
    main(int(sys.argv[1]) if len(sys.argv) > 1 else 10**6)

"""One computation split into chunks on Dask workers, with the bits of one process.

    python3 dask_chunks.py                    # a local cluster: two worker processes on 127.0.0.1
    python3 dask_chunks.py tcp://host:8786    # the workers of a running scheduler

Every export is a plain function of its arguments (no global state, no
allocation, the same operations in the same order whatever the machine), so
the chunks of an element-wise computation, or independent problems solved
one per call, give the same bits wherever and in whatever order they run.
The program maps qdsqrt and qdexp over a chunked array of quad-doubles and
solves many small double-double systems with one ddgauss call each, chunk
by chunk on the workers, and compares every bit with the same functions
called in this process.

The workers need numpy, this package and the same build of the libraries
(BINOTETRA_LIBDIR or an installed copy) as the client.
"""

import sys

import numpy as np

import binotetra as bt

# Quad-doubles travel as float64 arrays of shape (count, 4): element i is
# row i, its components c0 .. c3 the columns.  Chunks split the rows only.


def qd_rows(block, function):
    """function (qdsqrt, qdexp) of every row of a (count, 4) block."""
    x = bt.QuadDouble(*block.T)
    # Failure answers would not compare as values: refuse them here, in the
    # worker (an errstate of the client does not travel to the workers).
    kw = {"failure": "raise"} if function in bt.FAILURE_ANSWERS else {}
    return getattr(bt, function)(x, **kw).components.T.copy()


def solve_systems(block):
    """x of a @ x = b for every system of a block of shape (count, 2, n, n + 1):
    [s, 0] holds the high words of the augmented matrix [a | b], [s, 1] the
    low words.  One ddgauss call per system; the result is (count, 2, n)."""
    count, _, n, _ = block.shape
    out = np.empty((count, 2, n))
    for s in range(count):
        a = bt.DoubleDouble(block[s, 0, :, :n], block[s, 1, :, :n])
        b = bt.DoubleDouble(block[s, 0, :, n], block[s, 1, :, n])
        out[s] = bt.ddgauss(a, b).components
    return out


def inputs(count=20000, systems=600, order=5, seed=20240617):
    """Quad-doubles for qdsqrt (positive) and qdexp (|x| < 40), and
    ``systems`` diagonally dominant double-double systems of ``order``."""
    rng = np.random.default_rng(seed)
    lead = rng.uniform(0.0, 40.0, count)
    lower = rng.standard_normal((count, 3)) * np.array([2.0**-54, 2.0**-108, 2.0**-162])
    qd = np.column_stack([lead, lead[:, None] * lower])
    hi = rng.standard_normal((systems, order, order + 1))
    hi[:, :, :order] += order * np.eye(order)
    lo = hi * rng.standard_normal(hi.shape) * 2.0**-54
    return qd, np.stack([hi, lo], axis=1)


def with_dask(qd, systems, chunk_rows=1250, chunk_systems=40):
    """The three computations as Dask graphs over chunks (not computed)."""
    import dask.array as da
    x = da.from_array(qd, chunks=(chunk_rows, 4))
    sq = x.map_blocks(qd_rows, "qdsqrt", dtype=np.float64)
    ex = (x - 20.0 * (da.arange(4) == 0)).map_blocks(qd_rows, "qdexp", dtype=np.float64)
    s = da.from_array(systems, chunks=(chunk_systems,) + systems.shape[1:])
    xs = s.map_blocks(solve_systems, drop_axis=3, dtype=np.float64,
                      chunks=(s.chunks[0], (2,), (systems.shape[2],)))
    return sq, ex, xs


def in_one_process(qd, systems):
    """The same computations on the whole arrays, in this process."""
    shifted = qd - 20.0 * (np.arange(4) == 0)
    return qd_rows(qd, "qdsqrt"), qd_rows(shifted, "qdexp"), solve_systems(systems)


def same_bits(a, b):
    return a.shape == b.shape and np.array_equal(a.view(np.uint64), b.view(np.uint64))


def compare(client):
    """Compute on the client's workers and in this process; returns the
    names of the results that differ in any bit (none)."""
    import dask
    qd, systems = inputs()
    graphs = with_dask(qd, systems)
    remote = dask.compute(*graphs, scheduler=client.get)
    local = in_one_process(qd, systems)
    return [name for name, r, l in zip(("qdsqrt", "qdexp", "ddgauss"), remote, local)
            if not same_bits(r, l)]


def local_cluster():
    """Two worker processes of one thread each on the loopback interface,
    no dashboards."""
    from dask.distributed import LocalCluster
    return LocalCluster(n_workers=2, threads_per_worker=1, processes=True, host="127.0.0.1",
                        dashboard_address=None, worker_dashboard_address=None)


def main(argv):
    from dask.distributed import Client
    if len(argv) > 1:
        client = Client(argv[1])
        cluster = None
    else:
        cluster = local_cluster()
        client = Client(cluster)
    try:
        workers = client.scheduler_info()["workers"]
        print(f"{len(workers)} workers: {', '.join(sorted(workers))}")
        differ = compare(client)
    finally:
        client.close()
        if cluster is not None:
            cluster.close()
    print("same bits as one process" if not differ else f"bits differ: {', '.join(differ)}")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

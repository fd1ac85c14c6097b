"""A blocked double-double matrix product over Dask worker processes that
gives every word of one ddgemm call.

C = A B, n x n, is cut into tiles of C (rows i, columns j) and blocks of
the inner dimension k.  Each tile is a chain of tasks, one per k-block in
increasing order: the first calls ddgemm with beta = 0 (C not read), every
later one with beta = 1 on the tile the previous task returned.  ddgemm
forms each element as t = beta * c, then t = t + (alpha * a_ip) * b_pj for
p in order, so the chain performs exactly the operations of one call over
the whole k: the same bits, whichever worker runs which task and however
many threads each uses.

    python3 examples/dask/blocked_gemm.py [n] [block] [scheduler-address]

runs n x n (default 4000) in blocks of `block` (default 500) on a
LocalCluster of two worker processes, or on the scheduler given, then
compares every word with one ddgemm call in this process.  Each worker
process runs bitetralin on `threads_per_worker` threads of its own pool
(set in every worker before the tasks): two processes on a machine of C
cores should take C / 2 each, not C each (oversubscription).
"""

import os
import sys
import time

import numpy as np

import binotetra as bt

ONE, ZERO = np.array([1.0, 0.0]), np.array([0.0, 0.0])


def inputs(n, seed=20270104):
    """A and B: n x n double-doubles with both words set (hi in (-1, 1),
    lo about 2^-54 hi), from a fixed seed."""
    rng = np.random.default_rng(seed)

    def matrix():
        hi = rng.uniform(-1.0, 1.0, (n, n))
        return hi, hi * 2.0**-54 * rng.uniform(0.5, 1.0, (n, n))
    return matrix(), matrix()


def gemm_step(c, a, b):
    """One k-block of a tile: c = a b + c by ddgemm, c None for the first
    block (beta = 0).  Matrices are (hi, lo) pairs of 2-d arrays."""
    m, k = a[0].shape
    n = b[0].shape[1]
    if c is None:
        beta, c = ZERO, (np.zeros((m, n)), np.zeros((m, n)))
    else:
        beta = ONE
    r = bt.ddgemm(0, 0, m, n, k, ONE, a[0], a[1], max(1, m), b[0], b[1], max(1, k), beta,
                  c[0], c[1], max(1, m))
    if r.info != 0:
        raise ValueError(f"ddgemm info {r.info}")
    return r.c_hi, r.c_lo


def one_call(a, b):
    """C = A B by one ddgemm call."""
    return gemm_step(None, a, b)


def _cut(x, rows, cols):
    return (x[0][rows, cols], x[1][rows, cols])


def blocked(a, b, block):
    """The tiles of C as dask.delayed chains: {(i0, j0): delayed (hi, lo)}."""
    import dask
    n = a[0].shape[0]
    step = dask.delayed(gemm_step, pure=True)
    spans = [slice(s, min(s + block, n)) for s in range(0, n, block)]
    a_blocks = {(i, p): dask.delayed(_cut(a, si, sp)) for i, si in enumerate(spans)
                for p, sp in enumerate(spans)}
    b_blocks = {(p, j): dask.delayed(_cut(b, sp, sj)) for p, sp in enumerate(spans)
                for j, sj in enumerate(spans)}
    tiles = {}
    for i, si in enumerate(spans):
        for j, sj in enumerate(spans):
            c = None
            for p in range(len(spans)):  # the k-blocks in increasing order
                c = step(c, a_blocks[i, p], b_blocks[p, j])
            tiles[si.start, sj.start] = c
    return tiles


def assemble(n, tiles):
    hi, lo = np.empty((n, n)), np.empty((n, n))
    for (i0, j0), (th, tl) in tiles.items():
        hi[i0:i0 + th.shape[0], j0:j0 + th.shape[1]] = th
        lo[i0:i0 + tl.shape[0], j0:j0 + tl.shape[1]] = tl
    return hi, lo


def set_worker_threads(client, threads_per_worker):
    """bitetralin's thread count in every worker process (and in each one a
    restarted nanny starts: a worker plugin would be the durable form)."""
    return client.run(bt.set_threads, threads_per_worker)


def compute(client, a, b, block):
    import dask
    tiles = blocked(a, b, block)
    keys = list(tiles)
    done = dask.compute(*[tiles[k] for k in keys], scheduler=client.get)
    return assemble(a[0].shape[0], dict(zip(keys, done)))


def local_cluster(workers=2):
    """Worker processes of one Dask thread each on the loopback interface,
    no dashboards."""
    from dask.distributed import LocalCluster
    return LocalCluster(n_workers=workers, threads_per_worker=1, processes=True,
                        host="127.0.0.1", dashboard_address=None,
                        worker_dashboard_address=None)


def differing_words(x, y):
    return int(sum(np.count_nonzero(u.view(np.uint64) != v.view(np.uint64))
                   for u, v in zip(x, y)))


def main(argv):
    from dask.distributed import Client
    n = int(argv[1]) if len(argv) > 1 else 4000
    block = int(argv[2]) if len(argv) > 2 else 500
    cluster = None if len(argv) > 3 else local_cluster()
    client = Client(argv[3] if len(argv) > 3 else cluster)
    try:
        workers = client.scheduler_info()["workers"]
        cores = len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else os.cpu_count()
        per_worker = max(1, cores // max(1, len(workers)))
        set_worker_threads(client, per_worker)
        print(f"{len(workers)} workers, {per_worker} bitetralin threads each; "
              f"n = {n}, blocks of {block}")
        a, b = inputs(n)
        start = time.monotonic()
        c = compute(client, a, b, block)
        remote = time.monotonic() - start
    finally:
        client.close()
        if cluster is not None:
            cluster.close()
    start = time.monotonic()
    with bt.threads(0):
        want = one_call(a, b)
    local = time.monotonic() - start
    differ = differing_words(c, want)
    print(f"blocked on the workers: {remote:.1f} s; one ddgemm call here: {local:.1f} s")
    print("every word equal to one ddgemm call" if differ == 0 else f"{differ} words differ")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

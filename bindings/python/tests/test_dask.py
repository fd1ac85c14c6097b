"""Chunks on two Dask worker processes give the bits of one process.

Runs the example bindings/python/examples/dask_chunks.py on a LocalCluster
of two worker processes (loopback only, no dashboards): qdsqrt and qdexp
mapped over a chunked array of quad-doubles and 600 small double-double
systems solved one ddgauss call each, chunk by chunk, compared bit for bit
with the same calls in this process.  CTest runs it as python.dask.
"""

import os
import sys
import time
from pathlib import Path

import numpy as np

from conftest import need

EXAMPLES = Path(__file__).resolve().parents[1] / "examples"


def test_chunks_on_two_worker_processes_give_the_same_bits():
    for export in ("qdsqrt", "qdexp", "ddgauss"):
        need(export)
    import dask
    from dask.distributed import Client, get_task_stream

    # The workers import the example module (its functions are pickled by
    # reference) and the package: both on their PYTHONPATH, which the
    # worker processes inherit with BINOTETRA_LIBDIR.
    os.environ["PYTHONPATH"] = os.pathsep.join(
        [str(EXAMPLES)] + [p for p in os.environ.get("PYTHONPATH", "").split(os.pathsep) if p])
    sys.path.insert(0, str(EXAMPLES))
    import dask_chunks as ex

    start = time.monotonic()
    qd, systems = ex.inputs()
    graphs = ex.with_dask(qd, systems)
    assert [g.npartitions for g in graphs] == [16, 16, 15]
    with ex.local_cluster() as cluster, Client(cluster) as client:
        workers = client.scheduler_info()["workers"]
        assert len(workers) == 2 and all(w.startswith("tcp://127.0.0.1:") for w in workers)
        pids = set(client.run(os.getpid).values())
        assert len(pids) == 2 and os.getpid() not in pids
        with get_task_stream(client) as stream:
            remote = dask.compute(*graphs, scheduler=client.get)
        used = {t["worker"] for t in stream.data}
    elapsed = time.monotonic() - start
    local = ex.in_one_process(qd, systems)
    for name, r, l in zip(("qdsqrt", "qdexp", "ddgauss"), remote, local):
        assert r.shape == l.shape, name
        diff = np.nonzero(r.view(np.uint64) != l.view(np.uint64))
        assert diff[0].size == 0, f"{name}: bits differ at {[tuple(map(int, d)) for d in zip(*diff)][:5]}"
    assert used == set(workers), f"chunks ran on {sorted(used)} only"
    # The time is printed, not asserted: CTest's time limit catches a hang,
    # and a loaded machine must not fail the bits.
    print(f"two worker processes: {len(stream.data)} tasks, {elapsed:.1f} s with the cluster")

"""The blocked double-double product of examples/dask/blocked_gemm.py on a
LocalCluster of two worker processes gives every word of one ddgemm call.

400 x 400 in blocks of 100 (so blocks of k chain across tasks, and of
unequal size with blocks of 150), compared word for word with one call in
this process.  CTest runs it as part of python.dask."""

import os
import sys
from pathlib import Path

import pytest

from conftest import need

EXAMPLE = Path(__file__).resolve().parents[3] / "examples" / "dask"


def test_blocked_product_on_two_workers_is_one_call():
    need("ddgemm")
    pytest.importorskip("dask", reason="dask is not installed (Debian python3-dask)")
    pytest.importorskip("distributed",
                        reason="dask.distributed is not installed (Debian python3-distributed)")
    from dask.distributed import Client, get_task_stream

    os.environ["PYTHONPATH"] = os.pathsep.join(
        [str(EXAMPLE)] + [p for p in os.environ.get("PYTHONPATH", "").split(os.pathsep) if p])
    sys.path.insert(0, str(EXAMPLE))
    import blocked_gemm as ex

    n = 400
    a, b = ex.inputs(n)
    want = ex.one_call(a, b)
    with ex.local_cluster() as cluster, Client(cluster) as client:
        workers = client.scheduler_info()["workers"]
        assert len(workers) == 2
        assert set(ex.set_worker_threads(client, 2).values()) == {None}
        assert set(client.run(lambda: __import__("binotetra").get_threads()).values()) == {2}
        for block in (100, 150):
            with get_task_stream(client) as stream:
                c = ex.compute(client, a, b, block)
            assert ex.differing_words(c, want) == 0, f"blocks of {block}"
            assert {t["worker"] for t in stream.data} == set(workers), "one worker only"

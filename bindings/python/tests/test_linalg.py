"""bt.linalg, the products of the classes (@, np.matmul, np.dot) and the
thread setting, compared bit for bit with the raw bitetralin exports.

The data are random binary64 leading words with lower words below their
last bit, from a fixed seed printed by the fixture."""

import numpy as np
import pytest

import binotetra as bt
from conftest import assert_bits, need

DD, QD = bt.DoubleDouble, bt.QuadDouble
SEED = 20270104


@pytest.fixture(autouse=True)
def _library():
    need("ddgemm")


@pytest.fixture(scope="module")
def rng():
    print(f"test_linalg seed {SEED}")
    return np.random.default_rng(SEED)


def _random(rng, cls, shape):
    """Numbers of cls with every word set: c_{i+1} about 2^-53 c_i."""
    words = [rng.uniform(-1.0, 1.0, shape)]
    for _ in range(cls.K - 1):
        words.append(words[-1] * 2.0**-54 * rng.uniform(0.5, 1.0, shape))
    return cls(*words)


def _raw(cls, name):
    return getattr(bt, ("dd" if cls is DD else "qd") + name)


def _unit(cls, v):
    return [v] + [0.0] * (cls.K - 1)


def _comp(x):
    return [x.components[i] for i in range(x.K)]


def _raw_gemm(cls, a, b):
    m, k = a.shape
    n = b.shape[1]
    r = _raw(cls, "gemm")(0, 0, m, n, k, _unit(cls, 1.0), *_comp(a), max(1, m), *_comp(b),
                          max(1, k), _unit(cls, 0.0), *[np.zeros((m, n))] * cls.K, max(1, m))
    assert r.info == 0
    return np.stack(r[:-1])


def _raw_gemv(cls, trans, a, x):
    m, n = a.shape
    r = _raw(cls, "gemv")(trans, m, n, _unit(cls, 1.0), *_comp(a), max(1, m), *_comp(x),
                          _unit(cls, 0.0), *[np.zeros(n if trans else m)] * cls.K)
    assert r.info == 0
    return np.stack(r[:-1])


def _raw_dot(cls, x, y):
    r = _raw(cls, "dot")(x.shape[0], *_comp(x), *_comp(y), cls.K)
    assert r.info == 0
    return r.result


def test_dot_of_a_cancelling_sum_is_exact():
    # Binary64 gives 0 here; the dd inner product gives exactly 1.
    x, y = DD([1e16, 1.0, -1e16]), DD([1.0, 1.0, 1.0])
    for r in (np.dot(x, y), x @ y, np.matmul(x, y), bt.linalg.dot(x, y)):
        assert isinstance(r, DD) and r.shape == ()
        assert_bits(r.components, [1.0, 0.0], "dot")
    r = np.dot(QD([1e16, 1.0, -1e16]), [1.0, 1.0, 1.0])
    assert isinstance(r, QD)
    assert_bits(r.components, [1.0, 0.0, 0.0, 0.0], "qd dot")


# (shape of a, shape of b, the raw call that gives the product)
PRODUCTS = [
    ((3, 4), (4, 2), lambda c, a, b: _raw_gemm(c, a, b)),
    ((1, 5), (5, 1), lambda c, a, b: _raw_gemm(c, a, b)),
    ((3, 4), (4,), lambda c, a, b: _raw_gemv(c, 0, a, b)),
    ((4,), (4, 2), lambda c, a, b: _raw_gemv(c, 1, b, a)),
    ((6,), (6,), lambda c, a, b: _raw_dot(c, a, b)),
    ((3, 0), (0, 2), lambda c, a, b: np.zeros((c.K, 3, 2))),
]
FORMS = {"@": lambda a, b: a @ b, "np.matmul": np.matmul, "np.dot": np.dot,
         "bt.linalg.matmul": bt.linalg.matmul, "bt.linalg.dot": bt.linalg.dot}


@pytest.mark.parametrize("cls", [DD, QD], ids=["dd", "qd"])
@pytest.mark.parametrize("sa, sb, raw", PRODUCTS, ids=[f"{a}x{b}" for a, b, _ in PRODUCTS])
def test_products_are_the_raw_calls(rng, cls, sa, sb, raw):
    a, b = _random(rng, cls, sa), _random(rng, cls, sb)
    want = raw(cls, a, b)
    for name, f in FORMS.items():
        r = f(a, b)
        assert type(r) is cls, name
        assert_bits(r.components, want, f"{name} {sa} {sb}")


def test_products_convert_their_operands(rng):
    a, b = _random(rng, DD, (3, 3)), rng.uniform(-1, 1, (3, 2))
    want = _raw_gemm(DD, a, DD(b))
    assert_bits((a @ b).components, want, "dd @ ndarray")
    assert_bits(np.matmul(b.T, a).components, _raw_gemm(DD, DD(b.T), a), "ndarray @ dd")
    q = _random(rng, QD, (3, 2))
    r = a @ q
    assert type(r) is QD
    assert_bits(r.components, _raw_gemm(QD, QD(a), q), "dd @ qd")


def test_stacks_of_matrices_take_one_product_each(rng):
    a, b = _random(rng, DD, (2, 3, 4)), _random(rng, DD, (4, 5))
    r = a @ b
    assert r.shape == (2, 3, 5)
    for i in range(2):
        assert_bits(r[i].components, _raw_gemm(DD, a[i], b), f"stack {i}")


def test_mismatched_shapes_raise(rng):
    a, b = _random(rng, DD, (3, 4)), _random(rng, DD, (3, 4))
    for f in (lambda: a @ b, lambda: np.dot(a, b), lambda: a[0] @ b[:, 0]):
        with pytest.raises(ValueError):
            f()
    with pytest.raises(ValueError):
        bt.linalg.matmul(a[0, 0], b)


@pytest.mark.parametrize("cls", [DD, QD], ids=["dd", "qd"])
def test_solves_and_factorisations_are_the_raw_calls(rng, cls):
    n = 5
    a = _random(rng, cls, (n, n))
    b = _random(rng, cls, (n, 2))
    lda = n
    r = _raw(cls, "gesv")(n, 2, *_comp(a), lda, n, *_comp(b), n)
    assert r.info == 0
    x = bt.linalg.solve(a, b)
    assert_bits(x.components, np.stack(r[cls.K + 1:-1]), "solve")
    assert_bits(np.linalg.solve(a, b).components, x.components, "np.linalg.solve")
    assert_bits(bt.linalg.solve(a, b[:, 0]).components, x.components[:, :, 0], "one column")

    f = _raw(cls, "getrf")(n, n, *_comp(a), lda, n)
    lu, piv = bt.linalg.lu_factor(a)
    assert_bits(lu.components, np.stack(f[:cls.K]), "lu")
    assert np.array_equal(piv + 1, f[cls.K])
    for trans in (0, 1):
        s = _raw(cls, "getrs")(trans, n, 2, *f[:cls.K], lda, f[cls.K], *_comp(b), n)
        assert_bits(bt.linalg.lu_solve((lu, piv), b, trans).components, np.stack(s[:-1]),
                    f"lu_solve trans {trans}")

    i = _raw(cls, "getri")(n, *f[:cls.K], lda, f[cls.K])
    assert_bits(bt.linalg.inv(a).components, np.stack(i[:-1]), "inv")
    assert_bits(np.linalg.inv(a).components, np.stack(i[:-1]), "np.linalg.inv")

    t = cls.from_components(np.transpose(a.components, (0, 2, 1)))
    s = bt.linalg.matmul(a, t) + cls(n * np.eye(n))
    c = _raw(cls, "potrf")(0, n, *_comp(s), lda)
    assert c.info == 0
    want = np.stack([np.tril(w) for w in c[:-1]])
    assert_bits(bt.linalg.cholesky(s).components, want, "cholesky")
    assert_bits(np.linalg.cholesky(s).components, want, "np.linalg.cholesky")


def test_exact_cases_and_failures():
    # A permutation matrix needs the pivoting: its inverse is its transpose.
    p = DD([[0.0, 1.0, 0.0], [0.0, 0.0, 1.0], [1.0, 0.0, 0.0]])
    assert_bits(bt.linalg.inv(p).components, DD(p.hi.T).components, "inverse of a permutation")
    # 4 2; 2 10 = L L^T with L = 2 0; 1 3.
    l = bt.linalg.cholesky(QD([[4.0, 2.0], [2.0, 10.0]]))
    assert_bits(l.components, QD([[2.0, 0.0], [1.0, 3.0]]).components, "cholesky, exact")
    x = bt.linalg.solve(DD([[2.0, 0.0], [0.0, 4.0]]), DD([1.0, 1.0]))
    assert_bits(x.components, [[0.5, 0.25], [0.0, 0.0]], "diagonal solve")
    singular = DD([[1.0, 2.0], [2.0, 4.0]])
    for f in (bt.linalg.inv, lambda a: bt.linalg.solve(a, [1.0, 1.0]), np.linalg.inv):
        with pytest.raises(np.linalg.LinAlgError, match="singular"):
            f(singular)
    with pytest.raises(np.linalg.LinAlgError, match="positive definite"):
        bt.linalg.cholesky(DD([[1.0, 2.0], [2.0, 1.0]]))
    with pytest.raises(np.linalg.LinAlgError, match="square"):
        bt.linalg.solve(DD(np.ones((2, 3))), [1.0, 1.0])


@pytest.mark.parametrize("cls", [DD, QD], ids=["dd", "qd"])
def test_norms_are_the_raw_calls(rng, cls):
    a = _random(rng, cls, (4, 3))
    v = _random(rng, cls, (5,))
    # (argument, ord, the raw call)
    cases = [
        (a, None, lambda: _raw(cls, "lange")(3, 4, 3, *_comp(a), 4, cls.K)),
        (a, "fro", lambda: _raw(cls, "lange")(3, 4, 3, *_comp(a), 4, cls.K)),
        (a, 1, lambda: _raw(cls, "lange")(1, 4, 3, *_comp(a), 4, cls.K)),
        (a, np.inf, lambda: _raw(cls, "lange")(2, 4, 3, *_comp(a), 4, cls.K)),
        (v, None, lambda: _raw(cls, "nrm2")(5, *_comp(v), cls.K)),
        (v, 2, lambda: _raw(cls, "nrm2")(5, *_comp(v), cls.K)),
        (v, 1, lambda: _raw(cls, "asum")(5, *_comp(v), cls.K)),
        (v, np.inf, lambda: _raw(cls, "lange")(0, 5, 1, *_comp(v), 5, cls.K)),
    ]
    for x, order, raw in cases:
        want = raw()
        assert want.info == 0
        assert_bits(bt.linalg.norm(x, order).components, want.result, f"norm {order}")
        assert_bits(np.linalg.norm(x, order).components, want.result, f"np.linalg.norm {order}")
    for bad in (lambda: bt.linalg.norm(a, 2), lambda: np.linalg.norm(a, axis=0)):
        with pytest.raises(TypeError):
            bad()


def test_condition_estimates():
    # diag(1, 2^-40, 3): both norms' condition number is 3 * 2^40 exactly,
    # which the estimate finds for a diagonal matrix.
    a = DD(np.diag([1.0, 2.0**-40, 3.0]))
    for p in (1, np.inf):
        assert_bits(bt.linalg.cond(a, p).components, [3.0 * 2.0**40, 0.0], f"cond p={p}")
        assert_bits(bt.linalg.rcond(a, p).components,
                    bt.linalg.rcond(QD(a), p).components[:2], f"rcond p={p}")
    assert float(bt.linalg.cond(DD([[1.0, 2.0], [2.0, 4.0]]))) == np.inf


def test_threads_round_trip_and_bits(rng):
    need("bitetralin_set_threads")
    before = bt.get_threads()
    assert before >= 1
    try:
        for n in (1, 3, 7):
            bt.set_threads(n)
            assert bt.get_threads() == n
        with bt.threads(2):
            assert bt.get_threads() == 2
        assert bt.get_threads() == 7
        with pytest.raises(ValueError):
            bt.set_threads(-1)
        # 70^3 multiply-adds: large enough for the pool.
        a, b = _random(rng, DD, (70, 70)), _random(rng, DD, (70, 70))
        products = []
        for n in (1, 3):
            with bt.threads(n):
                products.append((a @ b).components)
        assert_bits(products[1], products[0], "3 threads against 1")
    finally:
        bt.set_threads(before)
    assert bt.get_threads() == before


def test_other_numpy_functions_keep_their_behaviour():
    x = DD([1.0, 2.0, 3.0], [2.0**-60, 0.0, 0.0])
    assert np.shape(x) == (3,)
    assert np.array_equal(np.concatenate([x, x]), [1.0, 2.0, 3.0] * 2)

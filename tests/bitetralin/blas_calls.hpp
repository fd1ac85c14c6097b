// The exports of bitetralin through the public header, for the tests: a
// matrix or vector of K component arrays, and each routine of both number
// types under one name (blas<K>), so that the tests are written once and
// run for K = 2 and K = 4.
#ifndef BINOTETRA_TESTS_BITETRALIN_BLAS_CALLS_HPP
#define BINOTETRA_TESTS_BITETRALIN_BLAS_CALLS_HPP

#include <cstdint>
#include <cstring>
#include <vector>

#include "bitetralin.h"
#include "tests/support/random.hpp"

namespace bt_blas {

// count numbers of K words, one vector per component.
template <int K>
struct numbers {
    // Number i is spread over c[0][i] to c[K-1][i], leading word first, because the exports take
    // one array per component. The K vectors must keep the same length, as size() asks only the
    // first one. The braces around K turn a negative K into a compile error.
    std::vector<double> c[std::size_t{K}];
    // The fill goes into every component, not just the leading one: numbers<2>(16, 1.0) holds
    // sixteen pairs 1 + 1, each worth 2 and not normalised. That is enough for the argument
    // checks. A plain 1 needs c[0] set on its own over a fill of 0.0.
    explicit numbers(std::size_t count = 0, double fill = 0.0) {
        for (auto &v : c) v.assign(count, fill);
    }
    std::size_t size() const { return c[0].size(); }
    // Both pointers go straight into the vectors, so they last only until the component is resized
    // or assigned a longer list.
    double const *in(int j) const { return c[j].data(); }
    double *out(int j) { return c[j].data(); }
    // The bits of every word, component by component.
    std::vector<std::uint64_t> bits() const {
        std::vector<std::uint64_t> b;
        for (auto const &v : c)
            for (double d : v) {
                // The copy through memcpy keeps the sign of a zero and the payload of a NaN, and
                // avoids reading a double through an integer pointer, which the aliasing rules
                // forbid.
                std::uint64_t u;
                std::memcpy(&u, &d, sizeof u);
                b.push_back(u);
            }
        return b;
    }
    // Equality is of bits, not of values: +0 and -0 differ, and a NaN equals a NaN with the same
    // bits. Comparing doubles instead would make any array with a NaN unequal to its own copy, and
    // the tests that put NaN into their data could not pass.
    bool operator==(numbers const &o) const { return bits() == o.bits(); }
    static std::uint64_t bits_of(double d) {
        std::uint64_t u;
        std::memcpy(&u, &d, sizeof u);
        return u;
    }
};

// A normalised number of random sign and magnitude about 2^e.
template <int K>
void draw(bt_acc::rng &g, double *w, int e = 0) {
    // With e = 0 and w[0] = 1 the second word is at most 2^-54, while half an ulp of 1 is 2^-53.
    // For K = 4 the third word is then at most 2^-108 and the fourth at most 2^-162.
    w[0] = bt_acc::uniform(g, -1.0, 1.0) * std::ldexp(1.0, e);
    // Each lower word below half an ulp of the one before: normalised.
    for (int j = 1; j < K; ++j) w[j] = w[j - 1] * bt_acc::uniform(g, -1.0, 1.0) * 0x1p-54;
}

// Each number is drawn whole before the next one, so a seed fixes the data only together with this
// order. Swapping the loops, or adding a draw before a call, changes all the numbers that follow
// in that test.
template <int K>
numbers<K> random_numbers(bt_acc::rng &g, std::size_t count, int e = 0) {
    numbers<K> x(count);
    for (std::size_t i = 0; i < count; ++i) {
        double w[std::size_t{K}];
        draw<K>(g, w, e);
        for (int j = 0; j < K; ++j) x.c[j][i] = w[j];
    }
    return x;
}

// The general template has no body, so a K other than 2 or 4 fails to compile instead of calling
// the wrong routine.
template <int K>
struct blas;

// The wrappers take scalars by value and pass the addresses of their own parameters, since the
// exports expect pointers. They return info rather than testing it, so one wrapper serves both the
// valid calls and the illegal ones.
template <>
struct blas<2> {
    static std::int32_t gemm(std::int32_t ta, std::int32_t tb, std::int32_t m, std::int32_t n,
                             std::int32_t k, double const *alpha, numbers<2> const &a,
                             std::int32_t lda, numbers<2> const &b, std::int32_t ldb,
                             double const *beta, numbers<2> &c, std::int32_t ldc) {
        // The start value is neither 0 nor one of the negative codes the tests expect, so a
        // routine that returns without writing info fails the comparison. The other wrappers rely
        // on the same start value.
        std::int32_t info = 0x5A5A;
        ddgemm(&ta, &tb, &m, &n, &k, alpha, a.in(0), a.in(1), &lda, b.in(0), b.in(1), &ldb, beta,
               c.out(0), c.out(1), &ldc, &info);
        return info;
    }
    static std::int32_t dot(std::int32_t n, numbers<2> const &x, numbers<2> const &y, double *r) {
        std::int32_t info = 0x5A5A;
        dddot(&n, x.in(0), x.in(1), y.in(0), y.in(1), r, &info);
        return info;
    }
    static std::int32_t sum(std::int32_t n, numbers<2> const &x, double *r) {
        std::int32_t info = 0x5A5A;
        ddsumv(&n, x.in(0), x.in(1), r, &info);
        return info;
    }
    static std::int32_t asum(std::int32_t n, numbers<2> const &x, double *r) {
        std::int32_t info = 0x5A5A;
        ddasum(&n, x.in(0), x.in(1), r, &info);
        return info;
    }
    static std::int32_t nrm2(std::int32_t n, numbers<2> const &x, double *r) {
        std::int32_t info = 0x5A5A;
        ddnrm2(&n, x.in(0), x.in(1), r, &info);
        return info;
    }
    static std::int32_t axpy(std::int32_t n, double const *alpha, numbers<2> const &x,
                             numbers<2> &y) {
        std::int32_t info = 0x5A5A;
        ddaxpy(&n, alpha, x.in(0), x.in(1), y.out(0), y.out(1), &info);
        return info;
    }
    // The vector is input and result at once, so a caller that needs the old values must copy them
    // first.
    static std::int32_t scal(std::int32_t n, double const *alpha, numbers<2> &x) {
        std::int32_t info = 0x5A5A;
        ddscal(&n, alpha, x.out(0), x.out(1), &info);
        return info;
    }
    static std::int32_t gemv(std::int32_t t, std::int32_t m, std::int32_t n, double const *alpha,
                             numbers<2> const &a, std::int32_t lda, numbers<2> const &x,
                             double const *beta, numbers<2> &y) {
        std::int32_t info = 0x5A5A;
        ddgemv(&t, &m, &n, alpha, a.in(0), a.in(1), &lda, x.in(0), x.in(1), beta, y.out(0),
               y.out(1), &info);
        return info;
    }
    static std::int32_t syrk(std::int32_t ul, std::int32_t t, std::int32_t n, std::int32_t k,
                             double const *alpha, numbers<2> const &a, std::int32_t lda,
                             double const *beta, numbers<2> &c, std::int32_t ldc) {
        std::int32_t info = 0x5A5A;
        ddsyrk(&ul, &t, &n, &k, alpha, a.in(0), a.in(1), &lda, beta, c.out(0), c.out(1), &ldc,
               &info);
        return info;
    }
    // b holds the right-hand sides on entry and the solution on return; the tests keep a copy of
    // the former to form the residual.
    static std::int32_t trsm(std::int32_t sd, std::int32_t ul, std::int32_t t, std::int32_t dg,
                             std::int32_t m, std::int32_t n, double const *alpha,
                             numbers<2> const &a, std::int32_t lda, numbers<2> &b,
                             std::int32_t ldb) {
        std::int32_t info = 0x5A5A;
        ddtrsm(&sd, &ul, &t, &dg, &m, &n, alpha, a.in(0), a.in(1), &lda, b.out(0), b.out(1), &ldb,
               &info);
        return info;
    }
};

// The signatures match blas<2>, but each matrix or vector adds two more pointers to the export's
// parameter list. Codes for later arguments therefore shift: a bad lda in gemm is -9 with two
// components and -11 with four.
template <>
struct blas<4> {
    static std::int32_t gemm(std::int32_t ta, std::int32_t tb, std::int32_t m, std::int32_t n,
                             std::int32_t k, double const *alpha, numbers<4> const &a,
                             std::int32_t lda, numbers<4> const &b, std::int32_t ldb,
                             double const *beta, numbers<4> &c, std::int32_t ldc) {
        std::int32_t info = 0x5A5A;
        qdgemm(&ta, &tb, &m, &n, &k, alpha, a.in(0), a.in(1), a.in(2), a.in(3), &lda, b.in(0),
               b.in(1), b.in(2), b.in(3), &ldb, beta, c.out(0), c.out(1), c.out(2), c.out(3), &ldc,
               &info);
        return info;
    }
    static std::int32_t dot(std::int32_t n, numbers<4> const &x, numbers<4> const &y, double *r) {
        std::int32_t info = 0x5A5A;
        qddot(&n, x.in(0), x.in(1), x.in(2), x.in(3), y.in(0), y.in(1), y.in(2), y.in(3), r, &info);
        return info;
    }
    static std::int32_t sum(std::int32_t n, numbers<4> const &x, double *r) {
        std::int32_t info = 0x5A5A;
        qdsumv(&n, x.in(0), x.in(1), x.in(2), x.in(3), r, &info);
        return info;
    }
    static std::int32_t asum(std::int32_t n, numbers<4> const &x, double *r) {
        std::int32_t info = 0x5A5A;
        qdasum(&n, x.in(0), x.in(1), x.in(2), x.in(3), r, &info);
        return info;
    }
    static std::int32_t nrm2(std::int32_t n, numbers<4> const &x, double *r) {
        std::int32_t info = 0x5A5A;
        qdnrm2(&n, x.in(0), x.in(1), x.in(2), x.in(3), r, &info);
        return info;
    }
    static std::int32_t axpy(std::int32_t n, double const *alpha, numbers<4> const &x,
                             numbers<4> &y) {
        std::int32_t info = 0x5A5A;
        qdaxpy(&n, alpha, x.in(0), x.in(1), x.in(2), x.in(3), y.out(0), y.out(1), y.out(2),
               y.out(3), &info);
        return info;
    }
    static std::int32_t scal(std::int32_t n, double const *alpha, numbers<4> &x) {
        std::int32_t info = 0x5A5A;
        qdscal(&n, alpha, x.out(0), x.out(1), x.out(2), x.out(3), &info);
        return info;
    }
    static std::int32_t gemv(std::int32_t t, std::int32_t m, std::int32_t n, double const *alpha,
                             numbers<4> const &a, std::int32_t lda, numbers<4> const &x,
                             double const *beta, numbers<4> &y) {
        std::int32_t info = 0x5A5A;
        qdgemv(&t, &m, &n, alpha, a.in(0), a.in(1), a.in(2), a.in(3), &lda, x.in(0), x.in(1),
               x.in(2), x.in(3), beta, y.out(0), y.out(1), y.out(2), y.out(3), &info);
        return info;
    }
    static std::int32_t syrk(std::int32_t ul, std::int32_t t, std::int32_t n, std::int32_t k,
                             double const *alpha, numbers<4> const &a, std::int32_t lda,
                             double const *beta, numbers<4> &c, std::int32_t ldc) {
        std::int32_t info = 0x5A5A;
        qdsyrk(&ul, &t, &n, &k, alpha, a.in(0), a.in(1), a.in(2), a.in(3), &lda, beta, c.out(0),
               c.out(1), c.out(2), c.out(3), &ldc, &info);
        return info;
    }
    static std::int32_t trsm(std::int32_t sd, std::int32_t ul, std::int32_t t, std::int32_t dg,
                             std::int32_t m, std::int32_t n, double const *alpha,
                             numbers<4> const &a, std::int32_t lda, numbers<4> &b,
                             std::int32_t ldb) {
        std::int32_t info = 0x5A5A;
        qdtrsm(&sd, &ul, &t, &dg, &m, &n, alpha, a.in(0), a.in(1), a.in(2), a.in(3), &lda, b.out(0),
               b.out(1), b.out(2), b.out(3), &ldb, &info);
        return info;
    }
};

// The thread count for the rest of a scope, restored after it.
class threads {
  public:
    // The old count has to be read before the new one is set, or the destructor would restore n
    // itself.
    explicit threads(std::int32_t n) {
        std::int32_t info;
        bitetralin_get_threads(&saved_, &info);
        bitetralin_set_threads(&n, &info);
    }
    // Nested objects are destroyed in reverse order, so each puts back the count that held when it
    // was made, also when a failed ASSERT leaves the test early.
    ~threads() {
        std::int32_t info;
        bitetralin_set_threads(&saved_, &info);
    }
    // A copy would restore the saved count a second time, at a moment unrelated to the scope that
    // changed it.
    threads(threads const &) = delete;
    threads &operator=(threads const &) = delete;

  private:
    std::int32_t saved_ = 0;
};

}  // namespace bt_blas

#endif  // BINOTETRA_TESTS_BITETRALIN_BLAS_CALLS_HPP

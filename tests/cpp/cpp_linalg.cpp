// cpp_linalg: binotetra_linalg.hpp against the C exports it calls (bits in
// hex), exact cases, failures and the thread setting.  Random data from a
// fixed seed, printed.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "include/binotetra_linalg.hpp"

namespace {

// Runs the same operands through the bt::linalg wrappers and through exports such as ddgemm and
// qdgesv, then compares the two results bit for bit. Other cases have answers known by hand, or
// expect an empty result and an error code. A failed check prints a line and adds to this counter
// without stopping the run, and main turns the count into the exit status. The tests draw from one
// generator, so main seeds it first, and adding or moving a draw changes the data of the later
// tests.
int failures = 0;

// Comparing bit patterns tells -0 from +0 and lets a NaN match an identical NaN, which == on
// doubles would not do.
std::uint64_t bits(double x) {
    std::uint64_t u = 0;
    std::memcpy(&u, &x, sizeof u);
    return u;
}

// Stops at the first difference, so one call adds at most one failure. The loop runs over want, so
// got must hold at least as many words.
void same(char const *what, std::vector<std::vector<double> const *> const &got,
          std::vector<std::vector<double> const *> const &want) {
    for (std::size_t w = 0; w < want.size(); ++w) {
        // Must come before the element loop: a wrapper that fails returns an empty array, which
        // would otherwise be read out of range.
        if (got[w]->size() != want[w]->size()) {
            std::printf("FAIL %s: word %zu has %zu elements, expected %zu\n", what, w,
                        got[w]->size(), want[w]->size());
            ++failures;
            return;
        }
        for (std::size_t i = 0; i < want[w]->size(); ++i) {
            if (bits((*got[w])[i]) != bits((*want[w])[i])) {
                std::printf("FAIL %s: word %zu element %zu %016" PRIx64 ", expected %016" PRIx64
                            "\n",
                            what, w, i, bits((*got[w])[i]), bits((*want[w])[i]));
                ++failures;
                return;
            }
        }
    }
}

void same(char const *what, bt::dd_array const &got, bt::dd_array const &want) {
    same(what, {&got.hi, &got.lo}, {&want.hi, &want.lo});
}
void same(char const *what, bt::qd_array const &got, bt::qd_array const &want) {
    same(what, {&got.c0, &got.c1, &got.c2, &got.c3}, {&want.c0, &want.c1, &want.c2, &want.c3});
}

void check(char const *what, bool ok) {
    if (!ok) {
        std::printf("FAIL %s\n", what);
        ++failures;
    }
}

std::mt19937_64 rng;

double uniform() {
    return std::uniform_real_distribution<double>(-1.0, 1.0)(rng);
}

bt::dd_array random_dd(std::size_t n) {
    bt::dd_array a(n);
    for (std::size_t i = 0; i < n; ++i) {
        a.hi[i] = uniform();
        // The factor lies between 0.5 and 1, so |lo| is at most 2^-54 |hi|, less than half an ulp
        // of hi, and hi + lo rounds back to hi. For hi = 0.5, half an ulp is 2^-54 and lo is at
        // most 2^-55.
        a.lo[i] = a.hi[i] * 0x1p-54 * (0.75 + 0.25 * uniform());
    }
    return a;
}

bt::qd_array random_qd(std::size_t n) {
    bt::qd_array a(n);
    for (std::size_t i = 0; i < n; ++i) {
        a.c0[i] = uniform();
        // Each word is scaled from the one before it, so every neighbouring pair meets the same
        // half-ulp limit as in random_dd.
        a.c1[i] = a.c0[i] * 0x1p-54 * (0.75 + 0.25 * uniform());
        a.c2[i] = a.c1[i] * 0x1p-54 * (0.75 + 0.25 * uniform());
        a.c3[i] = a.c2[i] * 0x1p-54 * (0.75 + 0.25 * uniform());
    }
    return a;
}

void test_dd() {
    std::int32_t const m = 3, k = 4, n = 2, no = 0;
    bt::dd_array a = random_dd(12), b = random_dd(8), want(6);
    double const one[2] = {1.0, 0.0}, zero[2] = {0.0, 0.0};
    std::int32_t info = 0;
    ::ddgemm(&no, &no, &m, &n, &k, one, a.hi.data(), a.lo.data(), &m, b.hi.data(), b.lo.data(), &k,
             zero, want.hi.data(), want.lo.data(), &m, &info);
    // Starts at a value other than 0, so a wrapper that never writes the code fails the next
    // check.
    std::int32_t got_info = 7;
    same("dd matmul", bt::linalg::matmul(a, b, 3, 4, 2, &got_info), want);
    check("dd matmul info", got_info == 0);
    // An inner dimension of 3 calls for 9 and 6 elements, but a and b hold 12 and 8. The call
    // stands left of && so that got_info is written before it is read.
    check("dd matmul mismatch",
          bt::linalg::matmul(a, b, 3, 3, 2, &got_info).size() == 0 && got_info == -1);

    std::int32_t const order = 4, nrhs = 2;
    bt::dd_array s = random_dd(16), rhs = random_dd(8);
    // The export works in place, overwriting the matrix and turning the right-hand sides into the
    // solution, so it gets copies and the wrapper still sees the original data.
    bt::dd_array f = s, x = rhs;
    std::vector<std::int32_t> ipiv(4);
    ::ddgesv(&order, &nrhs, f.hi.data(), f.lo.data(), &order, ipiv.data(), x.hi.data(), x.lo.data(),
             &order, &info);
    same("dd solve", bt::linalg::solve(s, rhs, 4), x);
    // ddgesv left its factors in f, so the matrix is copied again. ddgetri then needs the factors
    // and pivots that ddgetrf leaves in f and ipiv.
    f = s;
    ::ddgetrf(&order, &order, f.hi.data(), f.lo.data(), &order, ipiv.data(), &info);
    ::ddgetri(&order, f.hi.data(), f.lo.data(), &order, ipiv.data(), &info);
    same("dd inv", bt::linalg::inv(s, 4), f);

    // 4 2; 2 10 = L L^T, L = 2 0; 1 3 (column-major).
    bt::dd_array spd(4), l(4);
    spd.hi = {4.0, 2.0, 2.0, 10.0};
    l.hi = {2.0, 1.0, 0.0, 3.0};
    same("dd cholesky exact", bt::linalg::cholesky(spd, 2), l);
    // Elimination leaves 1 - 2*2 = -3 as the second pivot, hence the code 2, counted from 1.
    spd.hi = {1.0, 2.0, 2.0, 1.0};
    check("dd not positive definite",
          bt::linalg::cholesky(spd, 2, &got_info).size() == 0 && got_info == 2);
    bt::dd_array singular(4);
    // Pivoting on the 2 of the first column leaves 2 - 0.5*4 = 0 as the second pivot, so the code
    // is again 2.
    singular.hi = {1.0, 2.0, 2.0, 4.0};
    check("dd singular inv", bt::linalg::inv(singular, 2, &got_info).size() == 0 && got_info == 2);

    // A permutation needs the pivoting; its inverse is its transpose.
    bt::dd_array p(9), pt(9);
    p.hi = {0, 0, 1, 1, 0, 0, 0, 1, 0};
    pt.hi = {0, 1, 0, 0, 0, 1, 1, 0, 0};
    same("dd inverse of a permutation", bt::linalg::inv(p, 3), pt);

    // The inner product that binary64 loses: exactly 1.
    bt::dd_array row(3), ones(3), unit(1);
    // In binary64, 1e16 + 1 rounds back to 1e16, as the spacing there is 2, and the sum would end
    // at 0.
    row.hi = {1e16, 1.0, -1e16};
    ones.hi = {1.0, 1.0, 1.0};
    unit.hi = {1.0};
    same("dd cancelling dot", bt::linalg::matmul(row, ones, 1, 3, 1), unit);
}

void test_qd() {
    std::int32_t const m = 3, k = 4, n = 2, no = 0;
    bt::qd_array a = random_qd(12), b = random_qd(8), want(6);
    double const one[4] = {1.0, 0.0, 0.0, 0.0}, zero[4] = {0.0, 0.0, 0.0, 0.0};
    std::int32_t info = 0;
    ::qdgemm(&no, &no, &m, &n, &k, one, a.c0.data(), a.c1.data(), a.c2.data(), a.c3.data(), &m,
             b.c0.data(), b.c1.data(), b.c2.data(), b.c3.data(), &k, zero, want.c0.data(),
             want.c1.data(), want.c2.data(), want.c3.data(), &m, &info);
    same("qd matmul", bt::linalg::matmul(a, b, 3, 4, 2), want);

    std::int32_t const order = 4, nrhs = 2;
    bt::qd_array s = random_qd(16), rhs = random_qd(8);
    bt::qd_array f = s, x = rhs;
    std::vector<std::int32_t> ipiv(4);
    ::qdgesv(&order, &nrhs, f.c0.data(), f.c1.data(), f.c2.data(), f.c3.data(), &order, ipiv.data(),
             x.c0.data(), x.c1.data(), x.c2.data(), x.c3.data(), &order, &info);
    same("qd solve", bt::linalg::solve(s, rhs, 4), x);
    f = s;
    ::qdgetrf(&order, &order, f.c0.data(), f.c1.data(), f.c2.data(), f.c3.data(), &order,
              ipiv.data(), &info);
    ::qdgetri(&order, f.c0.data(), f.c1.data(), f.c2.data(), f.c3.data(), &order, ipiv.data(),
              &info);
    same("qd inv", bt::linalg::inv(s, 4), f);

    bt::qd_array spd(4), l(4);
    spd.c0 = {4.0, 2.0, 2.0, 10.0};
    l.c0 = {2.0, 1.0, 0.0, 3.0};
    same("qd cholesky exact", bt::linalg::cholesky(spd, 2), l);
}

void test_threads() {
    std::int32_t const before = bt::linalg::get_threads();
    check("threads default", before >= 1);
    for (std::int32_t n : {1, 3, 7}) {
        check("set threads", bt::linalg::set_threads(n) && bt::linalg::get_threads() == n);
    }
    // Relies on the loop above ending with 7: a refused value must leave the setting as it was.
    check("negative threads refused",
          !bt::linalg::set_threads(-1) && bt::linalg::get_threads() == 7);
    // 70^3 multiply-adds: the pool takes the product.
    bt::dd_array a = random_dd(4900), b = random_dd(4900);
    bt::linalg::set_threads(1);
    // The product on one thread is the reference, so the result may not depend, even in its last
    // bit, on how the work is divided.
    bt::dd_array one = bt::linalg::matmul(a, b, 70, 70, 70);
    bt::linalg::set_threads(3);
    same("3 threads against 1", bt::linalg::matmul(a, b, 70, 70, 70), one);
    bt::linalg::set_threads(before);
    check("threads restored", bt::linalg::get_threads() == before);
}

}  // namespace

int main() {
    std::uint64_t const seed = 20270104;
    std::printf("cpp_linalg seed %" PRIu64 "\n", seed);
    rng.seed(seed);
    test_dd();
    test_qd();
    test_threads();
    std::printf("%s\n", failures == 0 ? "all passed" : "FAILED");
    return failures == 0 ? 0 : 1;
}

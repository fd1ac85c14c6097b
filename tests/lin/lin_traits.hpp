// The vector and matrix exports of binolin (K = 2 words per number) and of
// tetralin (K = 4) behind one set of calls on component arrays, and what
// differs between the two on purpose (rounding units, residues), so that
// the tests of tests/lin are written once and run as typed tests for both.
#ifndef BINOTETRA_TESTS_LIN_LIN_TRAITS_HPP
#define BINOTETRA_TESTS_LIN_LIN_TRAITS_HPP

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "binolin.h"
#include "tetralin.h"

namespace bt_lin {

// K component arrays of `count` numbers, as a host holds them.
template <std::size_t K>
struct arrays {
    std::vector<double> c[K];
    explicit arrays(std::size_t count = 0) {
        for (auto &w : c) w.assign(count, 0.0);
    }
    // Numbers given by their words (missing lower words are +0).
    explicit arrays(std::vector<std::vector<double>> const &numbers) : arrays(numbers.size()) {
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            for (std::size_t w = 0; w < K && w < numbers[i].size(); ++w) c[w][i] = numbers[i][w];
        }
    }
    std::size_t size() const { return c[0].size(); }
    // The component pointers, in the order of the exports' parameters.
    double *const *p() {
        for (std::size_t w = 0; w < K; ++w) ptr_[w] = c[w].data();
        return ptr_;
    }
    double const *const *cp() const {
        for (std::size_t w = 0; w < K; ++w) cptr_[w] = c[w].data();
        return cptr_;
    }

  private:
    double *ptr_[K] = {};
    mutable double const *cptr_[K] = {};
};

template <std::size_t K>
struct lin;

template <>
struct lin<2> {
    static constexpr std::size_t k = 2;
    // Each operation is accurate to a few units of 2^-104 of its operands.
    static constexpr double unit = 0x1p-104;
    // What elimination leaves below the diagonal of U, at most.
    static constexpr double lu_residue = 0x1p-96;
    // A NaN among the elements shows in the leading word of a reduction.
    static constexpr bool nan_in_every_word = false;

    using P = double *const *;
    using C = double const *const *;
    static std::int32_t sum(double *r, C a, std::int32_t const *m, std::int32_t const *n) {
        return ddsum(r, a[0], a[1], m, n);
    }
    static std::int32_t ip(double *r, C x, C y, std::int32_t const *n) {
        return ddip(r, x[0], x[1], y[0], y[1], n);
    }
    static std::int32_t norm(double *r, C x, std::int32_t const *n) {
        return ddnorm_two(r, x[0], x[1], n);
    }
    static std::int32_t gauss(P x, P a, P b, std::int32_t const *n) {
        return ddgauss(x[0], x[1], a[0], a[1], b[0], b[1], n);
    }
    static std::int32_t lu(P l, P u, P a, std::int32_t const *n) {
        return ddlu(l[0], l[1], u[0], u[1], a[0], a[1], n);
    }
    static std::int32_t inv(P v, P a, P y, std::int32_t const *n) {
        return ddinv(v[0], v[1], a[0], a[1], y[0], y[1], n);
    }
};

template <>
struct lin<4> {
    static constexpr std::size_t k = 4;
    // Sums to a few units of 2^-212, products and quotients within 2^-208
    // and 2^-206: a small multiple of 2^-209 relative to the operands.
    static constexpr double unit = 0x1p-209;
    static constexpr double lu_residue = 0x1p-200;
    // A NaN among the elements makes every word of a reduction NaN.
    static constexpr bool nan_in_every_word = true;

    using P = double *const *;
    using C = double const *const *;
    static std::int32_t sum(double *r, C a, std::int32_t const *m, std::int32_t const *n) {
        return qdsum(r, a[0], a[1], a[2], a[3], m, n);
    }
    static std::int32_t ip(double *r, C x, C y, std::int32_t const *n) {
        return qdip(r, x[0], x[1], x[2], x[3], y[0], y[1], y[2], y[3], n);
    }
    static std::int32_t norm(double *r, C x, std::int32_t const *n) {
        return qdnorm_two(r, x[0], x[1], x[2], x[3], n);
    }
    static std::int32_t gauss(P x, P a, P b, std::int32_t const *n) {
        return qdgauss(x[0], x[1], x[2], x[3], a[0], a[1], a[2], a[3], b[0], b[1], b[2], b[3], n);
    }
    static std::int32_t lu(P l, P u, P a, std::int32_t const *n) {
        return qdlu(l[0], l[1], l[2], l[3], u[0], u[1], u[2], u[3], a[0], a[1], a[2], a[3], n);
    }
    static std::int32_t inv(P v, P a, P y, std::int32_t const *n) {
        return qdinv(v[0], v[1], v[2], v[3], a[0], a[1], a[2], a[3], y[0], y[1], y[2], y[3], n);
    }
};

// The number types of the typed tests, named by their libraries.
using both = ::testing::Types<lin<2>, lin<4>>;

struct names {
    template <class T>
    static std::string GetName(int) {
        return T::k == 2 ? "binolin" : "tetralin";
    }
};

}  // namespace bt_lin

#endif  // BINOTETRA_TESTS_LIN_LIN_TRAITS_HPP

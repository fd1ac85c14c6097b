// Bit-level helpers for the tests: binary64 values are compared by their
// IEEE bit patterns, so +0 and -0 differ, and any NaN matches any NaN.
#ifndef BINOTETRA_TESTS_SUPPORT_BITS_HPP
#define BINOTETRA_TESTS_SUPPORT_BITS_HPP

#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace bt_test {

// NAN and INFINITY are float constants; the tests want doubles.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

inline std::uint64_t bits(double x) {
    std::uint64_t u;
    std::memcpy(&u, &x, sizeof u);
    return u;
}

inline double from_bits(std::uint64_t u) {
    double x;
    std::memcpy(&x, &u, sizeof x);
    return x;
}

// Shorthand for literals in tables: H(0x3FF0000000000000) is 1.0.
inline double H(std::uint64_t u) {
    return from_bits(u);
}

inline std::string show(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "0x%016" PRIX64 " (%.17g)", bits(x), x);
    return buf;
}

// Two binary64 values are the same when their bit patterns agree, or when
// both are NaN (the payload of a NaN is not part of any result).
inline bool same(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || bits(a) == bits(b);
}

inline ::testing::AssertionResult same_bits(char const *expected_expr, char const *actual_expr,
                                            double expected, double actual) {
    if (same(expected, actual)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual_expr << " is " << show(actual) << ", expected "
                                         << expected_expr << " = " << show(expected);
}

}  // namespace bt_test

// EXPECT_BITS(expected, actual): bit-for-bit comparison of two doubles.
#define EXPECT_BITS(expected, actual) EXPECT_PRED_FORMAT2(::bt_test::same_bits, expected, actual)

#endif  // BINOTETRA_TESTS_SUPPORT_BITS_HPP

// Arrays with guard cells, for the tests that check that an export touches
// nothing outside the arrays it is given (the bad-input tables and the fuzz
// targets).
//
// A block holds the n cells of an array between GUARD guard cells on either
// side, each guard a distinct signalling-NaN pattern.  Under
// AddressSanitizer the guard cells can be poisoned for the duration of a
// call, so that any read or write of them stops the program; without it
// their contents are compared afterwards (which catches writes).
#ifndef BINOTETRA_TESTS_SUPPORT_GUARDED_HPP
#define BINOTETRA_TESTS_SUPPORT_GUARDED_HPP

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BT_GUARD_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define BT_GUARD_ASAN 1
#endif
#if defined(BT_GUARD_ASAN)
#include <sanitizer/asan_interface.h>
#endif

namespace bt_guard {

inline double from_bits(std::uint64_t u) {
    double d;
    std::memcpy(&d, &u, sizeof d);
    return d;
}

inline std::uint64_t to_bits(double d) {
    std::uint64_t u;
    std::memcpy(&u, &d, sizeof u);
    return u;
}

// Same bits, or both NaN.
inline bool same(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || to_bits(a) == to_bits(b);
}

// ---------------------------------------------------------------------------
// Guarded arrays
// ---------------------------------------------------------------------------

constexpr std::size_t GUARD = 4;

inline double guard_value(std::size_t i) {
    return from_bits(0x7FF4DEADBEEF0000ull + i);  // signalling-NaN patterns
}

// n cells of data between GUARD guard cells on either side.
struct cells {
    std::vector<double> block;
    std::size_t n = 0;
    double *data() { return block.data() + GUARD; }
    double const *data() const { return block.data() + GUARD; }
    double &operator[](std::size_t i) { return block[GUARD + i]; }
    double operator[](std::size_t i) const { return block[GUARD + i]; }
};

inline cells make_cells(std::size_t n, double fill = guard_value(999)) {
    cells c;
    c.n = n;
    c.block.assign(n + 2 * GUARD, fill);
    for (std::size_t i = 0; i < GUARD; ++i) {
        c.block[i] = guard_value(i);
        c.block[GUARD + n + i] = guard_value(GUARD + i);
    }
    return c;
}

inline void poison(cells &c, bool on) {
#if defined(BT_GUARD_ASAN)
    double *lo = c.block.data(), *hi = c.block.data() + GUARD + c.n;
    if (on) {
        ASAN_POISON_MEMORY_REGION(lo, GUARD * sizeof(double));
        ASAN_POISON_MEMORY_REGION(hi, GUARD * sizeof(double));
    } else {
        ASAN_UNPOISON_MEMORY_REGION(lo, GUARD * sizeof(double));
        ASAN_UNPOISON_MEMORY_REGION(hi, GUARD * sizeof(double));
    }
#else
    (void)c;
    (void)on;
#endif
}

inline bool guards_intact(cells const &c) {
    for (std::size_t i = 0; i < GUARD; ++i) {
        if (to_bits(c.block[i]) != to_bits(guard_value(i)) ||
            to_bits(c.block[GUARD + c.n + i]) != to_bits(guard_value(GUARD + i))) {
            return false;
        }
    }
    return true;
}

inline bool same_cells(cells const &a, cells const &b) {
    if (a.n != b.n) {
        return false;
    }
    for (std::size_t i = 0; i < a.block.size(); ++i) {
        if (to_bits(a.block[i]) != to_bits(b.block[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace bt_guard

#endif  // BINOTETRA_TESTS_SUPPORT_GUARDED_HPP

// Random numbers for the test programs: splitmix64, so that a seed gives the
// same samples with any compiler and standard library, and random
// normalised double-doubles (k = 2 words) and quad-doubles (k = 4).
#ifndef BINOTETRA_TESTS_SUPPORT_RANDOM_HPP
#define BINOTETRA_TESTS_SUPPORT_RANDOM_HPP

#include <cmath>
#include <cstdint>
#include <limits>

namespace bt_acc {

struct rng {
    std::uint64_t s;
};

inline std::uint64_t next(rng &r) {
    std::uint64_t z = (r.s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Uniform in [0, 1), 53 random bits.
inline double uniform(rng &r) {
    return static_cast<double>(next(r) >> 11) * 0x1p-53;
}

inline double uniform(rng &r, double lo, double hi) {
    return lo + (hi - lo) * uniform(r);
}

// Log-uniform magnitude in [lo, hi], lo > 0.
inline double log_uniform(rng &r, double lo, double hi) {
    return std::exp2(uniform(r, std::log2(lo), std::log2(hi)));
}

inline double random_sign(rng &r) {
    return (next(r) >> 63) != 0 ? -1.0 : 1.0;
}

// A uniformly random integer in [lo, hi].
inline std::int64_t uniform_int(rng &r, std::int64_t lo, std::int64_t hi) {
    return lo + static_cast<std::int64_t>(next(r) % static_cast<std::uint64_t>(hi - lo + 1));
}

// The spacing of the binary64 numbers at x (0 for 0 and non-finite x).  At
// the largest binary64 the next number up is infinite; the spacing there is
// the one below it, 2^971.
inline double ulp(double x) {
    x = std::fabs(x);
    if (x == 0.0 || !std::isfinite(x)) {
        return 0.0;
    }
    double const up = std::nextafter(x, std::numeric_limits<double>::infinity());
    if (std::isinf(up)) {
        return x - std::nextafter(x, 0.0);
    }
    return up - x;
}

// Fills w[1 .. k-1] behind a given leading word w[0] with random lower
// words, each at most half an ulp of the one before: a random normalised
// double-double (k = 2) or quad-double (k = 4) near w[0].
inline void random_tail(rng &r, double *w, int k) {
    for (int i = 1; i < k; ++i) {
        w[i] = (uniform(r) - 0.5) * ulp(w[i - 1]);
        // Below a power of two the spacing is half the ulp above it.
        while (w[i - 1] + w[i] != w[i - 1]) {
            w[i] *= 0.5;
        }
    }
}

// True when the k words are finite and each is at most half an ulp of the
// one before (a zero word ends the number: all words after it are zero).
inline bool normalised(double const *w, int k) {
    for (int i = 0; i < k; ++i) {
        if (!std::isfinite(w[i])) {
            return false;
        }
    }
    for (int i = 1; i < k; ++i) {
        if (w[i - 1] == 0.0) {
            if (w[i] != 0.0) {
                return false;
            }
        } else if (w[i - 1] + w[i] != w[i - 1] || std::fabs(w[i]) > 0.5 * ulp(w[i - 1])) {
            return false;
        }
    }
    return true;
}

// True when the words are normalised and leave no gap: every non-zero lower
// word is at least 2^-20 of half an ulp of the word before (as the words of
// a number rounded to double-double or quad-double precision are, barring
// a rare run of zero bits).  A number such as 1 + 2^-150, stored as
// (1, 2^-150, 0, 0), has a gap; the kernels can lose accuracy on such
// numbers (the renormalisation's fast two-sums then meet terms out of
// order), and the bounds here are claimed for numbers without gaps.
inline bool tight(double const *w, int k) {
    if (!normalised(w, k)) {
        return false;
    }
    for (int i = 1; i < k; ++i) {
        if (w[i] != 0.0 && std::fabs(w[i]) < 0x1p-21 * ulp(w[i - 1])) {
            return false;
        }
    }
    return true;
}

}  // namespace bt_acc

#endif  // BINOTETRA_TESTS_SUPPORT_RANDOM_HPP

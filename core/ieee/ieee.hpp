// The shared vocabulary of bitetra's IEEE-grade kernels (core/ieee/): the
// special values they give, built from their bits so that every CPU path
// and platform stores the same words, and the masks they test.
//
// bitetra's conventions, which every kernel of core/ieee/ follows:
//   - a NaN result is 0x7FF8000000000000 in every component, whatever NaN
//     the operands carried;
//   - an infinite or zero result has +0 in its lower words;
//   - the value of an operand is the exact sum of its components,
//     normalised or not, and every result is normalised;
//   - relative error bounds hold for results of magnitude >= 2^-969
//     (double-double) and 2^-863 (quad-double), where the format still
//     holds all its bits; below, the error is a few units of 2^-1074.
// Written once for every word type W (core/word.hpp).
#ifndef BINOTETRA_CORE_IEEE_IEEE_HPP
#define BINOTETRA_CORE_IEEE_IEEE_HPP

#include <cstdint>
#include <cstring>

#include "core/dd/dd.hpp"
#include "core/qd/qd.hpp"
#include "core/word.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

// The binary64 word of the bit pattern u.
inline double word_of_bits(std::uint64_t u) {
    double d;
    std::memcpy(&d, &u, sizeof d);
    return d;
}

template <class W>
struct ieee_words {
    using dd = dd_t<W>;
    using qd = qd_t<W>;

    // The quiet NaN 0x7FF8000000000000 (positive, no payload) and +infinity.
    static W nan_word() { return word<W>(word_of_bits(0x7FF8000000000000u)); }
    static W inf_word() { return word<W>(word_of_bits(0x7FF0000000000000u)); }

    // Where a word is finite: |x| <= DBL_MAX, false for infinities and NaN.
    static auto finite(W x) { return word_abs(x) <= word<W>(word_of_bits(0x7FEFFFFFFFFFFFFFu)); }
    // Where a word is NaN.
    static auto is_nan(W x) { return x != x; }

    static dd dd_nan() { return {nan_word(), nan_word()}; }
    static qd qd_nan() {
        W const n = nan_word();
        return {n, n, n, n};
    }
};

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_IEEE_IEEE_HPP

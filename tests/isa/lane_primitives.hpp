// The probe of the lane primitives, one per instruction set
// (tests/isa/lane_primitives.cpp), for tests/isa/test_lane_primitives.cpp.
#ifndef BINOTETRA_TESTS_ISA_LANE_PRIMITIVES_HPP
#define BINOTETRA_TESTS_ISA_LANE_PRIMITIVES_HPP

#include <cstdint>

// The results of the probe, one array each, in this order.  For each i < n
// and the operands a = a[i], b = b[i]: the arithmetic a + b, a - b, a * b,
// a / b, sqrt(a), floor(a), |a|, -a; the bitwise and, or, xor of a and b;
// select(a < b, a, b); the comparisons as bits of a whole number (bit 0
// a < b, 1 a <= b, 2 a > b, 3 a >= b, 4 a == b, 5 a != b, 6 !(a < b),
// 7 a < b or a == b, 8 a <= b and a != b); and any(a < b), all(a <= b) over
// the block of lanes that holds element i (1 or 0).
enum lane_result : int {
    r_add,
    r_sub,
    r_mul,
    r_div,
    r_sqrt,
    r_floor,
    r_abs,
    r_neg,
    r_and,
    r_or,
    r_xor,
    r_select,
    r_masks,
    r_any,
    r_all,
    lane_results
};

// The probe's declarations in the namespace of one instruction set: n is a
// multiple of 8, so every block of lanes is full; width() is the lanes'
// width (1 with one_word).
#define BT_LANE_PROBE(ns)                                                                 \
    namespace binotetra {                                                                 \
    namespace ns {                                                                        \
    void lane_primitives(std::int64_t n, double const *a, double const *b, bool one_word, \
                         double *const *out);                                             \
    int lane_primitives_width(bool one_word);                                             \
    }                                                                                     \
    }

#endif  // BINOTETRA_TESTS_ISA_LANE_PRIMITIVES_HPP

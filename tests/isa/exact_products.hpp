// The probe of the exact products, one per instruction set
// (tests/isa/exact_products.cpp), for tests/isa/test_exact_products.cpp.
#ifndef BINOTETRA_TESTS_ISA_EXACT_PRODUCTS_HPP
#define BINOTETRA_TESTS_ISA_EXACT_PRODUCTS_HPP

#include <cstdint>

// For each i < n: p = fl(a b) and its error e by the kernels' two_prod,
// e_split by the splitting sequence; s, s_split the errors of a a by
// two_sqr and by its splitting sequence; q, q_split the same for the square
// of the double-double square root.
struct exact_product_words {
    double *p;
    double *e;
    double *e_split;
    double *s;
    double *s_split;
    double *q;
    double *q_split;
};

// The probe's declarations in the namespace of one instruction set.
#define BT_EXACT_PROBE(ns)                                                               \
    namespace binotetra {                                                                \
    namespace ns {                                                                       \
    void exact_products(std::int64_t n, double const *a, double const *b, bool one_word, \
                        exact_product_words const &out);                                 \
    bool exact_products_fused();                                                         \
    }                                                                                    \
    }

#endif  // BINOTETRA_TESTS_ISA_EXACT_PRODUCTS_HPP

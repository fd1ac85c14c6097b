// Word-by-word work for the kernels written on a word type W (core/word.hpp):
// what a kernel cannot say in the vocabulary of whole words.
//
//   each_word<K>(x, f)       f(x_j, out) run on every word x_j of x, a plain
//                            binary64 function writing K binary64 results,
//                            which come back as K words (word j of result i
//                            is out[i] of word j): a row of a table picked
//                            by a word, or a power of two built from a word
//   select_qd                select() on every word of a qd_t (the
//                            double-double one is dd_kernels::dd_select)
//
// For W = double these are the plain scalar forms.  For lanes<N> each_word
// stores x, runs f once per word and loads the results: f sees exactly the
// binary64 value the scalar code would give it, so a table row comes out
// bit for bit as the scalar code reads it.  f must accept any word,
// including a NaN or an out-of-range index from a word whose result will
// be thrown away, and read nothing outside its table for it.
#ifndef BINOTETRA_CORE_WORD_EACH_HPP
#define BINOTETRA_CORE_WORD_EACH_HPP

#include "core/dd/dd.hpp"
#include "core/qd/qd.hpp"
#include "core/word.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

// K words of type W.
template <class W, unsigned K>
struct word_set {
    W w[K];
};

// Loading and storing the words of a W; store() and W::load() are those of
// core/simd/lanes.hpp, found when W is a lanes type.
template <class W>
struct word_slots {
    static constexpr unsigned width = static_cast<unsigned>(W::width);
    static void put(double *p, W a) { store(p, a); }
    static W get(double const *p) { return W::load(p); }
};
template <>
struct word_slots<double> {
    static constexpr unsigned width = 1;
    static void put(double *p, double a) { *p = a; }
    static double get(double const *p) { return *p; }
};

template <unsigned K, class W, class F>
inline word_set<W, K> each_word(W x, F f) {
    constexpr unsigned width = word_slots<W>::width;
    double in[width];
    double out[K][width];
    word_slots<W>::put(in, x);
    for (unsigned j = 0; j < width; ++j) {
        double r[K];
        f(in[j], r);
        for (unsigned i = 0; i < K; ++i) {
            out[i][j] = r[i];
        }
    }
    word_set<W, K> s;
    for (unsigned i = 0; i < K; ++i) {
        s.w[i] = word_slots<W>::get(out[i]);
    }
    return s;
}

template <class M, class W>
inline qd_t<W> select_qd(M m, qd_t<W> a, qd_t<W> b) {
    return {select(m, a.c0, b.c0), select(m, a.c1, b.c1), select(m, a.c2, b.c2),
            select(m, a.c3, b.c3)};
}

// A quad-double constant in every word, and its splits.
template <class W>
inline qd_t<W> splat_qd(qd_value const &a) {
    return {word<W>(a.c0), word<W>(a.c1), word<W>(a.c2), word<W>(a.c3)};
}
template <class W>
inline qd_splits_t<W> splat_qd_splits(qd_splits const &s) {
    return {{word<W>(s.s0.hi), word<W>(s.s0.lo)},
            {word<W>(s.s1.hi), word<W>(s.s1.lo)},
            {word<W>(s.s2.hi), word<W>(s.s2.lo)}};
}

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_WORD_EACH_HPP

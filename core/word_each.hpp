// Word-by-word work for the kernels written on a word type W (core/word.hpp):
// what a kernel cannot say in the vocabulary of whole words.
//
//   each_word<K>(x, f)       f(x_j, out) run on every word x_j of x, a plain
//                            binary64 function writing K binary64 results,
//                            which come back as K words (word j of result i
//                            is out[i] of word j): a row of a table picked
//                            by a word, or a power of two built from a word
//
// For W = double this is the plain scalar form.  For lanes<N> each_word
// stores x, runs f once per word and loads the results: f sees exactly the
// binary64 value the scalar code would give it, so a table row comes out
// bit for bit as the scalar code reads it.  f must accept any word,
// including a NaN or an out-of-range index from a word whose result will
// be thrown away, and read nothing outside its table for it.
#ifndef BINOTETRA_CORE_WORD_EACH_HPP
#define BINOTETRA_CORE_WORD_EACH_HPP

#include "core/word.hpp"

namespace binotetra {
inline namespace BT_KERNEL_NS {

// K words of type W.
template <class W, unsigned K>
struct word_set {
    W w[K];
};

// The number of binary64 words in a W.
template <class W>
struct word_width {
    static constexpr unsigned value = static_cast<unsigned>(W::width);
};
template <>
struct word_width<double> {
    static constexpr unsigned value = 1;
};

template <unsigned K, class W, class F>
inline word_set<W, K> each_word(W x, F f) {
    constexpr unsigned width = word_width<W>::value;
    double in[width];
    double out[K][width];
    store_word(in, x);
    for (unsigned j = 0; j < width; ++j) {
        double r[K];
        f(in[j], r);
        for (unsigned i = 0; i < K; ++i) {
            out[i][j] = r[i];
        }
    }
    word_set<W, K> s;
    for (unsigned i = 0; i < K; ++i) {
        s.w[i] = load_word<W>(out[i]);
    }
    return s;
}

}  // namespace BT_KERNEL_NS
}  // namespace binotetra

#endif  // BINOTETRA_CORE_WORD_EACH_HPP

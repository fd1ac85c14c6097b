// The calling frame shared by the exports of every library: numbers
// passed as K component arrays (K = 2 for dd_value, 4 for qd_value), the
// 64-bit element count, the element-wise loop and the one write of a
// reduction's result.  Written once for every number type: a type takes
// part by being a struct of K binary64 words, most significant first.
#ifndef BINOTETRA_CORE_FRAME_HPP
#define BINOTETRA_CORE_FRAME_HPP

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace binotetra {

// Number of binary64 words of a number type.
template <class T>
constexpr std::size_t word_count = sizeof(T) / sizeof(double);

template <class T>
constexpr bool is_word_struct =
    std::is_trivially_copyable<T>::value &&std::is_standard_layout<T>::value &&
    sizeof(T) == word_count<T> * sizeof(double);

// Element count of an element-wise export or a sum: the product of the two
// 32-bit size cells, formed exactly in 64-bit arithmetic (it cannot
// overflow), so that any two factors of the count may be passed.  Zero or a
// negative product means "no element".
inline std::int64_t element_count(std::int32_t const *m, std::int32_t const *n) {
    return static_cast<std::int64_t>(*m) * static_cast<std::int64_t>(*n);
}

// Element k of the K arrays c[0] .. c[K-1]: word j of the number is c[j][k].
// The words are copied, never computed on, so every bit (signed zeros, NaN
// payloads) passes unchanged.
template <class T>
T load_element(double const *const *c, std::int64_t k) {
    static_assert(is_word_struct<T>, "a number is a struct of binary64 words");
    double w[word_count<T>];
    for (std::size_t j = 0; j < word_count<T>; ++j) {
        w[j] = c[j][k];
    }
    T v;
    std::memcpy(&v, w, sizeof v);
    return v;
}

// Writes v as element k of the arrays, word 0 first.
template <class T>
void store_element(double *const *c, std::int64_t k, T v) {
    static_assert(is_word_struct<T>, "a number is a struct of binary64 words");
    double w[word_count<T>];
    std::memcpy(w, &v, sizeof v);
    for (std::size_t j = 0; j < word_count<T>; ++j) {
        c[j][k] = w[j];
    }
}

// The K component arrays of an input.
template <class T>
struct const_component_arrays {
    double const *c[word_count<T>];

    T load(std::int64_t k) const { return load_element<T>(c, k); }
};

// The K component arrays of an output (which may also be read).
template <class T>
struct component_arrays {
    double *c[word_count<T>];

    T load(std::int64_t k) const { return load_element<T>(c, k); }
    void store(std::int64_t k, T v) const { store_element(c, k, v); }
};

// The element-wise loop: r[i] = element(i) for i = 0 .. m*n - 1.  element(i)
// reads whatever it needs of element i and returns its result before
// anything of element i is written, so the output arrays may be the input
// arrays.  The count is re-formed from the size cells before every element
// (they are int32 cells, which the double stores cannot alias, so the
// compiler may keep it in a register).
template <class T, class F>
void for_each_element(component_arrays<T> r, std::int32_t const *m, std::int32_t const *n,
                      F element) {
    for (std::int64_t i = 0; i < element_count(m, n); ++i) {
        T const v = element(i);
        r.store(i, v);
    }
}

// r[i] = f(a[i]), element by element, in place allowed.
template <class T, class F>
void map_elements(component_arrays<T> r, const_component_arrays<T> a, std::int32_t const *m,
                  std::int32_t const *n, F f) {
    for_each_element(r, m, n, [a, f](std::int64_t i) { return f(a.load(i)); });
}

// Whether the words of n elements starting at p and at q are the same
// words or apart (addresses compared as integers: p and q may belong to
// different arrays).
inline bool same_or_apart(double const *p, double const *q, std::int64_t n) {
    auto const u = reinterpret_cast<std::uintptr_t>(p);
    auto const v = reinterpret_cast<std::uintptr_t>(q);
    auto const bytes = static_cast<std::uintptr_t>(n) * sizeof(double);
    return u == v || u + bytes <= v || v + bytes <= u;
}

// Whether the word at w lies outside the n words starting at p.
inline bool word_outside(double const *w, double const *p, std::int64_t n) {
    auto const u = reinterpret_cast<std::uintptr_t>(w);
    auto const v = reinterpret_cast<std::uintptr_t>(p);
    return u + sizeof(double) <= v || u >= v + static_cast<std::uintptr_t>(n) * sizeof(double);
}

// Whether an element-wise loop over n elements may read a block of elements
// in full before it stores the block's results and still give the bits of
// the loop of one element at a time: so it is when every output array is,
// against every other output array and every input array, the same array
// or apart from it (then element i reads and writes index i only), and the
// word `also_read` (read again for every element, may be null) lies in no
// output array.  An array shifted against another one makes element i read
// what an earlier element wrote; such calls keep the one-element loop.
template <class T, class U>
bool blocks_keep_order(component_arrays<T> r, const_component_arrays<U> a, std::int64_t n,
                       double const *also_read = nullptr) {
    if (n <= 0) {
        return true;
    }
    for (std::size_t j = 0; j < word_count<T>; ++j) {
        for (std::size_t k = 0; k < word_count<T>; ++k) {
            if (!same_or_apart(r.c[j], r.c[k], n)) {
                return false;
            }
        }
        for (std::size_t k = 0; k < word_count<U>; ++k) {
            if (!same_or_apart(r.c[j], a.c[k], n)) {
                return false;
            }
        }
        if (also_read != nullptr && !word_outside(also_read, r.c[j], n)) {
            return false;
        }
    }
    return true;
}

// map_elements on the lanes of the chosen instruction set: lanes(r, a, count)
// reads a block of elements in full before it writes the block's results,
// which gives the bits of the loop of one element at a time whenever
// blocks_keep_order holds; any other overlap, and a null lanes (a kernel
// without lanes), keeps that loop (f on one element, the count re-formed
// before every element).
template <class T, class F, class G>
void map_elements_lanes(component_arrays<T> r, const_component_arrays<T> a, std::int32_t const *m,
                        std::int32_t const *n, F f, G lanes) {
    std::int64_t const count = element_count(m, n);
    if (lanes != nullptr && blocks_keep_order(r, a, count)) {
        lanes(r.c, a.c, count);
    } else {
        map_elements<T>(r, a, m, n, f);
    }
}

// r[i] = f(a[i], b[i]) for i = 0 .. m*n - 1.  Both operands of element i
// are read in full before its result is written, so r may be a, b or both.
template <class T, class F>
void map_binary(component_arrays<T> r, const_component_arrays<T> a, const_component_arrays<T> b,
                std::int32_t const *m, std::int32_t const *n, F f) {
    for_each_element(r, m, n, [a, b, f](std::int64_t i) {
        T const x = a.load(i);
        T const y = b.load(i);
        return f(x, y);
    });
}

// map_binary on the lanes of the chosen instruction set: lanes(r, a, b,
// count) reads a block of elements before writing its results, the bits
// of the loop of one element at a time whenever blocks_keep_order holds
// for both operands; any other overlap, and a null lanes, keeps that loop.
template <class T, class F, class G>
void map_binary_lanes(component_arrays<T> r, const_component_arrays<T> a,
                      const_component_arrays<T> b, std::int32_t const *m, std::int32_t const *n,
                      F f, G lanes) {
    std::int64_t const count = element_count(m, n);
    if (lanes != nullptr && blocks_keep_order(r, a, count) && blocks_keep_order(r, b, count)) {
        lanes(r.c, a.c, b.c, count);
    } else {
        map_binary<T>(r, a, b, m, n, f);
    }
}

// (r[i], s[i]) = f(a[i]) for i = 0 .. m*n - 1, f returning a pair of
// numbers (.first, .second): element i of a is read in full, then r[i] is
// written, then s[i], so r and s may be a, and where r and s are the same
// arrays s[i] is what remains.
template <class T, class F>
void map_dual(component_arrays<T> r, component_arrays<T> s, const_component_arrays<T> a,
              std::int32_t const *m, std::int32_t const *n, F f) {
    for (std::int64_t i = 0; i < element_count(m, n); ++i) {
        auto const v = f(a.load(i));
        r.store(i, v.first);
        s.store(i, v.second);
    }
}

// map_dual on the lanes of the chosen instruction set: lanes(r, s, a,
// count) reads a block of a in full, then writes the block of r, then that
// of s; the bits of the loop of one element at a time whenever
// blocks_keep_order holds for both outputs against a and against each
// other; any other overlap, and a null lanes, keeps that loop.
template <class T, class F, class G>
void map_dual_lanes(component_arrays<T> r, component_arrays<T> s, const_component_arrays<T> a,
                    std::int32_t const *m, std::int32_t const *n, F f, G lanes) {
    std::int64_t const count = element_count(m, n);
    bool keep =
        lanes != nullptr && blocks_keep_order(r, a, count) && blocks_keep_order(s, a, count);
    if (keep) {
        const_component_arrays<T> r_read{};
        for (std::size_t j = 0; j < word_count<T>; ++j) {
            r_read.c[j] = r.c[j];
        }
        keep = blocks_keep_order(s, r_read, count);
    }
    if (keep) {
        lanes(r.c, s.c, a.c, count);
    } else {
        map_dual<T>(r, s, a, m, n, f);
    }
}

// r[i] = f(a[i]) for numbers of another type: T the result's, U the
// argument's (a conversion).  Element i is read in full before its result is
// written, so r may lie over a where the words line up (r's K arrays the
// first K of a's, or a's the first of r's).
template <class T, class U, class F>
void map_convert(component_arrays<T> r, const_component_arrays<U> a, std::int32_t const *m,
                 std::int32_t const *n, F f) {
    for_each_element(r, m, n, [a, f](std::int64_t i) { return f(a.load(i)); });
}

// map_convert on the lanes of the chosen instruction set, under
// blocks_keep_order (as map_elements_lanes).
template <class T, class U, class F, class G>
void map_convert_lanes(component_arrays<T> r, const_component_arrays<U> a, std::int32_t const *m,
                       std::int32_t const *n, F f, G lanes) {
    std::int64_t const count = element_count(m, n);
    if (lanes != nullptr && blocks_keep_order(r, a, count)) {
        lanes(r.c, a.c, count);
    } else {
        map_convert<T, U>(r, a, m, n, f);
    }
}

// Whether the int32_t codes r[0 .. n-1] share no byte with the n words
// of any of the arrays of a.
template <class T>
bool codes_apart(std::int32_t const *r, const_component_arrays<T> a, std::int64_t n) {
    auto const u = reinterpret_cast<std::uintptr_t>(r);
    auto const code_bytes = static_cast<std::uintptr_t>(n) * sizeof(std::int32_t);
    auto const word_bytes = static_cast<std::uintptr_t>(n) * sizeof(double);
    for (std::size_t j = 0; j < word_count<T>; ++j) {
        auto const v = reinterpret_cast<std::uintptr_t>(a.c[j]);
        if (!(u + code_bytes <= v || v + word_bytes <= u)) {
            return false;
        }
    }
    return true;
}

// r[i] = f(a[i], b[i]) for i = 0 .. m*n - 1, f returning a code held in
// binary64 (a small integer), stored as int32_t.  Both operands of element
// i are read in full before its code is written.
template <class T, class F>
void map_compare(std::int32_t *r, const_component_arrays<T> a, const_component_arrays<T> b,
                 std::int32_t const *m, std::int32_t const *n, F f) {
    for (std::int64_t i = 0; i < element_count(m, n); ++i) {
        T const x = a.load(i);
        T const y = b.load(i);
        r[i] = static_cast<std::int32_t>(f(x, y));
    }
}

// map_compare on the lanes of the chosen instruction set, which read a
// block of both operands before they write its codes: the bits of the
// loop of one element at a time when the codes share no byte with the
// operands; any overlap, and a null lanes, keeps that loop.
template <class T, class F, class G>
void map_compare_lanes(std::int32_t *r, const_component_arrays<T> a, const_component_arrays<T> b,
                       std::int32_t const *m, std::int32_t const *n, F f, G lanes) {
    std::int64_t const count = element_count(m, n);
    if (lanes != nullptr && count > 0 && codes_apart(r, a, count) && codes_apart(r, b, count)) {
        lanes(r, a.c, b.c, count);
    } else {
        map_compare<T>(r, a, b, m, n, f);
    }
}

// r[i] = f(a[i], e[i]) for i = 0 .. m*n - 1, e an int32_t array (a power
// of two's exponent, given to f held in binary64).  Element i and its
// exponent are read in full before its result is written, so r may be a.
template <class T, class F>
void map_scale(component_arrays<T> r, const_component_arrays<T> a, std::int32_t const *e,
               std::int32_t const *m, std::int32_t const *n, F f) {
    for_each_element(r, m, n, [a, e, f](std::int64_t i) {
        T const x = a.load(i);
        return f(x, static_cast<double>(e[i]));
    });
}

// map_scale on the lanes of the chosen instruction set: lanes(r, a, e,
// count) reads a block of a and of e before it writes the block's results,
// the bits of the loop of one element at a time whenever blocks_keep_order
// holds and the exponents share no byte with the results; any other
// overlap, and a null lanes, keeps that loop.
template <class T, class F, class G>
void map_scale_lanes(component_arrays<T> r, const_component_arrays<T> a, std::int32_t const *e,
                     std::int32_t const *m, std::int32_t const *n, F f, G lanes) {
    std::int64_t const count = element_count(m, n);
    const_component_arrays<T> r_read{};
    for (std::size_t j = 0; j < word_count<T>; ++j) {
        r_read.c[j] = r.c[j];
    }
    if (lanes != nullptr && count > 0 && blocks_keep_order(r, a, count) &&
        codes_apart(e, r_read, count)) {
        lanes(r.c, a.c, e, count);
    } else {
        map_scale<T>(r, a, e, m, n, f);
    }
}

// (r[i], e[i]) = f(a[i]) for i = 0 .. m*n - 1, f returning a number
// (.first) and an integer held in binary64 (.second), stored as int32_t:
// element i is read in full, then r[i] is written, then e[i].
template <class T, class F>
void map_split(component_arrays<T> r, std::int32_t *e, const_component_arrays<T> a,
               std::int32_t const *m, std::int32_t const *n, F f) {
    for (std::int64_t i = 0; i < element_count(m, n); ++i) {
        auto const v = f(a.load(i));
        r.store(i, v.first);
        e[i] = static_cast<std::int32_t>(v.second);
    }
}

// map_split on the lanes of the chosen instruction set: lanes(r, e, a,
// count) reads a block of a before it writes the block's results and
// exponents; the bits of the loop of one element at a time whenever
// blocks_keep_order holds and the exponents share no byte with a or r; any
// other overlap, and a null lanes, keeps that loop.
template <class T, class F, class G>
void map_split_lanes(component_arrays<T> r, std::int32_t *e, const_component_arrays<T> a,
                     std::int32_t const *m, std::int32_t const *n, F f, G lanes) {
    std::int64_t const count = element_count(m, n);
    const_component_arrays<T> r_read{};
    for (std::size_t j = 0; j < word_count<T>; ++j) {
        r_read.c[j] = r.c[j];
    }
    if (lanes != nullptr && count > 0 && blocks_keep_order(r, a, count) &&
        codes_apart(e, a, count) && codes_apart(e, r_read, count)) {
        lanes(r.c, e, a.c, count);
    } else {
        map_split<T>(r, e, a, m, n, f);
    }
}

// A scalar export: r[0] = f(a[0]); the argument is read in full before the
// result is written, so it may run in place.
template <class T, class F>
void map_scalar(component_arrays<T> r, const_component_arrays<T> a, F f) {
    r.store(0, f(a.load(0)));
}

// A kernel of the chosen instruction set that is itself the loop of one
// element at a time (element i read in full before its results are
// written, in increasing i): it gives that loop's bits for every overlap of
// the arrays, so the frame calls it without asking blocks_keep_order.  A
// null one keeps the frame's own loop of f.
template <class G>
struct in_order {
    G kernel;
};

template <class T, class F, class G>
void map_elements_lanes(component_arrays<T> r, const_component_arrays<T> a, std::int32_t const *m,
                        std::int32_t const *n, F f, in_order<G> one) {
    if (one.kernel != nullptr) {
        one.kernel(r.c, a.c, element_count(m, n));
    } else {
        map_elements<T>(r, a, m, n, f);
    }
}
template <class T, class F, class G>
void map_binary_lanes(component_arrays<T> r, const_component_arrays<T> a,
                      const_component_arrays<T> b, std::int32_t const *m, std::int32_t const *n,
                      F f, in_order<G> one) {
    if (one.kernel != nullptr) {
        one.kernel(r.c, a.c, b.c, element_count(m, n));
    } else {
        map_binary<T>(r, a, b, m, n, f);
    }
}
template <class T, class F, class G>
void map_dual_lanes(component_arrays<T> r, component_arrays<T> s, const_component_arrays<T> a,
                    std::int32_t const *m, std::int32_t const *n, F f, in_order<G> one) {
    if (one.kernel != nullptr) {
        one.kernel(r.c, s.c, a.c, element_count(m, n));
    } else {
        map_dual<T>(r, s, a, m, n, f);
    }
}
template <class T, class F, class G>
void map_scalar(component_arrays<T> r, const_component_arrays<T> a, F f, in_order<G> one) {
    if (one.kernel != nullptr) {
        one.kernel(r.c, a.c, 1);
    } else {
        map_scalar<T>(r, a, f);
    }
}

// The result of a reduction: K consecutive words result[0] .. result[K-1],
// written once, after the reduction's last read of its inputs (it
// accumulates in locals), so that result may overlap an input.
template <class T>
void store_result(double *result, T v) {
    static_assert(is_word_struct<T>, "a number is a struct of binary64 words");
    double w[word_count<T>];
    std::memcpy(w, &v, sizeof v);
    for (std::size_t j = 0; j < word_count<T>; ++j) {
        result[j] = w[j];
    }
}

}  // namespace binotetra

#endif  // BINOTETRA_CORE_FRAME_HPP

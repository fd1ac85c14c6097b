// Compiled once per instruction set (cmake/Isa.cmake): the exact products
// of the kernels (dd_kernels<W>::two_prod, two_sqr and the square of
// dd_sqrt), which take the fused form where the instruction set has one and
// both operands lie in the exact range (core/word.hpp), beside the
// splitting sequence itself, on lanes of this instruction set's width and
// on one word.
#include "tests/isa/exact_products.hpp"

#include <cstdint>

#include "core/dd/dd.hpp"
#include "core/simd/lanes.hpp"

namespace binotetra {
inline namespace BT_ISA_NS {
namespace {

template <class L>
void probe(std::int64_t n, double const *a, double const *b, exact_product_words const &out) {
    using K = dd_kernels<L>;
    double const *const in[2] = {a, b};
    double *const words[7] = {out.p, out.e, out.e_split, out.s, out.s_split, out.q, out.q_split};
    sweep<L>(n, in, words, [](auto const &x, auto const &y, std::int64_t i) {
        L const u = L::load(x[0] + i);
        L const v = L::load(x[1] + i);
        dd_t<L> const p = K::two_prod(u, v);
        dd_t<L> const ps = K::two_prod_split(u, K::split(u), v, K::split(v));
        dd_t<L> const s = K::two_sqr(u);
        L const sp = u * u;
        dd_t<L> const us = K::split(u);
        L const se = ((us.hi * us.hi - sp) + (us.hi * us.lo) * 2.0) + us.lo * us.lo;
        dd_t<L> const q = K::sqrt_square(u);
        L const qe = ((us.hi * us.hi - sp) + (us.hi * 2.0) * us.lo) + us.lo * us.lo;
        store(y[0] + i, p.hi);
        store(y[1] + i, p.lo);
        store(y[2] + i, ps.lo);
        store(y[3] + i, s.lo);
        store(y[4] + i, se);
        store(y[5] + i, q.lo);
        store(y[6] + i, qe);
    });
}

}  // namespace

void exact_products(std::int64_t n, double const *a, double const *b, bool one_word,
                    exact_product_words const &out) {
    if (one_word) {
        probe<lanes<1>>(n, a, b, out);
    } else {
        probe<native_lanes>(n, a, b, out);
    }
}
bool exact_products_fused() {
    return BT_FUSED_PRODUCTS != 0;
}

}  // namespace BT_ISA_NS
}  // namespace binotetra

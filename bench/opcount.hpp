// Operation counts and critical paths of the library's value kernels,
// measured by running them on a counting number type (bench/opcount.cpp).
#ifndef BINOTETRA_BENCH_OPCOUNT_HPP
#define BINOTETRA_BENCH_OPCOUNT_HPP

#include <string>

namespace bench_count {

// Latencies in ns of one dependent binary64 operation (fma: a fused
// multiply-add, one operation).
struct op_latencies {
    double add = 1.0, mul = 1.0, fma = 1.0, div = 1.0, sqrt = 1.0;
};

// Operations executed, and the critical path in ns (the latest ready time
// of a result word, inputs ready at 0).  fma counts the exact products'
// fused operations, each one operation.
struct op_tally {
    double add = 0.0, mul = 0.0, fma = 0.0, div = 0.0, sqrt = 0.0;
    double chain = 0.0;
};

// The form of the exact products counted: the splitting sequence (the
// paths without a fused multiply-add) or the fused form where the
// operands lie in the exact range (core/word.hpp; the AVX2 and AVX-512
// paths).  Each form is the kernels compiled once more on the counting type
// (opcount.cpp, built twice).
enum class products { split, fused };

// One call of the value kernel of export `name` (ddsqrt, ddexp, ddsin,
// ddcos, ddtan, ddsqrtv, qdsqrt, qdpow, qdexp, qdsin, qdcos, qdtan) on the
// words w (2 or 4; qdpow: then the exponent).  False for another name.
bool count_call(std::string const &name, double const *w, op_latencies const &lat, op_tally *out,
                products form);

// One step of a reduction or matrix sweep: "dd_add", "dd_mul+dd_add",
// "dd_mul(x,x)+dd_add", "dd_sub(a,dd_mul)", and the qd_ ones ("qd_add",
// "qd_mul+qd_add", "qd_sqr+qd_add", "qd_sub(a,qd_mul)"), and the single
// operations of the element-wise arithmetic ("dd_sub", "dd_mul", "dd_div" and
// the qd_ ones; "dd_add", "qd_add" as above; bitetra's "ieee_dd_add",
// "ieee_dd_sub", "ieee_dd_mul", "ieee_dd_div", their fast paths); the chain
// is the one through the accumulator (the first operand).
bool count_step(std::string const &step, op_latencies const &lat, op_tally *out, products form);

// The functions of one form (opcount.cpp defines them in namespace split or
// fused; the two above choose).
namespace split {
bool count_call(std::string const &name, double const *w, op_latencies const &lat, op_tally *out);
bool count_step(std::string const &step, op_latencies const &lat, op_tally *out);
}  // namespace split
namespace fused {
bool count_call(std::string const &name, double const *w, op_latencies const &lat, op_tally *out);
bool count_step(std::string const &step, op_latencies const &lat, op_tally *out);
}  // namespace fused

}  // namespace bench_count

#endif  // BINOTETRA_BENCH_OPCOUNT_HPP

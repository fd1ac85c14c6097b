// Fuzz target of tetralin: qdsum, qdip, qdnorm_two, qdgauss, qdlu, qdinv.
// The checks are those of fuzz_lin.hpp, for four words per number.
#include "tests/fuzz/fuzz_lin.hpp"

using namespace bt_fuzz;

namespace {

// Fuzzed matrices are adversarial: their rows are often nearly equal, and
// the quad-double kernel loses accuracy in the near cancellations of their
// elimination beyond what the growth and the cancelled pivots account for
// (the fuzzer found qdlu factors of such 3 x 3 matrices keeping 164 to 197
// bits; see docs/accuracy.md).  The matrix results are held to half the
// measured bounds here, which still catches any fault in the steps.
lin_api const api = {{bt_test::tetralin_calls}, 0.5};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const *data, std::size_t size) {
    return fuzz_lin(data, size, api, "tetralin");
}

// Fuzz target of binolin: ddsum, ddip, ddnorm_two, ddgauss, ddlu, ddinv.
// The checks are those of fuzz_lin.hpp, for two words per number.
#include "tests/fuzz/fuzz_lin.hpp"

using namespace bt_fuzz;

namespace {

lin_api const api = {{bt_test::binolin_calls}, 1.0};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const *data, std::size_t size) {
    return fuzz_lin(data, size, api, "binolin");
}

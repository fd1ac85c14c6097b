// Fuzz target of binolin: ddsum, ddip, ddnorm_two, ddgauss, ddlu, ddinv.
// The checks are those of fuzz_lin.hpp, for two words per number.
#include "fuzz/fuzz_lin.hpp"

using namespace bt_fuzz;

namespace {

bool present(int which) {
    switch (which) {
        case 0:
            return bt_test::available(ddsum);
        case 1:
            return bt_test::available(ddip);
        case 2:
            return bt_test::available(ddnorm_two);
        case 3:
            return bt_test::available(ddgauss);
        case 4:
            return bt_test::available(ddlu);
        default:
            return bt_test::available(ddinv);
    }
}

lin_api const api = {
    2,
    1.0,
    "ddsum",
    "ddip",
    "ddnorm_two",
    "ddgauss",
    "ddlu",
    "ddinv",
    present,
    [](double *r, cells *a, std::int32_t const *m, std::int32_t const *n) {
        return ddsum(r, a[0].data(), a[1].data(), m, n);
    },
    [](double *r, cells *x, cells *y, std::int32_t const *n) {
        return ddip(r, x[0].data(), x[1].data(), y[0].data(), y[1].data(), n);
    },
    [](double *r, cells *x, std::int32_t const *n) {
        return ddnorm_two(r, x[0].data(), x[1].data(), n);
    },
    [](cells *x, cells *a, cells *b, std::int32_t const *n) {
        return ddgauss(x[0].data(), x[1].data(), a[0].data(), a[1].data(), b[0].data(), b[1].data(),
                       n);
    },
    [](cells *l, cells *u, cells *a, std::int32_t const *n) {
        return ddlu(l[0].data(), l[1].data(), u[0].data(), u[1].data(), a[0].data(), a[1].data(),
                    n);
    },
    [](cells *v, cells *a, cells *y, std::int32_t const *n) {
        return ddinv(v[0].data(), v[1].data(), a[0].data(), a[1].data(), y[0].data(), y[1].data(),
                     n);
    },
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const *data, std::size_t size) {
    return fuzz_lin(data, size, api);
}

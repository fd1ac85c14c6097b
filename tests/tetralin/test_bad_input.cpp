// tetralin on bad input: the tables of support/bad_input_lin.hpp (sizes of
// zero, of mixed sign and both negative; NaN and infinities in every word;
// subnormals; values beyond the splitting limit 2^997; zero pivots) for four
// words per number, and the rows whose answers are particular to the
// quad-double steps.
#include "support/bad_input_lin.hpp"

using namespace bt_bad;

namespace {

lin_api const api = {
    4,
    bt_test::available(qdsum),
    bt_test::available(qdip),
    bt_test::available(qdnorm_two),
    bt_test::available(qdgauss),
    bt_test::available(qdlu),
    bt_test::available(qdinv),
    [](double *r, cells *a, std::int32_t const *m, std::int32_t const *n) {
        return qdsum(r, a[0].data(), a[1].data(), a[2].data(), a[3].data(), m, n);
    },
    [](double *r, cells *x, cells *y, std::int32_t const *n) {
        return qdip(r, x[0].data(), x[1].data(), x[2].data(), x[3].data(), y[0].data(), y[1].data(),
                    y[2].data(), y[3].data(), n);
    },
    [](double *r, cells *x, std::int32_t const *n) {
        return qdnorm_two(r, x[0].data(), x[1].data(), x[2].data(), x[3].data(), n);
    },
    [](cells *x, cells *a, cells *b, std::int32_t const *n) {
        return qdgauss(x[0].data(), x[1].data(), x[2].data(), x[3].data(), a[0].data(), a[1].data(),
                       a[2].data(), a[3].data(), b[0].data(), b[1].data(), b[2].data(), b[3].data(),
                       n);
    },
    [](cells *l, cells *u, cells *a, std::int32_t const *n) {
        return qdlu(l[0].data(), l[1].data(), l[2].data(), l[3].data(), u[0].data(), u[1].data(),
                    u[2].data(), u[3].data(), a[0].data(), a[1].data(), a[2].data(), a[3].data(),
                    n);
    },
    [](cells *v, cells *a, cells *y, std::int32_t const *n) {
        return qdinv(v[0].data(), v[1].data(), v[2].data(), v[3].data(), a[0].data(), a[1].data(),
                     a[2].data(), a[3].data(), y[0].data(), y[1].data(), y[2].data(), y[3].data(),
                     n);
    },
};

}  // namespace

TEST(BadInput, Qdsum) {
    std::vector<sum_row> rows = common_sums();
    rows.push_back({"one element not normalised, as stored",
                    {{1.0, 1.0, 1.0, 1.0}},
                    1,
                    1,
                    {1.0, 1.0, 1.0, 1.0}});
    rows.push_back(
        {"renormalised by a second element", {{1.0, 1.0, 1.0, 1.0}, {0.0}}, 1, 2, {4.0, 0.0}});
    check_sums(api, rows);
}

TEST(BadInput, Qdip) {
    check_ips(api, common_ips());
}

TEST(BadInput, QdnormTwo) {
    std::vector<ip_row> rows = common_norms();
    // The dedicated square keeps the product of the lower words: (1, 1)
    // squares to 4 and the norm is 2.
    rows.push_back({"not normalised: (1, 1, 0, 0)", {{1.0, 1.0}}, {}, 1, {2.0, 0.0}});
    check_norms(api, rows);
}

TEST(BadInput, QdgaussNanAndInfinityInEveryWord) {
    check_gauss_poison(api);
}

TEST(BadInput, Qdgauss) {
    std::vector<small_row> rows = common_gauss_1();
    // The long division takes each quotient term from the leading words
    // only: 2 / (1, 1) alternates 2, -2, 2, -2, 2 and renormalises to 2.
    rows.push_back({"not normalised: 2 / (1, 1, 0, 0)", {1.0, 1.0}, {2.0}, {2.0, 0.0}});
    check_gauss_1(api, rows);
}

TEST(BadInput, QdluAndQdinv) {
    check_inv_lu_1(api, common_inv_lu_1());
}

TEST(BadInput, QdMatrixSizes) {
    check_matrix_sizes(api);
}

TEST(BadInput, QdZeroPivots) {
    check_zero_pivots(api);
}

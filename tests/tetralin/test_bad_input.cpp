// tetralin on bad input: the tables of support/bad_input_lin.hpp (sizes of
// zero, of mixed sign and both negative; NaN and infinities in every word;
// subnormals; values beyond the splitting limit 2^997; zero pivots) for four
// words per number, and the rows whose answers are particular to the
// quad-double steps.
#include "tests/support/bad_input_lin.hpp"

using namespace bt_bad;

namespace {

lin_api const api = bt_test::tetralin_calls;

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

// Adding an export to the table without its rows here fails.
TEST(BadInput, EveryExportOfTetralin) {
    EXPECT_TRUE(bt_bad::every_export_has_a_test("tetralin"));
    bt_test::coverage const c = bt_test::covers(bt_test::names(api), "tetralin");
    EXPECT_TRUE(c.exact()) << "missing " << bt_test::join(c.missing) << ", unknown "
                           << bt_test::join(c.unknown);
}

// binolin on bad input: the tables of support/bad_input_lin.hpp (sizes of
// zero, of mixed sign and both negative; NaN and infinities in every word;
// subnormals; values beyond the splitting limit 2^997; zero pivots) for two
// words per number, and the rows whose answers are particular to the
// double-double steps.
#include "tests/support/bad_input_lin.hpp"

using namespace bt_bad;

namespace {

lin_api const api = bt_test::binolin_calls;

}  // namespace

TEST(BadInput, Ddsum) {
    std::vector<sum_row> rows = common_sums();
    rows.push_back({"one element not normalised, as stored", {{1.0, 1.0}}, 1, 1, {1.0, 1.0}});
    rows.push_back({"renormalised by a second element", {{1.0, 1.0}, {0.0}}, 1, 2, {2.0, 0.0}});
    check_sums(api, rows);
}

TEST(BadInput, Ddip) {
    check_ips(api, common_ips());
}

TEST(BadInput, DdnormTwo) {
    std::vector<ip_row> rows = common_norms();
    // The general product of (1, 1) with itself drops the product of the low
    // words: the square is (3, 0), and the norm the root of 3.
    rows.push_back({"not normalised: (1, 1)",
                    {{1.0, 1.0}},
                    {},
                    1,
                    {bt_test::H(0x3FFBB67AE8584CAA), bt_test::H(0x3C9CEC95D0B5C1E3)}});
    check_norms(api, rows);
}

TEST(BadInput, DdgaussNanAndInfinityInEveryWord) {
    check_gauss_poison(api);
}

TEST(BadInput, Ddgauss) {
    std::vector<small_row> rows = common_gauss_1();
    // The quotient divides by the high word only: 2 / (1, 1) gives 2 - 2.
    rows.push_back({"not normalised: 2 / (1, 1)", {1.0, 1.0}, {2.0}, {0.0, 0.0}});
    check_gauss_1(api, rows);
}

TEST(BadInput, DdluAndDdinv) {
    check_inv_lu_1(api, common_inv_lu_1());
}

TEST(BadInput, DdMatrixSizes) {
    check_matrix_sizes(api);
}

TEST(BadInput, DdZeroPivots) {
    check_zero_pivots(api);
}

// Adding an export to the table without its rows here fails.
TEST(BadInput, EveryExportOfBinolin) {
    EXPECT_TRUE(bt_bad::every_export_has_a_test("binolin"));
    bt_test::coverage const c = bt_test::covers(bt_test::names(api), "binolin");
    EXPECT_TRUE(c.exact()) << "missing " << bt_test::join(c.missing) << ", unknown "
                           << bt_test::join(c.unknown);
}

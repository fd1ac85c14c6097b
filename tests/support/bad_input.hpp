// Helpers of the bad-input tables (tests/<library>/test_bad_input.cpp):
// calls through guarded arrays, and the comparison of result words with a
// row's expectation.
#ifndef BINOTETRA_TESTS_SUPPORT_BAD_INPUT_HPP
#define BINOTETRA_TESTS_SUPPORT_BAD_INPUT_HPP

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/bits.hpp"
#include "tests/support/exports.hpp"
#include "tests/support/guarded.hpp"
#include "tests/support/mpfr.hpp"

namespace bt_bad {

using bt_guard::cells;
using bt_guard::make_cells;

// An expected word that is a zero of either sign (where the sign of a zero
// lower word is no part of what a row checks).
inline double any_zero() {
    return bt_guard::from_bits(0x7FF00000000ADD00ull);
}

inline bool matches(double want, double got) {
    if (bt_guard::to_bits(want) == bt_guard::to_bits(any_zero())) {
        return got == 0.0;
    }
    return bt_test::same(want, got);
}

inline std::string words(double const *w, int k) {
    std::string s;
    for (int i = 0; i < k; ++i) {
        s += (i ? ", " : "(") + bt_test::show(w[i]);
    }
    return s + ")";
}

// The k result words against the k expected ones (NaN matches any NaN).
inline ::testing::AssertionResult expect_words(double const *want, double const *got, int k) {
    for (int i = 0; i < k; ++i) {
        if (!matches(want[i], got[i])) {
            return ::testing::AssertionFailure()
                   << "got " << words(got, k) << ", expected " << words(want, k);
        }
    }
    return ::testing::AssertionSuccess();
}

// The k result words y against MPFR's f of the exact sum of the k argument
// words x: at least `bits` bits of relative error (for arguments that are
// not normalised, whose result the steps define only as "about f").
inline ::testing::AssertionResult expect_near(bt_mp::fn f, double const *x, double const *y, int k,
                                              double bits) {
    bt_mp::number ax, exact;
    bt_mp::set_sum(ax, x, k);
    bt_mp::reference(f, exact, ax);
    double const b = bt_mp::rel_bits(y, k, exact);
    if (b < bits) {
        return ::testing::AssertionFailure() << "result " << words(y, k) << " keeps " << b
                                             << " bits of " << words(x, k) << ", want " << bits;
    }
    return ::testing::AssertionSuccess();
}

// One call with every array guarded (poisoned under AddressSanitizer): the
// call must return 0, leave every guard cell, every input array and the
// size cells as they were.
template <class Call>
::testing::AssertionResult guarded_call(std::vector<cells *> const &arrays,
                                        std::vector<cells *> const &inputs,
                                        std::vector<std::int32_t> const &sizes,
                                        std::int32_t const *size_cells, Call call) {
    std::vector<cells> before;
    for (cells *c : inputs) before.push_back(*c);
    for (cells *c : arrays) bt_guard::poison(*c, true);
    std::int32_t const rc = call();
    for (cells *c : arrays) bt_guard::poison(*c, false);
    if (rc != 0) return ::testing::AssertionFailure() << "returned " << rc;
    for (std::size_t i = 0; i < arrays.size(); ++i) {
        if (!bt_guard::guards_intact(*arrays[i])) {
            return ::testing::AssertionFailure() << "wrote outside array " << i;
        }
    }
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (!bt_guard::same_cells(before[i], *inputs[i])) {
            return ::testing::AssertionFailure() << "changed input array " << i;
        }
    }
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (size_cells[i] != sizes[i]) return ::testing::AssertionFailure() << "changed a size";
    }
    return ::testing::AssertionSuccess();
}

// Every export of `library` has a test of the suite BadInput: one whose
// name, without case and underscores, contains the export's name without
// underscores (BadInput.DdnormTwo for ddnorm_two, BadInput.DdluAndDdinv for
// ddlu and ddinv).
inline ::testing::AssertionResult every_export_has_a_test(char const *library) {
    auto plain = [](std::string s) {
        std::string t;
        for (char c : s) {
            if (c != '_') t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return t;
    };
    std::vector<std::string> tested;
    ::testing::UnitTest const &all = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < all.total_test_suite_count(); ++i) {
        ::testing::TestSuite const &suite = *all.GetTestSuite(i);
        if (std::string(suite.name()) != "BadInput") continue;
        for (int j = 0; j < suite.total_test_count(); ++j) {
            std::string const name = plain(suite.GetTestInfo(j)->name());
            for (std::string const &e : bt_test::export_names(library)) {
                if (name.find(plain(e)) != std::string::npos) tested.push_back(e);
            }
        }
    }
    bt_test::coverage const c = bt_test::covers(tested, library);
    if (!c.missing.empty()) {
        return ::testing::AssertionFailure()
               << "no bad-input test for " << bt_test::join(c.missing);
    }
    return ::testing::AssertionSuccess();
}

// k component arrays of n cells, filled from the k words of each element.
inline std::vector<cells> component_arrays(std::vector<std::vector<double>> const &elems, int k,
                                           std::size_t n) {
    std::vector<cells> c;
    for (int j = 0; j < k; ++j) {
        c.push_back(make_cells(n));
        for (std::size_t i = 0; i < n && i < elems.size(); ++i) {
            c.back()[i] = elems[i][static_cast<std::size_t>(j)];
        }
    }
    return c;
}

inline std::vector<cells *> pointers(std::vector<cells> &c) {
    std::vector<cells *> p;
    for (cells &x : c) p.push_back(&x);
    return p;
}

inline std::vector<cells *> operator+(std::vector<cells *> a, std::vector<cells *> const &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace bt_bad

#endif  // BINOTETRA_TESTS_SUPPORT_BAD_INPUT_HPP

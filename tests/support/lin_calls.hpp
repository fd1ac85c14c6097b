// The six vector and matrix exports of binolin and of tetralin behind one
// set of signatures on guarded component arrays (k arrays per number), so
// that a test written once (the fuzz target, the bad-input tables) serves
// two words per number and four.  Each entry passes the component arrays in
// the order of the export's parameters.
#ifndef BINOTETRA_TESTS_SUPPORT_LIN_CALLS_HPP
#define BINOTETRA_TESTS_SUPPORT_LIN_CALLS_HPP

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/exports.hpp"
#include "tests/support/guarded.hpp"

namespace bt_test {

using bt_guard::cells;

// The index of each export in lin_calls::present.
enum lin_export : int { lin_sum, lin_ip, lin_norm, lin_gauss, lin_lu, lin_inv };

// A table of plain function pointers that lets one test body run against either library: the test
// picks a table, sizes its operands from k, asks present about an export and then calls through
// the matching pointer. The wrappers are lambdas without captures, so they convert to these
// pointer types and hold no state between calls; each returns the export's own status unchanged.
struct lin_calls {
    // Also the number of cells objects that every cells * argument below must point at: the
    // wrappers index 0 to k - 1 without a check, so with k = 4 they read a[3].
    int k;  // words per number
    char const *sum_name, *ip_name, *norm_name, *gauss_name, *lu_name, *inv_name;
    bool (*present)(int which);  // lin_sum .. lin_inv: is the export in the program?
    // The result is a bare double pointer handed on as it is, so the caller provides its room.
    // Dimensions travel by address, and only this entry takes two of them.
    std::int32_t (*sum)(double *result, cells *a, std::int32_t const *m, std::int32_t const *n);
    std::int32_t (*ip)(double *result, cells *x, cells *y, std::int32_t const *n);
    std::int32_t (*norm)(double *result, cells *x, std::int32_t const *n);
    std::int32_t (*gauss)(cells *x, cells *a, cells *b, std::int32_t const *n);
    // Both outputs come before the input here. All three operands share one type, so a swapped
    // pair would still compile.
    std::int32_t (*lu)(cells *l, cells *u, cells *a, std::int32_t const *n);
    std::int32_t (*inv)(cells *v, cells *a, cells *y, std::int32_t const *n);
};

// The names of the six exports of c, to be checked against the export table.
inline std::vector<std::string> names(lin_calls const &c) {
    // Same order as lin_export, so names(c)[lin_lu] is "ddlu" for the two-word table.
    return {c.sum_name, c.ip_name, c.norm_name, c.gauss_name, c.lu_name, c.inv_name};
}

// The case labels are the lin_export values written as literals, so a change to the enum's order
// has to be repeated here.
inline bool binolin_present(int which) {
    switch (which) {
        case 0:
            return available(ddsum);
        case 1:
            return available(ddip);
        case 2:
            return available(ddnorm_two);
        case 3:
            return available(ddgauss);
        case 4:
            return available(ddlu);
        default:
            // Reached by lin_inv (5), and equally by a value outside the enum.
            return available(ddinv);
    }
}

inline bool tetralin_present(int which) {
    switch (which) {
        case 0:
            return available(qdsum);
        case 1:
            return available(qdip);
        case 2:
            return available(qdnorm_two);
        case 3:
            return available(qdgauss);
        case 4:
            return available(qdlu);
        default:
            // As in the two-word version, lin_inv has no label of its own and lands here.
            return available(qdinv);
    }
}

// Initialised by position, so the entries must keep the order of the struct's members; two
// exchanged names would compile unnoticed.
inline constexpr lin_calls binolin_calls = {
    2,
    "ddsum",
    "ddip",
    "ddnorm_two",
    "ddgauss",
    "ddlu",
    "ddinv",
    binolin_present,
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
        // The words of one operand stay together before the next operand starts: x[0], x[1], then
        // a[0], a[1], then b[0], b[1].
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

// With k = 4, a three-operand call such as qdgauss expands to twelve component pointers followed
// by n.
inline constexpr lin_calls tetralin_calls = {
    4,
    "qdsum",
    "qdip",
    "qdnorm_two",
    "qdgauss",
    "qdlu",
    "qdinv",
    tetralin_present,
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

}  // namespace bt_test

#endif  // BINOTETRA_TESTS_SUPPORT_LIN_CALLS_HPP

// consumer.cpp: a C++ program built against an installed binotetra with the
// header binotetra.hpp and pkg-config:
//
//   c++ -std=c++17 consumer.cpp $(pkg-config --cflags --libs binotetra)
//
// It uses each library once and checks the bits of the results.
#include <binotetra.hpp>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

namespace {

int failures = 0;

void expect(char const *what, double got, std::uint64_t want) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &got, sizeof bits);
    if (bits != want) {
        std::cout << "FAIL " << what << ": " << std::hex << bits << ", expected " << want
                  << std::dec << "\n";
        ++failures;
    }
}

}  // namespace

int main() {
    bt::dd const r = sqrt(bt::dd(2));  // 1.4142135623730950488016887242096981
    expect("sqrt(dd(2)).hi", r.hi, 0x3FF6A09E667F3BCDu);
    expect("sqrt(dd(2)).lo", r.lo, 0xBC9BDD3413B26455u);
    // binofun's square root, called through its C declaration: the same bits
    // at 2 as bitetra's IEEE-grade one that sqrt(bt::dd) calls.
    double const two_hi = 2.0, two_lo = 0.0;
    double d_hi = 0.0, d_lo = 0.0;
    std::int32_t const one = 1;
    ::ddsqrt(&d_hi, &d_lo, &two_hi, &two_lo, &one, &one);
    expect("ddsqrt(2).hi", d_hi, 0x3FF6A09E667F3BCDu);
    expect("ddsqrt(2).lo", d_lo, 0xBC9BDD3413B26455u);
    bt::dd const third = bt::dd(1) / 3;
    expect("(dd(1) / 3).hi", third.hi, 0x3FD5555555555555u);
    expect("(dd(1) / 3).lo", third.lo, 0x3C75555555555555u);
    std::string const text = bt::to_string(bt::qd(1) / 3, 40);
    if (text != "3.333333333333333333333333333333333333333e-01" || !(third < bt::qd(1) / 3)) {
        std::cout << "FAIL qd(1) / 3: " << text << "\n";
        ++failures;
    }
    // One function of each of the other libraries, compared by exact value.
    bt::dd const s = bt::sum(std::vector<bt::dd>{1.0, 0x1p-60, 0x1p-100});
    bt::qd const q = bt::sum(std::vector<bt::qd>{1.0, 0x1p-60, 0x1p-130, 0x1p-200});
    if (!(s == bt::qd(1.0, 0x1p-60, 0x1p-100, 0.0)) ||
        !(q == bt::qd(1.0, 0x1p-60, 0x1p-130, 0x1p-200)) || !(sqrt(bt::qd(4)) == 2)) {
        std::cout << "FAIL sum or qd sqrt: " << s << " " << q << "\n";
        ++failures;
    }
    // tetrafun's square root, called through its C declaration: 2 at 4, as
    // bitetra's that sqrt(bt::qd) calls.
    double const four[4] = {4.0, 0.0, 0.0, 0.0};
    double root[4] = {};
    ::qdsqrt(&root[0], &root[1], &root[2], &root[3], &four[0], &four[1], &four[2], &four[3], &one,
             &one);
    expect("qdsqrt(4).c0", root[0], 0x4000000000000000u);
    expect("qdsqrt(4).c1", root[1], 0x0000000000000000u);
    // bitetralin's inner product, through its C declaration: 1e16 + 1 - 1e16
    // exactly.
    double const x_hi[3] = {1e16, 1.0, -1e16}, x_lo[3] = {}, y_hi[3] = {1.0, 1.0, 1.0},
                 y_lo[3] = {};
    double dot[2] = {};
    std::int32_t const three = 3;
    std::int32_t info = -9;
    ::dddot(&three, x_hi, x_lo, y_hi, y_lo, dot, &info);
    expect("dddot.hi", dot[0], 0x3FF0000000000000u);
    expect("dddot.lo", dot[1], 0x0000000000000000u);
    failures += info != 0 ? 1 : 0;
    std::cout << "sqrt(dd(2)) = " << std::setprecision(0) << r << "\n";
    if (failures == 0) {
        std::cout << "consumer.cpp: all checks passed\n";
    }
    return failures != 0 ? 1 : 0;
}

// example: double-double and quad-double numbers in C++ through the header
// binotetra.hpp.  Its output is examples/example_cpp.expected (the test
// example.cpp compares them).
#include <iomanip>
#include <iostream>
#include <vector>

#include "binotetra.hpp"

int main() {
    using bt::dd;
    using bt::qd;

    // Arithmetic: each operator is one call of the library (here dddiv).
    dd const third = dd(1) / 3;
    std::cout << third << "\n";                          // the stream's precision: 6 digits
    std::cout << std::setprecision(0) << third << "\n";  // 0: the shortest form that reads back
    std::cout << std::setprecision(40) << sqrt(qd(2)) << "\n";

    // 1 + 1e-20 - 1 is 0 in binary64; in double-double it is 1e-20.
    dd const tiny = (1.0 + dd(1e-20)) - 1.0;
    std::cout << std::setprecision(17) << tiny << "\n";

    // Comparisons by exact value; a dd with a qd is widened exactly.
    qd const q = qd(1) / 3;
    std::cout << std::boolalpha << (third < q) << " " << (qd(third) == third) << "\n";

    // Decimal text: parse reports whether the text is a number.
    bt::parse_result<qd> const tenth = bt::parse<qd>("0.1");
    std::cout << tenth.ok() << " " << bt::to_string(tenth.value, 50) << " "
              << bt::parse<dd>("0.1.2").ok() << "\n";

    // Whole arrays: one ddexpv call for the vector.
    std::vector<dd> const x = {0.5, 1.0, 2.0};
    for (dd const &y : exp(x)) {
        std::cout << bt::to_string(y, 32) << "\n";
    }

    // The Hilbert system of order 8, A x = b with b the row sums, so that x
    // is all ones: the error of the computed x in quad-double.
    std::size_t const n = 8;
    bt::qd_array a(n * n), b(n);
    for (std::size_t i = 0; i < n; ++i) {
        qd row;
        for (std::size_t j = 0; j < n; ++j) {
            qd const h = qd(1) / static_cast<double>(i + j + 1);
            a.set(i + j * n, h);
            row += h;
        }
        b.set(i, row);
    }
    bt::qd_array const solution = solve(a, b);
    qd worst = 0;
    for (std::size_t i = 0; i < n; ++i) {
        qd const error = abs(solution[i] - 1);
        worst = error > worst ? error : worst;
    }
    std::cout << "Hilbert 8: largest error " << bt::to_string(worst, 3) << "\n";
    return 0;
}

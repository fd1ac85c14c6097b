// Fuzz target of bitetra's decimal strings: ddtostr, qdtostr, ddfromstr,
// qdfromstr.
//
// The first byte picks the format (bit 0) and the test (the rest).  Text
// test: the remaining bytes, cut at the first NUL, are parsed; the status
// must be 0 or 1 (1 with the NaN 0x7FF8000000000000 in every word), and
// finite words, being normalised, must print with digits = 0 to a string
// that parses back to them.  Number test: K words from the bytes (any bits)
// and a digit count from -2 to 1102 are printed into a buffer of a size from
// the bytes, with guard bytes after it: nothing past *size may change, the
// status follows the size protocol, digits 1 .. 1100 agree with
// mpfr_get_str on the exact sum, and the text parses (status 0).
#include <mpfr.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_support.hpp"
#include "tests/support/mpfr.hpp"

using namespace bt_fuzz;

namespace {

std::int32_t print(int k, char *text, std::int32_t size, double const *w, std::int32_t digits) {
    std::int32_t status = 12345;
    std::int32_t r = k == 2 ? ddtostr(text, &status, &size, &w[0], &w[1], &digits)
                            : qdtostr(text, &status, &size, &w[0], &w[1], &w[2], &w[3], &digits);
    expect(r == 0, "returned non-zero", "tostr");
    return status;
}

std::int32_t parse(int k, char const *text, double *w) {
    std::int32_t status = 12345;
    std::int32_t r = k == 2 ? ddfromstr(&w[0], &w[1], &status, text)
                            : qdfromstr(&w[0], &w[1], &w[2], &w[3], &status, text);
    expect(r == 0, "returned non-zero", "fromstr");
    return status;
}

bool finite_words(int k, double const *w) {
    for (int j = 0; j < k; ++j) {
        if (!std::isfinite(w[j])) {
            return false;
        }
    }
    return true;
}

// The shortest text of normalised words parses back to the same bits.
void check_shortest(int k, double const *w) {
    char text[1200];
    // Only words that are the nearest decomposition of their own sum have a
    // text that parses back to them (parsed words can sum to a tie whose
    // nearest decomposition differs, e.g. (x, half an ulp of x)): their
    // exact expansion, at most 1100 digits, must parse back first.
    double exact[4];
    if (print(k, text, sizeof text, w, 1100) != 0 || parse(k, text, exact) != 0) {
        return;
    }
    for (int j = 0; j < k; ++j) {
        if (to_bits(exact[j]) != to_bits(w[j])) {
            return;
        }
    }
    expect(print(k, text, sizeof text, w, 0) == 0, "shortest text does not fit", "tostr");
    double back[4];
    expect(parse(k, text, back) == 0, "shortest text does not parse", "fromstr");
    for (int j = 0; j < k; ++j) {
        expect(to_bits(back[j]) == to_bits(w[j]), "shortest text parses to other words", text);
    }
}

void text_test(int k, input &in) {
    std::string text(reinterpret_cast<char const *>(in.p), in.n);
    text = text.substr(0, text.find('\0'));
    double w[4];
    std::int32_t const status = parse(k, text.c_str(), w);
    expect(status == 0 || status == 1, "status neither 0 nor 1", "fromstr");
    if (status == 1) {
        for (int j = 0; j < k; ++j) {
            expect(to_bits(w[j]) == 0x7FF8000000000000ull, "malformed text: not the NaN",
                   "fromstr");
        }
    } else if (finite_words(k, w)) {
        check_shortest(k, w);
    }
}

void number_test(int k, input &in) {
    double w[4];
    for (int j = 0; j < k; ++j) {
        w[j] = in.n >= 8 ? from_bits(u64(in)) : value(in);
    }
    std::int32_t const digits = int_in(in, -2, 1102);
    std::int32_t const size = int_in(in, -1, 1200);
    std::vector<char> buf(static_cast<std::size_t>(size > 0 ? size : 0) + 16, '\x5A');
    std::int32_t const status = print(k, size > 0 ? buf.data() : nullptr, size, w, digits);
    for (std::size_t i = static_cast<std::size_t>(size > 0 ? size : 0); i < buf.size(); ++i) {
        expect(buf[i] == '\x5A', "wrote past *size", "tostr");
    }
    if (digits < 0 || digits > 1100) {
        expect(status == -1, "bad digit count: status not -1", "tostr");
        return;
    }
    char text[1200];
    std::int32_t const need = print(k, text, sizeof text, w, digits);
    expect(need == 0, "text does not fit in 1200 bytes", "tostr");
    std::int32_t const length = static_cast<std::int32_t>(std::strlen(text)) + 1;
    if (length <= size) {
        expect(status == 0 && std::strcmp(buf.data(), text) == 0, "text differs", "tostr");
    } else {
        expect(status == length, "status is not the size needed", "tostr");
        expect(size < 1 || buf[0] == '\0', "buffer does not hold an empty string", "tostr");
    }
    double back[4];
    expect(parse(k, text, back) == 0, "printed text does not parse", text);
    if (!finite_words(k, w) || !finite_words(k, back)) {
        return;
    }
    if (digits == 0) {
        check_shortest(k, back);
    } else {
        bt_mp::number x(3000);
        bt_mp::set_sum(x.v, w, k);
        if (mpfr_zero_p(x.v)) {
            return;
        }
        std::vector<char> want(1200);
        mpfr_exp_t e = 0;
        mpfr_get_str(want.data(), &e, 10, static_cast<std::size_t>(digits), x.v, MPFR_RNDN);
        std::string got;
        for (char const *p = text; *p != 'e'; ++p) {
            if (*p != '.') {
                got += *p;
            }
        }
        expect(got == want.data(), "digits differ from mpfr_get_str", text);
        expect(std::stol(std::strchr(text, 'e') + 1) == static_cast<long>(e) - 1,
               "exponent differs from mpfr_get_str", text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const *data, std::size_t size) {
    input in{data, size, false};
    std::uint8_t const pick = u8(in);
    int const k = (pick & 1u) != 0 ? 4 : 2;
    if ((pick & 2u) != 0) {
        text_test(k, in);
    } else {
        number_test(k, in);
    }
    return 0;
}

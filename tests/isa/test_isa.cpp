// Every CPU path gives, word for word, the bits of the scalar kernels: the
// lane kernels of the libraries (ddsqrt, qdsqrt, qdpow, and the
// products and squares of ddip, ddnorm_two, qdip, qdnorm_two, the column
// updates and the inverse's row sums of the matrix routines of binolin and
// tetralin; bitetra's element-wise arithmetic and array functions) on random
// arrays with special values mixed in, every tail length up to 15 elements
// past the last full lane and a long array, with the inputs and outputs at
// different misalignments, and in place.  Each path the CPU supports is
// called directly; the dispatched path must be the widest of them.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/dd/dd.hpp"
#include "core/fun/dd_exp.hpp"
#include "core/fun/dd_trig.hpp"
#include "core/fun/qd_pow.hpp"
#include "core/qd/qd.hpp"
#include "core/simd/dispatch.hpp"
#include "lanes_all.hpp"
#include "tests/support/bits.hpp"
#include "tetrafun.h"

namespace {

using binotetra::dd_value;
using binotetra::qd_value;
using binotetra::simd::isa;
using bt_test::same;

std::uint64_t const kSeed = 0x5EED0CB7ull;

struct path_entry {
    isa path;
    binotetra::binofun_lanes const *binofun;
    binotetra::tetrafun_lanes const *tetrafun;
    binotetra::binolin_lanes const *binolin;
    binotetra::tetralin_lanes const *tetralin;
};

#define BT_ENTRY(p)                                                                      \
    path_entry {                                                                         \
        isa::p, &binotetra::isa_##p::binofun_table, &binotetra::isa_##p::tetrafun_table, \
            &binotetra::isa_##p::binolin_table, &binotetra::isa_##p::tetralin_table      \
    }

// The paths this build contains.
std::vector<path_entry> built_paths() {
    std::vector<path_entry> v;
    v.push_back(BT_ENTRY(portable));
#if BT_ARCH_x86_64
    v.push_back(BT_ENTRY(sse2));
#endif
#if BT_ARCH_x86_64
    v.push_back(BT_ENTRY(avx2));
#endif
#if BT_ARCH_x86_64
    v.push_back(BT_ENTRY(avx512));
#endif
    return v;
}

// Words that take the special branches: zeros, infinities, NaN, the largest
// and smallest magnitudes, integers and half-integers, the split's limit.
std::vector<double> const kSpecial = {0.0,
                                      -0.0,
                                      bt_test::Inf,
                                      -bt_test::Inf,
                                      bt_test::NaN,
                                      -bt_test::NaN,
                                      1.0,
                                      -1.0,
                                      0.5,
                                      -0.5,
                                      2.5,
                                      0.49999999999999994,
                                      4503599627370496.0,
                                      9007199254740993.0,
                                      1e300,
                                      -1e300,
                                      1.7976931348623157e308,
                                      4.9406564584124654e-324,
                                      -2.2250738585072014e-308,
                                      1e-17,
                                      134217729.0};

double draw(std::mt19937_64 &rng) {
    if (std::uniform_int_distribution<int>(0, 9)(rng) == 0) {
        return kSpecial[std::uniform_int_distribution<std::size_t>(0, kSpecial.size() - 1)(rng)];
    }
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    return std::ldexp(u(rng), std::uniform_int_distribution<int>(-60, 60)(rng));
}

// K component arrays of n numbers at offset off: each word below half an
// ulp of the one before (or, now and then, a special word).  positive:
// mostly non-negative leading words, so that roots take the Newton steps.
struct arrays {
    std::vector<double> buf[4];
    double *p[4] = {};
    arrays(std::mt19937_64 &rng, int k, std::int64_t n, std::size_t off, bool positive) {
        std::uniform_real_distribution<double> u(-0.5, 0.5);
        for (int j = 0; j < k; ++j) {
            buf[j].assign(static_cast<std::size_t>(n) + off + 8, 12345.0);
            p[j] = buf[j].data() + off;
        }
        for (std::int64_t i = 0; i < n; ++i) {
            double w = draw(rng);
            if (positive && i % 3 != 0) {
                w = std::fabs(w);
            }
            for (int j = 0; j < k; ++j) {
                p[j][i] = w;
                w = w * u(rng) * 0x1p-52;
                if (std::uniform_int_distribution<int>(0, 15)(rng) == 0) {
                    w = i % 5 == 0 ? 0.0 : draw(rng);
                }
            }
        }
    }
    double const *const *in() const { return p; }
    dd_value dd(std::int64_t i) const { return {p[0][i], p[1][i]}; }
    qd_value qd(std::int64_t i) const { return {p[0][i], p[1][i], p[2][i], p[3][i]}; }
};

// Counts per path: words compared, words that differ.
struct tally {
    long long words = 0;
    long long bad = 0;
};

struct checker {
    tally &t;
    std::string path;
    std::int64_t n;

    void word(char const *what, std::int64_t i, double want, double got) {
        ++t.words;
        if (!same(want, got) && ++t.bad <= 20) {
            ADD_FAILURE() << path << " " << what << " n=" << n << " i=" << i << ": got "
                          << bt_test::show(got) << ", scalar " << bt_test::show(want);
        }
    }
    void dd(char const *what, std::int64_t i, dd_value want, arrays const &out) {
        word(what, i, want.hi, out.p[0][i]);
        word(what, i, want.lo, out.p[1][i]);
    }
    void qd(char const *what, std::int64_t i, qd_value want, arrays const &out) {
        word(what, i, want.c0, out.p[0][i]);
        word(what, i, want.c1, out.p[1][i]);
        word(what, i, want.c2, out.p[2][i]);
        word(what, i, want.c3, out.p[3][i]);
    }
    // Nothing written outside the n elements.
    void untouched(char const *what, arrays const &out, int k, std::size_t off) {
        for (int j = 0; j < k; ++j) {
            for (std::size_t i = 0; i < out.buf[j].size(); ++i) {
                bool const inside = i >= off && i < off + static_cast<std::size_t>(n);
                if (!inside && bt_test::bits(out.buf[j][i]) != bt_test::bits(12345.0)) {
                    ADD_FAILURE() << path << " " << what << " wrote outside its output, n=" << n;
                    return;
                }
            }
        }
    }
};

// Exponents of qdpow: zero of both signs, small and large powers, negative
// ones, fractions, and those without an integer part.
std::vector<double> const kExponents = {0.0,   -0.0,   1.0,    2.0,          3.5,
                                        17.0,  -1.0,   -5.9,   40.0,         0.25,
                                        1e300, 0x1p63, 0x1p62, bt_test::NaN, -bt_test::Inf};

void check_path(path_entry const &p, tally &t, std::mt19937_64 &rng, std::int64_t n,
                std::size_t in_off, std::size_t out_off, int round) {
    checker c{t, p.binofun->isa, n};
    // The element-wise kernels, out of place and in place.
    {
        arrays const a(rng, 2, n, in_off, true);
        arrays r(rng, 2, 0, out_off, false);
        for (int j = 0; j < 2; ++j) {
            r.buf[j].assign(static_cast<std::size_t>(n) + out_off + 8, 12345.0);
            r.p[j] = r.buf[j].data() + out_off;
        }
        p.binofun->ddsqrt(r.p, a.in(), n);
        for (std::int64_t i = 0; i < n; ++i) {
            c.dd("ddsqrt", i, binotetra::dd_sqrt(a.dd(i)), r);
        }
        c.untouched("ddsqrt", r, 2, out_off);
        arrays b = a;
        for (int j = 0; j < 2; ++j) {
            b.p[j] = b.buf[j].data() + in_off;
        }
        p.binofun->ddsqrt(b.p, b.in(), n);
        for (std::int64_t i = 0; i < n; ++i) {
            c.dd("ddsqrt in place", i, binotetra::dd_sqrt(a.dd(i)), b);
        }
    }
    {
        arrays const a(rng, 4, n, in_off, true);
        arrays r(rng, 4, 0, out_off, false);
        for (int j = 0; j < 4; ++j) {
            r.buf[j].assign(static_cast<std::size_t>(n) + out_off + 8, 12345.0);
            r.p[j] = r.buf[j].data() + out_off;
        }
        p.tetrafun->qdsqrt(r.p, a.in(), n);
        for (std::int64_t i = 0; i < n; ++i) {
            c.qd("qdsqrt", i, binotetra::qd_sqrt(a.qd(i)), r);
        }
        c.untouched("qdsqrt", r, 4, out_off);
        double const e = kExponents[static_cast<std::size_t>(round) % kExponents.size()];
        p.tetrafun->qdpow(r.p, a.in(), e, n);
        for (std::int64_t i = 0; i < n; ++i) {
            qd_value const want =
                e == 0.0 ? qd_value{1.0, 0.0, 0.0, 0.0} : binotetra::qd_pow(a.qd(i), e);
            c.qd("qdpow", i, want, r);
        }
        c.untouched("qdpow", r, 4, out_off);
        arrays b = a;
        for (int j = 0; j < 4; ++j) {
            b.p[j] = b.buf[j].data() + in_off;
        }
        p.tetrafun->qdsqrt(b.p, b.in(), n);
        for (std::int64_t i = 0; i < n; ++i) {
            c.qd("qdsqrt in place", i, binotetra::qd_sqrt(a.qd(i)), b);
        }
    }
    // The terms of the reductions.
    {
        arrays const x(rng, 2, n, in_off, false);
        arrays const y(rng, 2, n, (in_off + 1) % 4, false);
        arrays r(rng, 2, 0, out_off, false);
        for (int j = 0; j < 2; ++j) {
            r.buf[j].assign(static_cast<std::size_t>(n) + out_off + 8, 12345.0);
            r.p[j] = r.buf[j].data() + out_off;
        }
        p.binolin->ip_products(r.p, x.in(), y.in(), n);
        for (std::int64_t i = 0; i < n; ++i) {
            c.dd("ddip products", i, binotetra::dd_mul(x.dd(i), y.dd(i)), r);
        }
        p.binolin->norm_squares(r.p, x.in(), n);
        for (std::int64_t i = 0; i < n; ++i) {
            c.dd("ddnorm_two squares", i, binotetra::dd_mul(x.dd(i), x.dd(i)), r);
        }
        c.untouched("binolin terms", r, 2, out_off);
    }
    {
        arrays const x(rng, 4, n, in_off, false);
        arrays const y(rng, 4, n, (in_off + 3) % 4, false);
        arrays r(rng, 4, 0, out_off, false);
        for (int j = 0; j < 4; ++j) {
            r.buf[j].assign(static_cast<std::size_t>(n) + out_off + 8, 12345.0);
            r.p[j] = r.buf[j].data() + out_off;
        }
        p.tetralin->ip_products(r.p, x.in(), y.in(), n);
        for (std::int64_t i = 0; i < n; ++i) {
            c.qd("qdip products", i, binotetra::qd_mul(x.qd(i), y.qd(i)), r);
        }
        p.tetralin->norm_squares(r.p, x.in(), n);
        for (std::int64_t i = 0; i < n; ++i) {
            c.qd("qdnorm_two squares", i, binotetra::qd_sqr(x.qd(i)), r);
        }
        c.untouched("tetralin terms", r, 4, out_off);
    }
    // The column updates, a[i] = a[i] - x[i] * u in place in a; every third
    // round u leads with a special word.
    for (int k : {2, 4}) {
        arrays const a(rng, k, n, out_off, false);
        arrays const x(rng, k, n, in_off, false);
        arrays uw(rng, k, 1, 0, false);
        if (round % 3 == 0) {
            uw.p[0][0] = kSpecial[static_cast<std::size_t>(round / 3) % kSpecial.size()];
        }
        arrays r = a;
        for (int j = 0; j < k; ++j) {
            r.p[j] = r.buf[j].data() + out_off;
        }
        double u_words[4] = {};
        for (int j = 0; j < k; ++j) {
            u_words[j] = uw.p[j][0];
        }
        if (k == 2) {
            dd_value const u{u_words[0], u_words[1]};
            p.binolin->column_update(r.p, x.in(), u_words, n);
            for (std::int64_t i = 0; i < n; ++i) {
                c.dd("ddgauss/ddlu/ddinv column update", i,
                     binotetra::dd_sub(a.dd(i), binotetra::dd_mul(x.dd(i), u)), r);
            }
        } else {
            qd_value const u{u_words[0], u_words[1], u_words[2], u_words[3]};
            p.tetralin->column_update(r.p, x.in(), u_words, n);
            for (std::int64_t i = 0; i < n; ++i) {
                c.qd("qdgauss/qdlu/qdinv column update", i,
                     binotetra::qd_sub(a.qd(i), binotetra::qd_mul(x.qd(i), u)), r);
            }
        }
        c.untouched("column update", r, k, out_off);
    }
    // The row sums of the inverse's substitutions, t[i] = t[i] - sum of
    // c_k * w(k, i) over count rows of w (then divided by d): up to 17 rows,
    // more than a block of lanes holds, a leading dimension past the row
    // and coefficients three elements apart; every third round d leads with
    // a special word.
    for (int k : {2, 4}) {
        std::int64_t const count = (round % 4) * 5 + n % 3;
        std::int64_t const ld = n + 3;
        std::int64_t const cs = 3;
        arrays const w(rng, k, count * ld, in_off, false);
        arrays const cf(rng, k, count * cs, (in_off + 1) % 4, false);
        arrays const row(rng, k, n, out_off, false);
        arrays dw(rng, k, 1, 0, false);
        if (round % 3 == 0) {
            dw.p[0][0] = kSpecial[static_cast<std::size_t>(round / 3) % kSpecial.size()];
        }
        for (bool const divide : {false, true}) {
            arrays r = row;
            for (int j = 0; j < k; ++j) {
                r.p[j] = r.buf[j].data() + out_off;
            }
            double const *const d = divide ? dw.p[0] : nullptr;
            double d_words[4] = {};
            for (int j = 0; j < k; ++j) {
                d_words[j] = dw.p[j][0];
            }
            if (k == 2) {
                p.binolin->row_update(r.p, w.in(), ld, cf.in(), cs, count,
                                      d != nullptr ? d_words : nullptr, n);
                for (std::int64_t i = 0; i < n; ++i) {
                    dd_value s{0.0, 0.0};
                    for (std::int64_t j = 0; j < count; ++j) {
                        s = binotetra::dd_add(s,
                                              binotetra::dd_mul(cf.dd(j * cs), w.dd(j * ld + i)));
                    }
                    dd_value want = binotetra::dd_sub(row.dd(i), s);
                    if (divide) {
                        want = binotetra::dd_div(want, dw.dd(0));
                    }
                    c.dd(divide ? "ddinv back row sums" : "ddinv forward row sums", i, want, r);
                }
            } else {
                p.tetralin->row_update(r.p, w.in(), ld, cf.in(), cs, count,
                                       d != nullptr ? d_words : nullptr, n);
                for (std::int64_t i = 0; i < n; ++i) {
                    qd_value s{0.0, 0.0, 0.0, 0.0};
                    for (std::int64_t j = 0; j < count; ++j) {
                        s = binotetra::qd_add(s,
                                              binotetra::qd_mul(cf.qd(j * cs), w.qd(j * ld + i)));
                    }
                    qd_value want = binotetra::qd_sub(row.qd(i), s);
                    if (divide) {
                        want = binotetra::qd_div(want, dw.qd(0));
                    }
                    c.qd(divide ? "qdinv back row sums" : "qdinv forward row sums", i, want, r);
                }
            }
            c.untouched("row sums", r, k, out_off);
        }
    }
}

// ---------------------------------------------------------------------------
// bitetra: the element-wise arithmetic of both number types and the
// double-double array functions, against the scalar kernels.
// ---------------------------------------------------------------------------

#define BT_BITETRA_TABLE(p) \
    case isa::p:            \
        return &binotetra::isa_##p::bitetra_table

binotetra::bitetra_lanes const *bitetra_table(isa p) {
    switch (p) {
        BT_BITETRA_TABLE(portable);
#if BT_ARCH_x86_64
        BT_BITETRA_TABLE(sse2);
#endif
#if BT_ARCH_x86_64
        BT_BITETRA_TABLE(avx2);
#endif
#if BT_ARCH_x86_64
        BT_BITETRA_TABLE(avx512);
#endif
        default:
            break;
    }
    return nullptr;
}

// Leading words of the arguments of the array functions: the edges of exp
// (its fixed answers from +-709 on, the subnormal results below about
// -708.4, the exact arguments 0 and 1), multiples of pi/2 and pi/16 (t = 0,
// and tan's pole), arguments whose reduction fails (quadrant or table-step
// marker, NaN), and the special words.
std::vector<double> const kFunctionWords = {0.0,
                                            -0.0,
                                            1.0,
                                            -1.0,
                                            709.0,
                                            -709.0,
                                            708.99999999999989,
                                            -708.99999999999989,
                                            709.78,
                                            -708.5,
                                            -745.0,
                                            -1000.0,
                                            1e300,
                                            0x1.62e42fefa39efp-1,
                                            1.5707963267948966,
                                            -1.5707963267948966,
                                            3.141592653589793,
                                            4.71238898038469,
                                            0.19634954084936207,
                                            0.39269908169872414,
                                            -0.7853981633974483,
                                            2.83e16,
                                            5e16,
                                            1e22,
                                            1e31,
                                            -3e32,
                                            8.5e300,
                                            1.7976931348623157e308,
                                            bt_test::Inf,
                                            -bt_test::Inf,
                                            bt_test::NaN,
                                            1e-17,
                                            3e-16,
                                            4.9406564584124654e-324};

// n arguments at offset off: mostly uniform in [-10, 10] or of magnitude
// 2^-60 .. 2^10 with a low word below half an ulp, every fourth one with a
// leading word of kFunctionWords and a zero, tiny or special low word.
arrays function_arguments(std::mt19937_64 &rng, std::int64_t n, std::size_t off) {
    arrays a(rng, 2, 0, off, false);
    for (int j = 0; j < 2; ++j) {
        a.buf[j].assign(static_cast<std::size_t>(n) + off + 8, 12345.0);
        a.p[j] = a.buf[j].data() + off;
    }
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    for (std::int64_t i = 0; i < n; ++i) {
        int const kind = std::uniform_int_distribution<int>(0, 7)(rng);
        double hi = 0.0;
        if (kind < 2) {
            hi = kFunctionWords[std::uniform_int_distribution<std::size_t>(
                0, kFunctionWords.size() - 1)(rng)];
        } else if (kind < 6) {
            hi = 10.0 * u(rng);
        } else {
            hi = std::ldexp(u(rng), std::uniform_int_distribution<int>(-60, 10)(rng));
        }
        double lo = hi * u(rng) * 0x1p-53;
        int const low = std::uniform_int_distribution<int>(0, 9)(rng);
        if (low == 0 || !std::isfinite(lo)) {
            lo = 0.0;
        } else if (low == 1) {
            lo = draw(rng);
        }
        a.p[0][i] = hi;
        a.p[1][i] = lo;
    }
    return a;
}

void check_bitetra(binotetra::bitetra_lanes const &t, tally &ty, std::mt19937_64 &rng,
                   std::int64_t n, std::size_t in_off, std::size_t out_off) {
    checker c{ty, t.isa, n};
    auto const fresh = [n, out_off](std::mt19937_64 &g, int k) {
        arrays r(g, k, 0, out_off, false);
        for (int j = 0; j < k; ++j) {
            r.buf[j].assign(static_cast<std::size_t>(n) + out_off + 8, 12345.0);
            r.p[j] = r.buf[j].data() + out_off;
        }
        return r;
    };
    // The element-wise arithmetic: out of place, and in place in a and in b.
    {
        arrays const a(rng, 2, n, in_off, false);
        arrays const b(rng, 2, n, (in_off + 1) % 4, false);
        struct {
            char const *name;
            binotetra::lanes_binary f;
            dd_value (*op)(dd_value, dd_value);
        } const ops[] = {{"ddadd", t.ddadd, binotetra::dd_add},
                         {"ddsub", t.ddsub, binotetra::dd_sub},
                         {"ddmul", t.ddmul, binotetra::dd_mul},
                         {"dddiv", t.dddiv, binotetra::dd_div}};
        for (auto const &o : ops) {
            arrays r = fresh(rng, 2);
            o.f(r.p, a.in(), b.in(), n);
            for (std::int64_t i = 0; i < n; ++i) {
                c.dd(o.name, i, o.op(a.dd(i), b.dd(i)), r);
            }
            c.untouched(o.name, r, 2, out_off);
            for (bool const into_a : {true, false}) {
                arrays x = into_a ? a : b;
                std::size_t const off = into_a ? in_off : (in_off + 1) % 4;
                for (int j = 0; j < 2; ++j) {
                    x.p[j] = x.buf[j].data() + off;
                }
                o.f(x.p, into_a ? x.in() : a.in(), into_a ? b.in() : x.in(), n);
                for (std::int64_t i = 0; i < n; ++i) {
                    c.dd(into_a ? "dd arithmetic in place in a" : "dd arithmetic in place in b", i,
                         o.op(a.dd(i), b.dd(i)), x);
                }
            }
        }
    }
    {
        arrays const a(rng, 4, n, in_off, false);
        arrays const b(rng, 4, n, (in_off + 3) % 4, false);
        struct {
            char const *name;
            binotetra::lanes_binary f;
            qd_value (*op)(qd_value, qd_value);
        } const ops[] = {{"qdadd", t.qdadd, binotetra::qd_add},
                         {"qdsub", t.qdsub, binotetra::qd_sub},
                         {"qdmul", t.qdmul, binotetra::qd_mul},
                         {"qddiv", t.qddiv, binotetra::qd_div}};
        for (auto const &o : ops) {
            arrays r = fresh(rng, 4);
            o.f(r.p, a.in(), b.in(), n);
            for (std::int64_t i = 0; i < n; ++i) {
                c.qd(o.name, i, o.op(a.qd(i), b.qd(i)), r);
            }
            c.untouched(o.name, r, 4, out_off);
            arrays x = a;
            for (int j = 0; j < 4; ++j) {
                x.p[j] = x.buf[j].data() + in_off;
            }
            o.f(x.p, x.in(), b.in(), n);
            for (std::int64_t i = 0; i < n; ++i) {
                c.qd("qd arithmetic in place", i, o.op(a.qd(i), b.qd(i)), x);
            }
        }
    }
    // The double-double array functions, out of place and in place.
    {
        arrays const a = function_arguments(rng, n, in_off);
        struct {
            char const *name;
            binotetra::lanes_elementwise f;
            dd_value (*fn)(dd_value);
        } const fns[] = {{"ddexpv", t.ddexpv, binotetra::dd_exp},
                         {"ddsinv", t.ddsinv, binotetra::dd_sin},
                         {"ddcosv", t.ddcosv, binotetra::dd_cos},
                         {"ddtanv", t.ddtanv, binotetra::dd_tan}};
        for (auto const &f : fns) {
            arrays r = fresh(rng, 2);
            f.f(r.p, a.in(), n);
            for (std::int64_t i = 0; i < n; ++i) {
                c.dd(f.name, i, f.fn(a.dd(i)), r);
            }
            c.untouched(f.name, r, 2, out_off);
            arrays x = a;
            for (int j = 0; j < 2; ++j) {
                x.p[j] = x.buf[j].data() + in_off;
            }
            f.f(x.p, x.in(), n);
            for (std::int64_t i = 0; i < n; ++i) {
                c.dd(f.name, i, f.fn(a.dd(i)), x);
            }
        }
    }
}

TEST(CpuPaths, BitetraLanesGiveTheScalarBits) {
    std::uint64_t const seed = 0xB17E7A01ull;
    std::printf("seed 0x%016" PRIX64 "\n", seed);
    isa const detected = binotetra::simd::detected_isa();
    EXPECT_EQ(bitetra_table(binotetra::simd::chosen_isa()), &binotetra::bitetra_chosen_lanes());
    int tested = 0;
    for (path_entry const &p : built_paths()) {
        binotetra::bitetra_lanes const *t = bitetra_table(p.path);
        ASSERT_NE(t, nullptr);
        if (static_cast<int>(p.path) > static_cast<int>(detected)) {
            std::printf("path %-12s skipped: this CPU lacks it\n", t->isa);
            continue;
        }
        std::mt19937_64 rng(seed);
        tally ty;
        std::vector<std::int64_t> lengths;
        for (std::int64_t n = 0; n <= 15; ++n) {
            lengths.push_back(n);
        }
        lengths.push_back(1021);
        for (std::int64_t n : lengths) {
            for (std::size_t in_off = 0; in_off < 4; ++in_off) {
                for (std::size_t out_off : {std::size_t{0}, std::size_t{3}}) {
                    check_bitetra(*t, ty, rng, n, in_off, (in_off + out_off) % 4);
                }
            }
        }
        std::printf("path %-12s bitetra, %d words per lane: %lld words compared, %lld differ\n",
                    t->isa, t->width, ty.words, ty.bad);
        EXPECT_EQ(ty.bad, 0);
        ++tested;
    }
    EXPECT_GE(tested, 1);
}

// The first calls in the process, from many threads at once.
TEST(CpuPaths, FirstCallsFromManyThreadsAgree) {
    std::vector<std::thread> threads;
    std::vector<int> seen(16, -1);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back(
            [&seen, i] { seen[i] = static_cast<int>(binotetra::simd::chosen_isa()); });
    }
    for (std::thread &t : threads) {
        t.join();
    }
    for (int s : seen) {
        EXPECT_EQ(s, static_cast<int>(binotetra::simd::chosen_isa()));
    }
}

TEST(CpuPaths, DispatchChoosesTheWidestPathThisCpuSupports) {
    isa const detected = binotetra::simd::detected_isa();
    isa const chosen = binotetra::simd::chosen_isa();
    binotetra::binofun_lanes const &table = binotetra::binofun_chosen_lanes();
    std::printf("detected isa: %s; chosen isa: %s (%s, %d words)\n",
                binotetra::simd::isa_name(detected), binotetra::simd::isa_name(chosen), table.isa,
                table.width);
    isa widest = isa::portable;
    for (path_entry const &p : built_paths()) {
        if (static_cast<int>(p.path) <= static_cast<int>(detected)) {
            widest = p.path;
        }
        if (p.path == chosen) {
            EXPECT_EQ(p.binofun, &table);
            EXPECT_EQ(p.tetralin, &binotetra::tetralin_chosen_lanes());
        }
    }
    EXPECT_EQ(chosen, widest);
}

TEST(CpuPaths, EveryPathGivesTheScalarBits) {
    std::printf("seed 0x%016" PRIX64 "\n", kSeed);
    isa const detected = binotetra::simd::detected_isa();
    int tested = 0;
    for (path_entry const &p : built_paths()) {
        if (static_cast<int>(p.path) > static_cast<int>(detected)) {
            std::printf("path %-12s skipped: this CPU lacks it\n", p.binofun->isa);
            continue;
        }
        std::mt19937_64 rng(kSeed);
        tally t;
        std::vector<std::int64_t> lengths;
        for (std::int64_t n = 0; n <= 15; ++n) {
            lengths.push_back(n);
        }
        lengths.push_back(1021);
        int round = 0;
        for (std::int64_t n : lengths) {
            for (std::size_t in_off = 0; in_off < 4; ++in_off) {
                for (std::size_t out_off : {std::size_t{0}, std::size_t{3}}) {
                    check_path(p, t, rng, n, in_off, (in_off + out_off) % 4, round++);
                }
            }
        }
        std::printf("path %-12s %d words per lane: %lld words compared, %lld differ\n",
                    p.binofun->isa, p.binofun->width, t.words, t.bad);
        EXPECT_EQ(t.bad, 0);
        ++tested;
    }
    EXPECT_GE(tested, 1);
}

// ---------------------------------------------------------------------------
// The quad-double array functions of bitetra (qdexpv, qdsinv, qdcosv,
// qdtanv) on every path against the scalar exports of tetrafun.
// ---------------------------------------------------------------------------

std::uint64_t const kBitetraQdSeed = 0x5EED0CB8ull;

struct bitetra_qd_entry {
    isa path;
    binotetra::bitetra_lanes const *lanes;
};

std::vector<bitetra_qd_entry> bitetra_qd_tables() {
    std::vector<bitetra_qd_entry> v;
    v.push_back({isa::portable, &binotetra::isa_portable::bitetra_table});
#if BT_ARCH_x86_64
    v.push_back({isa::sse2, &binotetra::isa_sse2::bitetra_table});
#endif
#if BT_ARCH_x86_64
    v.push_back({isa::avx2, &binotetra::isa_avx2::bitetra_table});
#endif
#if BT_ARCH_x86_64
    v.push_back({isa::avx512, &binotetra::isa_avx512::bitetra_table});
#endif
    return v;
}

using qd_scalar_export = std::int32_t (*)(double *, double *, double *, double *, double const *,
                                          double const *, double const *, double const *);
using qd_lane_kernel = void (*)(double *const *, double const *const *, std::int64_t);

qd_value scalar_qd(qd_scalar_export f, qd_value a) {
    qd_value r{};
    f(&r.c0, &r.c1, &r.c2, &r.c3, &a.c0, &a.c1, &a.c2, &a.c3);
    return r;
}

// Leading words that reach every case of the four functions: the fixed
// answers of exp (zero, one, |a0| >= 709, d = +-1023 and the subnormal
// results below it, d = 0), the trigonometric failures (NaN, infinities,
// quadrants and steps out of range from 2.83e16 on, 1e300), zero c0 with
// lower words, and each quadrant with step 0 (multiples of pi/2 and
// arguments below pi/2048).
std::vector<double> const kQdFunctionWords = {0.0,
                                              -0.0,
                                              1.0,
                                              -1.0,
                                              bt_test::NaN,
                                              -bt_test::NaN,
                                              bt_test::Inf,
                                              -bt_test::Inf,
                                              709.0,
                                              -709.0,
                                              708.9,
                                              709.5,
                                              -708.9,
                                              -708.5,
                                              -745.2,
                                              0.3,
                                              -0.3,
                                              1e-300,
                                              1e-17,
                                              4.9406564584124654e-324,
                                              1e31,
                                              -3e32,
                                              2.83e16,
                                              3.5e16,
                                              5e16,
                                              1e22,
                                              1e300,
                                              -1e300,
                                              1.7976931348623157e308,
                                              0.785398163397448,
                                              1.5707963267948966,
                                              -1.5707963267948966,
                                              3.141592653589793,
                                              -3.141592653589793,
                                              4.71238898038469,
                                              -4.71238898038469,
                                              6.283185307179586,
                                              -2.356194490192345,
                                              0.0015,
                                              -0.0012,
                                              0x1p-30};

double qd_function_word(std::mt19937_64 &rng) {
    int const pick = std::uniform_int_distribution<int>(0, 7)(rng);
    if (pick == 0) {
        return kQdFunctionWords[std::uniform_int_distribution<std::size_t>(
            0, kQdFunctionWords.size() - 1)(rng)];
    }
    if (pick == 1) {
        return draw(rng);
    }
    if (pick == 2) {  // near a multiple of pi/2: step 0 in every quadrant
        double const q = static_cast<double>(std::uniform_int_distribution<int>(-4, 4)(rng));
        return q * 1.5707963267948966 + std::uniform_real_distribution<double>(-1e-3, 1e-3)(rng);
    }
    return std::uniform_real_distribution<double>(-10.0, 10.0)(rng);
}

// n arguments at offset off: a leading word from qd_function_word, each
// lower word below half an ulp of the one before, now and then a zero or
// a special word (so that c0 = 0 with lower words and tails that are not
// normalised occur).
arrays qd_function_arguments(std::mt19937_64 &rng, std::int64_t n, std::size_t off) {
    arrays a(rng, 4, n, off, false);
    std::uniform_real_distribution<double> u(-0.5, 0.5);
    for (std::int64_t i = 0; i < n; ++i) {
        double w = qd_function_word(rng);
        for (int j = 0; j < 4; ++j) {
            a.p[j][i] = w;
            w = w * u(rng) * 0x1p-52;
            int const odd = std::uniform_int_distribution<int>(0, 11)(rng);
            if (odd == 0) {
                w = 0.0;
            } else if (odd == 1) {
                w = draw(rng);
            }
        }
    }
    return a;
}

void check_bitetra_qd(bitetra_qd_entry const &e, tally &t, std::mt19937_64 &rng, std::int64_t n,
                      std::size_t in_off, std::size_t out_off) {
    checker c{t, e.lanes->isa, n};
    struct {
        char const *name;
        qd_lane_kernel lanes;
        qd_scalar_export scalar;
    } const functions[] = {{"qdexpv", e.lanes->qdexpv, qdexp},
                           {"qdsinv", e.lanes->qdsinv, qdsin},
                           {"qdcosv", e.lanes->qdcosv, qdcos},
                           {"qdtanv", e.lanes->qdtanv, qdtan}};
    for (auto const &f : functions) {
        arrays const a = qd_function_arguments(rng, n, in_off);
        arrays r(rng, 4, 0, out_off, false);
        for (int j = 0; j < 4; ++j) {
            r.buf[j].assign(static_cast<std::size_t>(n) + out_off + 8, 12345.0);
            r.p[j] = r.buf[j].data() + out_off;
        }
        f.lanes(r.p, a.in(), n);
        for (std::int64_t i = 0; i < n; ++i) {
            c.qd(f.name, i, scalar_qd(f.scalar, a.qd(i)), r);
        }
        c.untouched(f.name, r, 4, out_off);
        arrays b = a;
        for (int j = 0; j < 4; ++j) {
            b.p[j] = b.buf[j].data() + in_off;
        }
        f.lanes(b.p, b.in(), n);
        for (std::int64_t i = 0; i < n; ++i) {
            c.qd(f.name, i, scalar_qd(f.scalar, a.qd(i)), b);
        }
    }
}

TEST(CpuPaths, BitetraQuadDoubleFunctionsGiveTheScalarBits) {
    std::printf("seed 0x%016" PRIX64 "\n", kBitetraQdSeed);
    isa const detected = binotetra::simd::detected_isa();
    int tested = 0;
    for (bitetra_qd_entry const &e : bitetra_qd_tables()) {
        if (static_cast<int>(e.path) > static_cast<int>(detected)) {
            std::printf("path %-12s skipped: this CPU lacks it\n", e.lanes->isa);
            continue;
        }
        if (e.path == binotetra::simd::chosen_isa()) {
            EXPECT_EQ(e.lanes, &binotetra::bitetra_chosen_lanes());
        }
        std::mt19937_64 rng(kBitetraQdSeed);
        tally t;
        for (std::int64_t n = 0; n <= 15; ++n) {
            for (std::size_t in_off = 0; in_off < 4; ++in_off) {
                check_bitetra_qd(e, t, rng, n, in_off,
                                 (in_off + 3 * static_cast<std::size_t>(n)) % 4);
            }
        }
        check_bitetra_qd(e, t, rng, 403, 1, 2);
        std::printf("path %-12s qdexpv, qdsinv, qdcosv, qdtanv: %lld words compared, %lld differ\n",
                    e.lanes->isa, t.words, t.bad);
        EXPECT_EQ(t.bad, 0);
        ++tested;
    }
    EXPECT_GE(tested, 1);
}

}  // namespace

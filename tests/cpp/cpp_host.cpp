// cpp_host: the C++ layer include/binotetra.hpp as a host.  It reads the
// reference listing of tests/listing/reference_cases.c on its standard
// input and redoes every case through the native forms (operators, the
// functions on numbers, on component arrays, on std::vector and on
// pointers, to_string, operator<<, parse and the constructors from text);
// each result must have the listing's bits.  Every export of the table whose
// call shape the header expresses must have been checked.  Then the
// comparisons by exact value (against MPFR on random words, seed printed),
// the widening of dd to qd and the output are tested on their own.
#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "binotetra.hpp"
#define BT_SHAPE_LINKED
#include "tests/support/lin_samples.h"
#include "tests/support/shape_calls.h"

namespace {

// Shared by the checks below through fail(). Nothing resets it, so main() can read it once at the
// end and turn it into the exit status.
int failures = 0;

// A mismatch is recorded and the run goes on, so one run shows how far a fault spreads. The 40th
// failure is still printed; from the 41st on only the count grows, which keeps a broken export
// from flooding the output while the total in main() stays right.
void fail(std::string const &what) {
    if (++failures <= 40) {
        std::cout << "FAIL " << what << "\n";
    }
}

std::uint64_t bits(double x) {
    std::uint64_t u = 0;
    // Copying the bytes is the defined way to see a double's bit pattern; reading it through a
    // cast pointer would break the aliasing rules. from_bits() does the same in the other
    // direction.
    std::memcpy(&u, &x, sizeof u);
    return u;
}

// Two words of a result agree: the same bits, or both NaN (the sign and
// payload of a NaN are not defined; an array form and its scalar export may
// give different ones).
bool same_word(double a, double b) {
    // Comparing bits instead of values makes +0 and -0 differ, which == would hide. The NaN clause
    // is needed because two NaNs with different payloads would otherwise count as a mismatch.
    return bits(a) == bits(b) || (std::isnan(a) && std::isnan(b));
}

double from_bits(std::uint64_t u) {
    double x = 0.0;
    std::memcpy(&x, &u, sizeof x);
    return x;
}
std::string hex(std::uint64_t u) {
    // Sixteen hex digits and the terminating NUL. The zero padding keeps the words the same width,
    // so two printed patterns can be compared digit by digit.
    char s[17];
    std::snprintf(s, sizeof s, "%016llx", static_cast<unsigned long long>(u));
    return s;
}

// ---- the listing -----------------------------------------------------------

struct listed {
    // One component array of the listing: rows * cols doubles in the order they were listed. An
    // operand of several words is spread over consecutive entries, one for each word.
    int rows = 0, cols = 0;
    std::vector<double> v;
};

struct record {
    std::string name, text;
    std::vector<listed> in, out;
    int digits = 0, size = 0, status = 0;
};

// Returns true only on an `end` line, so at the end of the input, or in a record that is cut
// short, the result is false and the caller's loop stops. The record is cleared first, because a
// case lists only the fields it needs and values from the previous case would otherwise remain.
// Lines with other tags are skipped.
bool read_record(std::istream &is, record *r) {
    std::string line;
    *r = record();
    while (std::getline(is, line)) {
        std::istringstream ls(line);
        std::string tag;
        ls >> tag;
        if (tag == "case") {
            ls >> r->name;
        } else if (tag == "in" || tag == "out") {
            listed a;
            ls >> a.rows >> a.cols;
            for (int i = 0; i < a.rows * a.cols; ++i) {
                std::string h;
                ls >> h;
                // The words are listed as hexadecimal bit patterns, so no decimal conversion can
                // disturb them: 3ff0000000000000 becomes exactly 1.0. std::stoull throws if the
                // text has no hex digits.
                a.v.push_back(from_bits(std::stoull(h, nullptr, 16)));
            }
            (tag == "in" ? r->in : r->out).push_back(a);
        } else if (tag == "digits") {
            ls >> r->digits;
        } else if (tag == "size") {
            ls >> r->size;
        } else if (tag == "status") {
            ls >> r->status;
        } else if (tag == "text") {
            // The text is cut from the raw line, since >> would stop at a blank. Searching for the
            // last quote from the right lets the text itself contain quotes. For `text "1 2"` the
            // quotes are at 5 and 9, so substr(6, 3) gives `1 2`.
            std::size_t const first = line.find('"'), last = line.rfind('"');
            r->text = line.substr(first + 1, last - first - 1);
        } else if (tag == "end") {
            return true;
        }
    }
    return false;
}

// Numbers from the listing's component arrays: k arrays starting at `at`.
bt::dd_array dd_of(std::vector<listed> const &a, std::size_t at) {
    bt::dd_array x;
    x.hi = a[at].v;
    x.lo = a[at + 1].v;
    return x;
}
bt::qd_array qd_of(std::vector<listed> const &a, std::size_t at) {
    bt::qd_array x;
    x.c0 = a[at].v;
    x.c1 = a[at + 1].v;
    x.c2 = a[at + 2].v;
    x.c3 = a[at + 3].v;
    return x;
}
std::vector<std::vector<double>> words(bt::dd_array const &x) {
    // Both overloads of words() return the component arrays leading word first, the order in which
    // dd_of() and qd_of() load them. expect() relies on this to pair array j with out[at + j].
    return {x.hi, x.lo};
}
std::vector<std::vector<double>> words(bt::qd_array const &x) {
    return {x.c0, x.c1, x.c2, x.c3};
}

// Element i of `got` against the listing's arrays out[at .. at+k-1].
template <class A>
void expect(std::string const &what, A const &got, std::vector<listed> const &out, std::size_t at) {
    std::vector<std::vector<double>> const w = words(got);
    for (std::size_t j = 0; j < w.size(); ++j) {
        std::vector<double> const &want = out[at + j].v;
        if (w[j].size() != want.size()) {
            // A wrong length ends the comparison, because the loop below indexes both arrays by
            // the expected size. Differences in single words do not end it; each one is reported.
            fail(what + ": " + std::to_string(w[j].size()) + " elements, expected " +
                 std::to_string(want.size()));
            return;
        }
        for (std::size_t i = 0; i < want.size(); ++i) {
            if (!same_word(w[j][i], want[i])) {
                fail(what + ": element " + std::to_string(i) + " word " + std::to_string(j) + " " +
                     hex(bits(w[j][i])) + ", expected " + hex(bits(want[i])));
            }
        }
    }
}

// Lets the checks be written once for both number types: the matching array type, the number of
// words k, and the loader from the listing. k is also the distance between operands in a record's
// inputs or outputs, so it must equal the number of component arrays that of() reads.
template <class T>
struct types;
template <>
struct types<bt::dd> {
    using array = bt::dd_array;
    static constexpr std::size_t k = 2;
    static array of(std::vector<listed> const &a, std::size_t at) { return dd_of(a, at); }
};
template <>
struct types<bt::qd> {
    using array = bt::qd_array;
    static constexpr std::size_t k = 4;
    static array of(std::vector<listed> const &a, std::size_t at) { return qd_of(a, at); }
};

// Element by element through a function of one number.
template <class A, class F>
A each(A const &a, F f) {
    A r(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        r.set(i, f(a[i]));
    }
    return r;
}
template <class A, class F>
A each2(A const &a, A const &b, F f) {
    A r(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        r.set(i, f(a[i], b[i]));
    }
    return r;
}

// An element-wise function: the scalar form element by element, the array
// form on component arrays, on std::vector and on pointers.
template <class T, class Scalar, class Whole>
void check_unary(record const &r, Scalar scalar, Whole whole) {
    using A = typename types<T>::array;
    A const a = types<T>::of(r.in, 0);
    expect(r.name + " (number)", each(a, scalar), r.out, 0);
    // `whole` is called with three argument shapes here: a component array, a std::vector, and
    // pointer, count, pointer. Each call picks its own overload, so a result that is right in one
    // form says nothing about the others.
    expect(r.name + " (component arrays)", whole(a), r.out, 0);
    std::vector<T> const v = a.to_vector();
    expect(r.name + " (std::vector)", A(whole(v)), r.out, 0);
    // The output must have its full size before the call, because the pointer form is handed only
    // p.data() and the count and cannot grow the vector.
    std::vector<T> p(v.size());
    whole(v.data(), v.size(), p.data());
    expect(r.name + " (pointers)", A(p), r.out, 0);
}

// An arithmetic operation: the operator and the compound assignment on
// each pair of numbers, the operator on component arrays, the named
// function on std::vector.
template <class T, class Op, class Compound, class Whole, class Named>
void check_binary(record const &r, Op op, Compound compound, Whole whole, Named named) {
    using A = typename types<T>::array;
    // The second operand follows the k component arrays of the first. For dd, a is in[0..1] and b
    // is in[2..3]; for qd, they are in[0..3] and in[4..7].
    A const a = types<T>::of(r.in, 0), b = types<T>::of(r.in, types<T>::k);
    expect(r.name + " (operator)", each2(a, b, op), r.out, 0);
    // The compound lambdas take their left operand by value, so `x += y` changes a copy and a
    // stays intact for the checks that follow.
    expect(r.name + " (compound)", each2(a, b, compound), r.out, 0);
    expect(r.name + " (component arrays)", whole(a, b), r.out, 0);
    std::vector<T> const va = a.to_vector(), vb = b.to_vector();
    expect(r.name + " (std::vector)", A(named(va, vb)), r.out, 0);
}

template <class T>
T number_of(std::vector<listed> const &a, std::size_t at) {
    return types<T>::of(a, at)[0];
}

template <class T>
void check_string(record const &r) {
    if (r.name.find("tostr") != std::string::npos) {
        T const x = number_of<T>(r.in, 0);
        std::string const got = bt::to_string(x, r.digits);
        // The sign of the status selects the check. Zero means the listed text must match exactly,
        // and a negative one that the result must be empty. A positive one is the buffer size
        // needed, counting the terminating NUL, so status 31 calls for a text of 30 characters.
        if (r.status == 0) {
            if (got != r.text) {
                fail(r.name + " digits " + std::to_string(r.digits) + ": \"" + got +
                     "\", expected \"" + r.text + "\"");
            }
            // The stream has to give the same text as to_string() when its precision is set to the
            // digit count.
            std::ostringstream os;
            os << std::setprecision(r.digits) << x;
            if (os.str() != r.text) {
                fail(r.name + " operator<< precision " + std::to_string(r.digits) + ": \"" +
                     os.str() + "\", expected \"" + r.text + "\"");
            }
        } else if (r.status < 0) {
            if (!got.empty()) {
                fail(r.name + " digits " + std::to_string(r.digits) + ": \"" + got +
                     "\", expected \"\"");
            }
        } else if (got.size() + 1 != static_cast<std::size_t>(r.status)) {
            // The listing's buffer was too small: the native text has the
            // length the export asked for.
            fail(r.name + " digits " + std::to_string(r.digits) + ": length " +
                 std::to_string(got.size()) + ", the export needs " + std::to_string(r.status));
        }
        return;
    }
    bt::parse_result<T> const p = bt::parse<T>(r.text);
    using A = typename types<T>::array;
    // Arrays of one element, so that expect() can compare single numbers word by word. The
    // constructor has no way to return a status, so only its value is checked; status and ok() are
    // checked on the parse result, where ok() must be true exactly for status 0.
    A one(1), constructed(1);
    one.set(0, p.value);
    constructed.set(0, T(r.text));
    expect(r.name + " parse \"" + r.text + "\"", one, r.out, 0);
    expect(r.name + " constructor \"" + r.text + "\"", constructed, r.out, 0);
    if (p.status != r.status || p.ok() != (r.status == 0)) {
        fail(r.name + " \"" + r.text + "\": status " + std::to_string(p.status) + ", expected " +
             std::to_string(r.status));
    }
}

// The order of a square matrix given as a listing input.
std::size_t order_of(record const &r) {
    // The component arrays are flat and do not keep the matrix shape, so lu and inverse need the
    // order as a separate argument. It comes from the first input's row count.
    return static_cast<std::size_t>(r.in[0].rows);
}

// Whether the native forms of the header stand for the export `name`: the
// hosts' rule, read from the table's kernel names.  The native function f of
// numbers of K words is the export of the kernel ieee_dd_f (ieee_qd_f),
// else of dd_f (qd_f), element-wise before scalar; an export written by hand
// is its own native form.  Another export of the same operation (ddsqrt
// beside ddsqrtv, ddexp beside ddexpv) is checked through its C declaration.
bool native_form(std::string const &name) {
    struct entry {
        char const *name, *shape, *kernel;
        int k;
    };
    static entry const table[] = {
#define BT_LIBRARY(library, k, description)
#define BT_LANES(f) #f
#define BT_VALUE(f) #f
#define BT_HAND nullptr
#define BT_EXPORT(library, name, shape, k, kernel, params) {#name, #shape, kernel, k},
#include "exports/exports.def"
#undef BT_LIBRARY
#undef BT_LANES
#undef BT_VALUE
#undef BT_HAND
#undef BT_EXPORT
    };
    auto const op_of = [](entry const &e, bool *ieee) -> std::string {
        std::string kernel = e.kernel;
        *ieee = kernel.compare(0, 5, "ieee_") == 0;
        return kernel.substr(*ieee ? 8 : 3);
    };
    entry const *self = nullptr;
    for (entry const &e : table) {
        if (name == e.name) {
            self = &e;
        }
    }
    if (self == nullptr || self->kernel == nullptr) {
        return true;
    }
    bool ieee = false;
    std::string const op = op_of(*self, &ieee);
    for (bool const want_ieee : {true, false}) {
        for (char const *shape : {"elementwise", "binary", "scalar"}) {
            for (entry const &e : table) {
                bool e_ieee = false;
                if (e.kernel != nullptr && e.k == self->k && std::strcmp(e.shape, shape) == 0 &&
                    op_of(e, &e_ieee) == op && e_ieee == want_ieee) {
                    return name == e.name;
                }
            }
        }
    }
    return true;
}

// The functions of <cmath>'s names on each number (each pair for the
// binary ones) of an element-wise or binary export: those of the other
// functions of the table (atan, floor, tgamma, atan2, fmod ...).
template <class T>
bool check_cmath(record const &r, std::string const &op) {
    using A = typename types<T>::array;
    using unary = T (*)(T const &);
    using binary = T (*)(T const &, T const &);
    static std::map<std::string, unary> const unaries = {{"atan", [](T const &x) { return atan(x); }},
                                                         {"asin", [](T const &x) { return asin(x); }},
                                                         {"acos", [](T const &x) { return acos(x); }},
                                                         {"sinh", [](T const &x) { return sinh(x); }},
                                                         {"cosh", [](T const &x) { return cosh(x); }},
                                                         {"tanh", [](T const &x) { return tanh(x); }},
                                                         {"asinh", [](T const &x) { return asinh(x); }},
                                                         {"acosh", [](T const &x) { return acosh(x); }},
                                                         {"atanh", [](T const &x) { return atanh(x); }},
                                                         {"expm1", [](T const &x) { return expm1(x); }},
                                                         {"exp2", [](T const &x) { return exp2(x); }},
                                                         {"log1p", [](T const &x) { return log1p(x); }},
                                                         {"log2", [](T const &x) { return log2(x); }},
                                                         {"log10", [](T const &x) { return log10(x); }},
                                                         {"cbrt", [](T const &x) { return cbrt(x); }},
                                                         {"floor", [](T const &x) { return floor(x); }},
                                                         {"ceil", [](T const &x) { return ceil(x); }},
                                                         {"trunc", [](T const &x) { return trunc(x); }},
                                                         {"round", [](T const &x) { return round(x); }},
                                                         {"rint", [](T const &x) { return rint(x); }},
                                                         {"erf", [](T const &x) { return erf(x); }},
                                                         {"erfc", [](T const &x) { return erfc(x); }},
                                                         {"tgamma", [](T const &x) { return tgamma(x); }},
                                                         {"lgamma", [](T const &x) { return lgamma(x); }}};
    static std::map<std::string, binary> const binaries = {
        {"atan2", [](T const &x, T const &y) { return atan2(x, y); }},
        {"hypot", [](T const &x, T const &y) { return hypot(x, y); }},
        {"fmod", [](T const &x, T const &y) { return fmod(x, y); }},
        {"remainder", [](T const &x, T const &y) { return remainder(x, y); }},
        {"copysign", [](T const &x, T const &y) { return copysign(x, y); }}};
    if (auto const u = unaries.find(op); u != unaries.end()) {
        expect(r.name + " (number)", each(types<T>::of(r.in, 0), u->second), r.out, 0);
        return true;
    }
    binary f = nullptr;
    if (auto const b = binaries.find(op); b != binaries.end()) {
        f = b->second;
    }
    if constexpr (std::is_same_v<T, bt::dd>) {
        if (op == "power") {
            f = [](T const &x, T const &y) { return pow(x, y); };
        }
    }
    if (f == nullptr) {
        return false;
    }
    A const a = types<T>::of(r.in, 0), b = types<T>::of(r.in, types<T>::k);
    expect(r.name + " (numbers)", each2(a, b, f), r.out, 0);
    return true;
}

template <class T>
bool check_case(record const &r) {
    using A = typename types<T>::array;
    if (!native_form(r.name)) {
        return false;
    }
    std::string const op = r.name.substr(2);
    std::size_t const k = types<T>::k;
    if (op == "sqrt" || op == "sqrtv") {
        check_unary<T>(
            r, [](T const &x) { return sqrt(x); },
            [](auto const &...x) -> decltype(bt::sqrt(x...)) { return bt::sqrt(x...); });
    } else if (op == "exp" || op == "expv") {
        check_unary<T>(
            r, [](T const &x) { return exp(x); },
            [](auto const &...x) -> decltype(bt::exp(x...)) { return bt::exp(x...); });
    } else if (op == "sin" || op == "sinv") {
        check_unary<T>(
            r, [](T const &x) { return sin(x); },
            [](auto const &...x) -> decltype(bt::sin(x...)) { return bt::sin(x...); });
    } else if (op == "cos" || op == "cosv") {
        check_unary<T>(
            r, [](T const &x) { return cos(x); },
            [](auto const &...x) -> decltype(bt::cos(x...)) { return bt::cos(x...); });
    } else if (op == "tan" || op == "tanv") {
        check_unary<T>(
            r, [](T const &x) { return tan(x); },
            [](auto const &...x) -> decltype(bt::tan(x...)) { return bt::tan(x...); });
    } else if (op == "log") {
        check_unary<T>(
            r, [](T const &x) { return log(x); },
            [](auto const &...x) -> decltype(bt::log(x...)) { return bt::log(x...); });
    } else if (op == "add") {
        check_binary<T>(
            r, [](T const &x, T const &y) { return x + y; }, [](T x, T const &y) { return x += y; },
            [](A const &x, A const &y) { return x + y; },
            [](std::vector<T> const &x, std::vector<T> const &y) { return bt::add(x, y); });
    } else if (op == "sub") {
        check_binary<T>(
            r, [](T const &x, T const &y) { return x - y; }, [](T x, T const &y) { return x -= y; },
            [](A const &x, A const &y) { return x - y; },
            [](std::vector<T> const &x, std::vector<T> const &y) { return bt::sub(x, y); });
    } else if (op == "mul") {
        check_binary<T>(
            r, [](T const &x, T const &y) { return x * y; }, [](T x, T const &y) { return x *= y; },
            [](A const &x, A const &y) { return x * y; },
            [](std::vector<T> const &x, std::vector<T> const &y) { return bt::mul(x, y); });
    } else if (op == "div") {
        check_binary<T>(
            r, [](T const &x, T const &y) { return x / y; }, [](T x, T const &y) { return x /= y; },
            [](A const &x, A const &y) { return x / y; },
            [](std::vector<T> const &x, std::vector<T> const &y) { return bt::div(x, y); });
    } else if (op == "sum") {
        A const a = types<T>::of(r.in, 0);
        A s(1), v(1);
        s.set(0, bt::sum(a));
        v.set(0, bt::sum(a.to_vector()));
        expect(r.name, s, r.out, 0);
        expect(r.name + " (std::vector)", v, r.out, 0);
    } else if (op == "ip") {
        A const x = types<T>::of(r.in, 0), y = types<T>::of(r.in, k);
        A s(1), v(1);
        s.set(0, bt::dot(x, y));
        v.set(0, bt::dot(x.to_vector(), y.to_vector()));
        expect(r.name, s, r.out, 0);
        expect(r.name + " (std::vector)", v, r.out, 0);
    } else if (op == "norm_two") {
        A const x = types<T>::of(r.in, 0);
        A s(1), v(1);
        s.set(0, bt::norm(x));
        v.set(0, bt::norm(x.to_vector()));
        expect(r.name, s, r.out, 0);
        expect(r.name + " (std::vector)", v, r.out, 0);
    } else if (op == "gauss") {
        A const a = types<T>::of(r.in, 0), b = types<T>::of(r.in, k);
        expect(r.name, bt::solve(a, b), r.out, 0);
        expect(r.name + " (std::vector)", A(bt::solve(a.to_vector(), b.to_vector())), r.out, 0);
    } else if (op == "lu") {
        bt::lu_factors<A> const f = bt::lu(types<T>::of(r.in, 0), order_of(r));
        expect(r.name + " L", f.l, r.out, 0);
        expect(r.name + " U", f.u, r.out, k);
    } else if (op == "inv") {
        A const a = types<T>::of(r.in, 0);
        expect(r.name, bt::inverse(a, order_of(r)), r.out, 0);
        expect(r.name + " (std::vector)", A(bt::inverse(a.to_vector(), order_of(r))), r.out, 0);
    } else if (op == "tostr" || op == "fromstr") {
        check_string<T>(r);
    } else if (check_cmath<T>(r, op)) {
        // checked there
    } else if constexpr (std::is_same_v<T, bt::qd>) {
        if (op != "pow") {
            return false;
        }
        double const e = r.in[k].v[0];
        A const a = types<T>::of(r.in, 0);
        expect(r.name + " (number)", each(a, [e](T const &x) { return pow(x, e); }), r.out, 0);
        expect(r.name + " (component arrays)", bt::pow(a, e), r.out, 0);
        expect(r.name + " (std::vector)", A(bt::pow(a.to_vector(), e)), r.out, 0);
    } else {
        return false;
    }
    return true;
}

// The exports whose call shapes the header expresses, from the table.
std::set<std::string> bound_exports() {
    static char const *const shapes[] = {"elementwise", "binary", "power", "scalar",
                                         "sum",         "ip",     "norm",  "gauss",
                                         "lu",          "inv",    "tostr", "fromstr"};
    struct entry {
        char const *name, *shape;
    };
    static entry const table[] = {
#define BT_LIBRARY(library, k, description)
#define BT_EXPORT(library, name, shape, k, kernel, params) {#name, #shape},
#include "exports/exports.def"
#undef BT_LIBRARY
#undef BT_EXPORT
    };
    std::set<std::string> names;
    for (entry const &e : table) {
        for (char const *s : shapes) {
            if (std::strcmp(e.shape, s) == 0) {
                names.insert(e.name);
            }
        }
    }
    return names;
}

// A case of a regular export the header has no native form for: the export
// called through its C declaration as the header includes it, by its call
// shape (tests/support/shape_calls.h), each listed input array one
// component array.  False for any other export.
// A case of a linear-algebra export (the sample call of its shape,
// tests/support/lin_samples.h): the listed inputs into the sample's arrays
// and factors in parameter order, the call, and every listed output (the
// written arrays, the result's words, the pivots and info held in
// binary64) compared.
bool check_lin(record const &r, bt_export const *x) {
    static bt_lin_call c;
    if (bt_lin_prepare(
            &c, x, [](void *, double *w, int n) { std::fill(w, w + n, 0.0); }, nullptr) == 0) {
        return false;
    }
    std::size_t in = 0, out = 0;
    auto const k = static_cast<std::size_t>(x->k);
    for (int t = 0; t < c.ntok; ++t) {
        bt_lin_param const &q = c.tok[t];
        std::size_t const len = static_cast<std::size_t>(bt_lin_length(&q));
        if (q.what == 'a' || q.what == 'b' || q.what == 'd') {
            std::size_t const span = q.what == 'd' ? 1 : k;
            for (std::size_t j = 0; j < span; ++j, ++in) {
                if (in >= r.in.size() || r.in[in].v.size() != len) {
                    return false;
                }
                std::copy(r.in[in].v.begin(), r.in[in].v.end(), c.num[t][j]);
            }
        } else if (q.what == 'f') {
            for (std::size_t j = 0; j < k; ++j, ++in) {
                if (in >= r.in.size() || r.in[in].v.size() != 1) {
                    return false;
                }
                c.num[t][0][j] = r.in[in].v[0];
            }
        }
    }
    bt_lin_invoke(&c, bt_export_fn(x));
    auto expect = [&](double got) {
        bool const ok =
            out < r.out.size() && r.out[out].v.size() == 1 && same_word(got, r.out[out].v[0]);
        ++out;
        return ok;
    };
    bool ok = in == r.in.size();
    for (int t = 0; t < c.ntok; ++t) {
        bt_lin_param const &q = c.tok[t];
        std::size_t const len = static_cast<std::size_t>(bt_lin_length(&q));
        if (q.what == 'o' || q.what == 'b') {
            for (std::size_t j = 0; j < k; ++j, ++out) {
                ok = ok && out < r.out.size() && r.out[out].v.size() == len;
                for (std::size_t i = 0; ok && i < len; ++i) {
                    ok = same_word(c.num[t][j][i], r.out[out].v[i]);
                }
            }
        } else if (q.what == 'r') {
            for (std::size_t j = 0; j < k; ++j) {
                ok = expect(c.num[t][0][j]) && ok;
            }
        } else if (q.what == 'v') {
            ok = ok && out < r.out.size() && r.out[out].v.size() == len;
            for (std::size_t i = 0; ok && i < len; ++i) {
                ok = same_word(static_cast<double>(c.ints[t][i]), r.out[out].v[i]);
            }
            ++out;
        } else if (q.what == 'n') {
            ok = expect(static_cast<double>(c.ints[t][0])) && ok;
        }
    }
    if (!ok || out != r.out.size()) {
        fail("listing case " + r.name + ": the C call gives other words");
    }
    return true;
}

bool check_raw(record const &r) {
    bt_export const *x = bt_export_named(r.name.c_str());
    if (x != nullptr && bt_is_lin(x) != 0 && bt_export_fn(x) != nullptr) {
        return check_lin(r, x);
    }
    if (x == nullptr || bt_export_regular(x) == 0 || bt_export_fn(x) == nullptr || r.in.empty()) {
        return false;
    }
    std::vector<std::vector<double>> in, out;
    in.reserve(r.in.size());
    out.reserve(r.out.size());
    for (listed const &a : r.in) {
        in.push_back(a.v);
    }
    for (listed const &a : r.out) {
        out.emplace_back(a.v.size(), 0.0);
    }
    std::vector<double const *> ip;
    std::vector<double *> op;
    ip.reserve(in.size());
    op.reserve(out.size());
    for (auto &a : in) {
        ip.push_back(a.data());
    }
    for (auto &a : out) {
        op.push_back(a.data());
    }
    std::int32_t const m = r.in[0].rows, n = r.in[0].cols;
    auto const k = static_cast<std::size_t>(x->k);
    bt_any_fn const f = bt_export_fn(x);
    if (bt_is_shape(x, "elementwise") != 0 && ip.size() == k && op.size() == k) {
        bt_call_elementwise(x, f, op.data(), ip.data(), &m, &n);
    } else if (bt_is_shape(x, "binary") != 0 && ip.size() == 2 * k && op.size() == k) {
        bt_call_binary(x, f, op.data(), ip.data(), ip.data() + k, &m, &n);
    } else if (bt_is_shape(x, "dual") != 0 && ip.size() == k && op.size() == 2 * k) {
        bt_call_dual(x, f, op.data(), op.data() + k, ip.data(), &m, &n);
    } else if (bt_is_shape(x, "scalar") != 0 && ip.size() == k && op.size() == k) {
        // One number a call: every element of the listed arrays in turn.
        std::size_t const count = in[0].size();
        for (std::size_t i = 0; i < count; ++i) {
            std::vector<double const *> ie(ip);
            std::vector<double *> oe(op);
            for (std::size_t j = 0; j < k; ++j) {
                ie[j] += i;
                oe[j] += i;
            }
            bt_call_scalar(x, f, oe.data(), ie.data());
        }
    } else if (bt_is_shape(x, "convert") != 0 && ip.size() == k &&
               op.size() == static_cast<std::size_t>(bt_other_k(x->k))) {
        bt_call_convert(x, f, op.data(), ip.data(), &m, &n);
    } else if (bt_is_shape(x, "compare") != 0 && ip.size() == 2 * k && op.size() == 1) {
        // The codes, listed held in binary64.
        std::vector<std::int32_t> codes(out[0].size(), -9);
        bt_call_compare(x, f, codes.data(), ip.data(), ip.data() + k, &m, &n);
        for (std::size_t i = 0; i < codes.size(); ++i) {
            out[0][i] = static_cast<double>(codes[i]);
        }
    } else if (bt_is_shape(x, "scale") != 0 && ip.size() == k + 1 && op.size() == k) {
        // The exponents, listed held in binary64.
        std::vector<std::int32_t> e(r.in[k].v.size());
        for (std::size_t i = 0; i < e.size(); ++i) {
            e[i] = static_cast<std::int32_t>(r.in[k].v[i]);
        }
        bt_call_scale(x, f, op.data(), ip.data(), e.data(), &m, &n);
    } else if (bt_is_shape(x, "split") != 0 && ip.size() == k && op.size() == k + 1) {
        std::vector<std::int32_t> e(out[k].size(), -9);
        bt_call_split(x, f, op.data(), e.data(), ip.data(), &m, &n);
        for (std::size_t i = 0; i < e.size(); ++i) {
            out[k][i] = static_cast<double>(e[i]);
        }
    } else {
        return false;
    }
    for (std::size_t j = 0; j < out.size(); ++j) {
        for (std::size_t i = 0; i < out[j].size(); ++i) {
            if (!same_word(out[j][i], r.out[j].v[i])) {
                fail(r.name + " (C declaration): component " + std::to_string(j) + " element " +
                     std::to_string(i) + " differs from the listing");
                return true;
            }
        }
    }
    return true;
}

void check_listing(std::istream &is) {
    std::set<std::string> checked, raw;
    std::map<std::string, int> unknown;
    record r;
    int cases = 0;
    while (read_record(is, &r)) {
        ++cases;
        bool const known = r.name.compare(0, 2, "dd") == 0   ? check_case<bt::dd>(r)
                           : r.name.compare(0, 2, "qd") == 0 ? check_case<bt::qd>(r)
                                                             : false;
        if (known) {
            checked.insert(r.name);
        } else if (check_raw(r)) {
            raw.insert(r.name);
        } else {
            ++unknown[r.name];
        }
    }
    for (std::string const &name : bound_exports()) {
        if (checked.count(name) == 0 && raw.count(name) == 0) {
            fail("the listing has no case of " + name + " that was checked");
        }
    }
    for (auto const &u : unknown) {
        fail("listing case " + u.first + " (" + std::to_string(u.second) +
             " records): not checked by the C++ host");
    }
    std::cout << cases << " listing cases, " << checked.size() << " exports checked natively, "
              << raw.size() << " through their C declarations alone\n";
}

// ---- comparisons by exact value ---------------------------------------------

// The sign of the exact value of a - b, by MPFR (2200 bits hold any sum of
// eight binary64 numbers exactly).
int exact_order(bt::qd const &a, bt::qd const &b) {
    mpfr_t s, t;
    mpfr_init2(s, 2200);
    mpfr_init2(t, 2200);
    mpfr_set_zero(s, 1);
    // The words of b enter negated, so one running sum gives a - b. Finite doubles are multiples
    // of 2^-1074 below 2^1024, so eight of them sum to less than 2^1027 and need at most 2101
    // bits. Nothing is rounded at 2200 bits, and the rounding mode has no effect.
    double const w[8] = {a.c0, a.c1, a.c2, a.c3, -b.c0, -b.c1, -b.c2, -b.c3};
    for (double const x : w) {
        mpfr_set_d(t, x, MPFR_RNDN);
        mpfr_add(s, s, t, MPFR_RNDN);
    }
    int const sign = mpfr_sgn(s);
    mpfr_clear(s);
    mpfr_clear(t);
    return sign;
}

int native_order(bt::qd const &a, bt::qd const &b) {
    // Each relation gets its own bit, so a sum of 1, 2 or 4 means that exactly one holds. If < and
    // == were both true the sum would be 3; with a NaN it is 0. Both give 99, which equals no
    // expected sign, so the caller reports it.
    int const o = (a < b ? 1 : 0) + (a == b ? 2 : 0) + (a > b ? 4 : 0);
    // Exactly one relation holds, and the others agree with it.
    bool const consistent = (a <= b) == (o != 4) && (a >= b) == (o != 1) && (a != b) == (o != 2);
    if ((o != 1 && o != 2 && o != 4) || !consistent) {
        return 99;
    }
    return o == 1 ? -1 : o == 2 ? 0 : 1;
}

void check_comparisons() {
    double const u = 0x1p-52;  // ulp of 1
    struct pair_case {
        char const *what;
        bt::qd a, b;
        int want;  // sign of a - b
    };
    // These pairs defeat a comparison that goes word by word. In the first, the leading words are
    // 0 and 1 although the values are equal. In the third-word tie, both leading pairs sum to 1 +
    // 2^-53 despite different first words, so the 2^-100 in a decides.
    pair_case const cases[] = {
        {"failure answer (0, 1) = 1", bt::qd(0.0, 1.0, 0.0, 0.0), bt::qd(1.0), 0},
        {"-0 = +0", bt::qd(-0.0), bt::qd(0.0), 0},
        {"(1, 2^-60) > 1", bt::qd(1.0, 0x1p-60, 0.0, 0.0), bt::qd(1.0), 1},
        {"(1, -2^-1074) < 1", bt::qd(1.0, -0x1p-1074, 0.0, 0.0), bt::qd(1.0), -1},
        // Leading words one ulp apart, the lower words at a half ulp: the
        // third words decide.
        {"half-ulp tie, third word", bt::qd(1.0, u / 2, 0x1p-100, 0.0),
         bt::qd(1.0 + u, -u / 2, 0.0, 0.0), 1},
        {"half-ulp tie, equal", bt::qd(1.0, u / 2, 0.0, 0.0), bt::qd(1.0 + u, -u / 2, 0.0, 0.0), 0},
        // Across a binade: (2, -2^-52) is 2 - 2^-52 = (2 - 2^-52, 0).
        {"binade boundary", bt::qd(2.0, -2 * u, 0.0, 0.0), bt::qd(2.0 - 2 * u), 0},
        {"binade boundary, below", bt::qd(2.0, -2 * u, -0x1p-200, 0.0),
         bt::qd(2.0 - 2 * u, 0x1p-300, 0.0, 0.0), -1},
        {"words that cancel", bt::qd(1e300, -1e300, 0x1p-1074, 0.0), bt::qd(0.0), 1},
        {"huge words of both signs", bt::qd(0x1.fffffffffffffp+1023, 0x1.fffffffffffffp+1023, 0, 0),
         bt::qd(0x1.fffffffffffffp+1023, -0x1.fffffffffffffp+1023, 0.0, 0.0), 1},
        // -X + 2^970 leaves the expansion (2^970, -X); M + 2^970 overflows
        // on the way, and the terms are summed again halved.
        {"a partial sum out of range",
         bt::qd(-0x1.0000000000002p+1023, 0x1p970, 0x1.fffffffffffffp+1023, 0.0), bt::qd(0.0), 1},
        {"+inf = (inf, 1)", bt::qd(HUGE_VAL), bt::qd(HUGE_VAL, 1.0, 0.0, 0.0), 0},
        {"-inf < finite", bt::qd(-HUGE_VAL), bt::qd(-1e308, -1e308, 0.0, 0.0), -1},
    };
    for (pair_case const &c : cases) {
        int const got = native_order(c.a, c.b), exact = exact_order(c.a, c.b);
        // For finite operands MPFR must agree with the table as well, which guards against a wrong
        // expectation. With infinities the exact sum can be inf - inf, which has no sign, so only
        // the table's answer counts there.
        bool const finite = bt::isfinite(c.a) && bt::isfinite(c.b);
        if (got != c.want || (finite && exact != c.want)) {
            fail(std::string("comparison ") + c.what + ": " + std::to_string(got) + ", expected " +
                 std::to_string(c.want));
        }
    }
    // NaN compares unequal to everything; infinities of both signs are NaN.
    bt::qd const nans[] = {bt::qd(std::nan("")), bt::qd(1.0, std::nan(""), 0.0, 0.0),
                           bt::qd(HUGE_VAL, -HUGE_VAL, 0.0, 0.0), bt::parse<bt::qd>("x").value};
    for (bt::qd const &x : nans) {
        // Every ordered comparison and == must be false and != must be true. The NaN may sit in a
        // lower word, or appear only when infinities of opposite sign are added, so looking at the
        // leading word is not enough.
        if (x == x || !(x != x) || x < 1.0 || x > 1.0 || x <= x || x >= x || !bt::isnan(x)) {
            fail("NaN compares unequal to everything");
        }
    }
    // Mixed operand types: dd, qd and double on either side.
    bt::dd const third = bt::dd(1.0) / 3.0;
    bt::qd const q = third;
    // The last two tests need the full width of qd. The dd quotient lies just below the qd
    // quotient, and 2^-200 is too small to survive next to 1/3 in two words, so narrowing the qd
    // operand would make them fail.
    if (!(third == q && q == third && third < 0.34 && 0.33 < third && third != 1 &&
          third < bt::qd(1.0) / 3.0 && third > bt::dd(1.0) / 3.0 - bt::qd(0x1p-200))) {
        fail("comparisons of mixed operand types");
    }

    // Random words, normalised and not: ties at half an ulp, binade
    // boundaries, words that cancel, the whole exponent range.
    unsigned const seed = 20261221;
    std::cout << "comparisons: random words, seed " << seed << "\n";
    // The generator's sequence is fixed by the C++ standard, so the seed and the printed index
    // identify a failing pair. Adding, removing or reordering a draw changes the pairs that
    // follow.
    std::mt19937_64 rng(seed);
    auto word = [&](int e) {
        std::uint64_t const m = rng() >> 12;
        int const pick = static_cast<int>(rng() % 4);
        // m has 52 random bits, so the inner sum is exact and lies in [1, 2); m = 2^51 with e = 0
        // gives 1.5. Scaling puts the word in the binade of e, and below 2^-1022 it is rounded to
        // a subnormal.
        double x = std::ldexp(1.0 + std::ldexp(static_cast<double>(m), -52), e);
        if (pick == 0) {
            x = std::ldexp(1.0, e);  // a power of two: binade boundaries
        }
        return (rng() & 1) != 0 ? -x : x;
    };
    int checked = 0;
    for (int i = 0; i < 20000; ++i) {
        // Runs from -1075 to 1024, one step past the exponents that word() is called with at each
        // end. There the leading word becomes zero, and at the upper end nonzero words may still
        // follow it.
        int const e0 = static_cast<int>(rng() % 2100) - 1074 - 1;
        int const style = static_cast<int>(rng() % 4);
        double w[2][4];
        for (auto &n : w) {
            int e = e0;
            for (double &x : n) {
                x = e >= -1074 && e <= 1023 ? word(e) : 0.0;
                // A gap of 53 puts a power of two exactly at half an ulp of the word before it
                // when that word is normal. A gap of 52 makes the words overlap, and the random
                // gaps of 0 to 119 give anything from words of equal size, which can cancel, to
                // wide holes.
                e -= style == 0 ? 53 : style == 1 ? 52 : static_cast<int>(rng() % 120);
            }
        }
        // Make the operands close: share leading words, or one ulp apart.
        if (rng() % 2 == 0) {
            w[1][0] = rng() % 2 == 0 ? w[0][0] : std::nextafter(w[0][0], 0.0);
        }
        // Together with leading words one ulp apart, opposite second words can produce real ties:
        // (1 + 2^-52, -2^-53) and (1, 2^-53) are both 1 + 2^-53. Independent random words would
        // hardly ever meet there.
        if (rng() % 3 == 0) {
            w[1][1] = -w[0][1];
        }
        bt::qd const a(w[0][0], w[0][1], w[0][2], w[0][3]);
        bt::qd const b(w[1][0], w[1][1], w[1][2], w[1][3]);
        bt::dd const ad(w[0][0], w[0][1]), bd(w[1][0], w[1][1]);
        int const want = exact_order(a, b), got = native_order(a, b);
        // Widening a dd adds only zero words and so keeps its exact value, which lets the same
        // MPFR routine judge both types.
        int const want_dd = exact_order(bt::qd(ad), bt::qd(bd));
        int const got_dd = (ad < bd ? -1 : 0) + (ad > bd ? 1 : 0);
        if (got != want) {
            fail("random comparison " + std::to_string(i) + ": " + std::to_string(got) +
                 ", exact " + std::to_string(want));
        }
        if (got_dd != want_dd || (ad == bd) != (want_dd == 0)) {
            fail("random dd comparison " + std::to_string(i));
        }
        ++checked;
    }
    std::cout << "comparisons: " << checked << " random pairs exact\n";
}

// ---- the edges of the range ------------------------------------------------

// The native numbers where they meet the ends of their range: arguments far
// beyond a reduction by a double-double pi, next to the zeros and poles of
// the trigonometric functions, at the ends of exp's range, infinities, zeros
// of either sign, overflowing sums, operands next to the largest binary64, a
// difference that cancels.  Each gives either exactly the words IEEE 754's
// rules give (infinities, signed zeros, NaN as 0x7FF8000000000000 in every
// word) or the true value: MPFR's value of the exact argument, the leading
// word its nearest binary64 and the relative error within the function's
// bound (an absolute error of a few units of 2^-1074 for results below
// 2^-969, where the format holds fewer bits).

// Whether the kernel of the export `name` is one of bitetra's IEEE-grade
// kernels (ieee_...).
bool ieee_export(char const *name) {
    struct entry {
        char const *name, *kernel;
    };
    static entry const table[] = {
#define BT_LIBRARY(library, k, description)
#define BT_LANES(f) #f
#define BT_VALUE(f) #f
#define BT_HAND ""
#define BT_EXPORT(library, name, shape, k, kernel, params) {#name, kernel},
#include "exports/exports.def"
#undef BT_LIBRARY
#undef BT_LANES
#undef BT_VALUE
#undef BT_HAND
#undef BT_EXPORT
    };
    for (entry const &e : table) {
        if (std::strcmp(e.name, name) == 0) {
            return std::strncmp(e.kernel, "ieee_", 5) == 0;
        }
    }
    return false;
}

double word_of(char const *h) {
    return from_bits(std::stoull(h, nullptr, 16));
}

// The exact value of the four words of x into r (2200 bits hold it).
void set_exact(mpfr_t r, bt::qd const &x) {
    mpfr_set_zero(r, 1);
    mpfr_t t;
    mpfr_init2(t, 53);
    for (double const w : {x.c0, x.c1, x.c2, x.c3}) {
        mpfr_set_d(t, w, MPFR_RNDN);
        mpfr_add(r, r, t, MPFR_RNDN);
    }
    mpfr_clear(t);
}

void check_edges() {
    using bt::dd;
    using bt::qd;
    double const inf = HUGE_VAL;
    dd const pi51("3.14159265358979323846264338327950288419716939937510");
    dd const a(0x1.27457fa579b6cp+0, -0x1.fed5d2960e845p-54);
    dd const b(0x1.27457fa579b6bp+0, 0x1.ff79316a52c70p-54);

    // Results with every word given by IEEE 754's rules.
    struct exact_case {
        char const *what;
        qd got;
        char const *want[4];
    };
    char const *const z = "0000000000000000";
    exact_case const exact[] = {
        {"dd(1) / 0", dd(1.0) / 0.0, {"7ff0000000000000", z, z, z}},
        {"dd(-1) / 0", dd(-1.0) / 0.0, {"fff0000000000000", z, z, z}},
        {"dd(1) / dd(-0)", dd(1.0) / dd(-0.0), {"fff0000000000000", z, z, z}},
        {"dd(inf) + 1", dd(inf) + 1.0, {"7ff0000000000000", z, z, z}},
        {"dd(inf) * 2", dd(inf) * 2.0, {"7ff0000000000000", z, z, z}},
        {"dd(1e308) + dd(1e308)", dd(1e308) + dd(1e308), {"7ff0000000000000", z, z, z}},
        {"dd(-0) + dd(-0)", dd(-0.0) + dd(-0.0), {"8000000000000000", z, z, z}},
        {"dd(-0) * 5", dd(-0.0) * 5.0, {"8000000000000000", z, z, z}},
        {"dd(0) * -1", dd(0.0) * -1.0, {"8000000000000000", z, z, z}},
        {"dd(0) / 0", dd(0.0) / 0.0, {"7ff8000000000000", "7ff8000000000000", z, z}},
        {"dd(inf) - dd(inf)", dd(inf) - dd(inf), {"7ff8000000000000", "7ff8000000000000", z, z}},
        {"exp(dd(710))", exp(dd(710.0)), {"7ff0000000000000", z, z, z}},
        {"exp(dd(-746))", exp(dd(-746.0)), {z, z, z, z}},
        {"sin(dd(inf))", sin(dd(inf)), {"7ff8000000000000", "7ff8000000000000", z, z}},
        {"sin(dd(-0, -0))", sin(dd(-0.0, -0.0)), {"8000000000000000", z, z, z}},
        {"exp(qd(710))", exp(qd(710.0)), {"7ff0000000000000", z, z, z}},
    };
    for (exact_case const &c : exact) {
        double const w[4] = {c.got.c0, c.got.c1, c.got.c2, c.got.c3};
        for (int j = 0; j < 4; ++j) {
            if (bits(w[j]) != bits(word_of(c.want[j]))) {
                fail(std::string("edge ") + c.what + ": word " + std::to_string(j) + " " +
                     hex(bits(w[j])) + ", expected " + c.want[j]);
            }
        }
    }

    // Results with the true value: the leading word the nearest binary64 of
    // it, the whole value within 2^-bound of it.
    enum fn { f_sin, f_cos, f_tan, f_exp, f_sqrt, f_mul, f_div, f_sub };
    struct value_case {
        char const *what;
        char const *hi;  // the nearest binary64 of the true value
        qd x, y;         // the argument (and the second operand)
        qd got;
        fn f;
        int bound;
        bool needs_ieee_qd_sqrt;
    };
    dd const p2 = pi51 / 2.0;
    value_case const values[] = {
        {"sin(dd(1e300))", "bfea2c16b010e385", dd(1e300), 0.0, sin(dd(1e300)), f_sin, 100, false},
        {"cos(dd(1e300))", "bfe2699022adc4c1", dd(1e300), 0.0, cos(dd(1e300)), f_cos, 100, false},
        {"tan(dd(1e300))", "3ff6be411f37ac77", dd(1e300), 0.0, tan(dd(1e300)), f_tan, 100, false},
        {"sin(qd(1e100))", "bfd85c5e5b929359", qd(1e100), 0.0, sin(qd(1e100)), f_sin, 204, false},
        {"sin(dd(1e30))", "3f831c608f107767", dd(1e30), 0.0, sin(dd(1e30)), f_sin, 100, false},
        {"sin(dd(1e22))", "bfeb453ab76bf397", dd(1e22), 0.0, sin(dd(1e22)), f_sin, 100, false},
        {"sin(pi51)", "b92f1976b7ed8fbc", pi51, 0.0, sin(pi51), f_sin, 100, false},
        {"cos(pi51 / 2)", "b91f1976b7ed8fbc", p2, 0.0, cos(p2), f_cos, 100, false},
        {"tan(pi51 / 2)", "c6c0769b1bb38249", p2, 0.0, tan(p2), f_tan, 100, false},
        {"exp(dd(709.5))", "7fe81e9b4b52d0c9", dd(709.5), 0.0, exp(dd(709.5)), f_exp, 100, false},
        {"exp(dd(-709.5))", "00054e90c99fb878", dd(-709.5), 0.0, exp(dd(-709.5)), f_exp, 100,
         false},
        {"dd(1.4e300) * 1", "7e40b95d9266b8ba", dd(1.4e300), 1.0, dd(1.4e300) * 1.0, f_mul, 103,
         false},
        {"dd(3) / 1e305", "00b5111453dbe818", dd(3.0), 1e305, dd(3.0) / 1e305, f_div, 103, false},
        {"dd(1e301) * 1e-10", "7c59a742461887f7", dd(1e301), 1e-10, dd(1e301) * 1e-10, f_mul, 103,
         false},
        {"b - a (cancelling)", "bc1b0fbff9eb4b00", b, a, b - a, f_sub, 104, false},
        {"sqrt(qd(1e-301))", "20b08febd069895a", qd(1e-301), 0.0, sqrt(qd(1e-301)), f_sqrt, 206,
         true},
        {"sqrt(qd(1e301))", "5f2ee9eda5891d4d", qd(1e301), 0.0, sqrt(qd(1e301)), f_sqrt, 206, true},
        {"sqrt(qd(1e299))", "5ef8bb24846db10b", qd(1e299), 0.0, sqrt(qd(1e299)), f_sqrt, 206, true},
    };
    // The quad-double square root is checked at the edges once its export
    // is IEEE-grade.
    bool const ieee_qd_sqrt = ieee_export("qdsqrtv");
    mpfr_t x, y, t, e;
    for (mpfr_t *m : {&x, &y, &t, &e}) {
        mpfr_init2(*m, 2200);
    }
    for (value_case const &c : values) {
        if (c.needs_ieee_qd_sqrt && !ieee_qd_sqrt) {
            continue;
        }
        set_exact(x, c.x);
        set_exact(y, c.y);
        switch (c.f) {
            case f_sin:
                mpfr_sin(t, x, MPFR_RNDN);
                break;
            case f_cos:
                mpfr_cos(t, x, MPFR_RNDN);
                break;
            case f_tan:
                mpfr_tan(t, x, MPFR_RNDN);
                break;
            case f_exp:
                mpfr_exp(t, x, MPFR_RNDN);
                break;
            case f_sqrt:
                mpfr_sqrt(t, x, MPFR_RNDN);
                break;
            case f_mul:
                mpfr_mul(t, x, y, MPFR_RNDN);
                break;
            case f_div:
                mpfr_div(t, x, y, MPFR_RNDN);
                break;
            case f_sub:
                mpfr_sub(t, x, y, MPFR_RNDN);
                break;
        }
        double const nearest = mpfr_get_d(t, MPFR_RNDN);
        set_exact(e, c.got);
        mpfr_sub(e, e, t, MPFR_RNDN);
        mpfr_abs(e, e, MPFR_RNDN);
        // |error| <= 2^-bound |true| + 4 * 2^-1074.
        mpfr_abs(y, t, MPFR_RNDN);
        mpfr_mul_2si(y, y, -c.bound, MPFR_RNDN);
        mpfr_set_d(x, 0x1p-1072, MPFR_RNDN);
        mpfr_add(y, y, x, MPFR_RNDN);
        if (bits(c.got.c0) != bits(nearest) || bits(nearest) != bits(word_of(c.hi)) ||
            mpfr_cmp(e, y) > 0) {
            fail(std::string("edge ") + c.what + ": " + hex(bits(c.got.c0)) + " " +
                 hex(bits(c.got.c1)) + ", the nearest binary64 of the true value " +
                 hex(bits(nearest)) + " (listed " + c.hi + "), error " +
                 std::to_string(mpfr_get_d(e, MPFR_RNDN)));
        }
    }
    for (mpfr_t *m : {&x, &y, &t, &e}) {
        mpfr_clear(*m);
    }
    std::cout << "edges: " << std::size(exact) << " exact answers, " << std::size(values)
              << " true values" << (ieee_qd_sqrt ? "" : " (the qd square roots left out)") << "\n";
}

// ---- widening, raw calls, output ------------------------------------------

bool same_bits(bt::qd const &x, bt::qd const &y) {
    // Stricter than same_word(): NaNs must match in sign and payload too. The parser checks rely
    // on this, because they expect one particular NaN pattern.
    return bits(x.c0) == bits(y.c0) && bits(x.c1) == bits(y.c1) && bits(x.c2) == bits(y.c2) &&
           bits(x.c3) == bits(y.c3);
}
bool same_bits(bt::dd const &x, bt::dd const &y) {
    return bits(x.hi) == bits(y.hi) && bits(x.lo) == bits(y.lo);
}

void check_mixing() {
    static_assert(std::is_same_v<decltype(bt::dd() + bt::qd()), bt::qd>);
    static_assert(std::is_same_v<decltype(bt::qd() * bt::dd()), bt::qd>);
    static_assert(std::is_same_v<decltype(2.0 / bt::dd()), bt::dd>);
    static_assert(std::is_same_v<decltype(bt::dd() - 1), bt::dd>);
    bt::dd const a = bt::sqrt(bt::dd(2.0));
    bt::qd const b = bt::sqrt(bt::qd(3.0));
    // A dd with a qd: the qd (hi, lo, 0, 0), then the qd export.
    bt::qd const wa(a.hi, a.lo, 0.0, 0.0);
    if (!same_bits(a + b, wa + b) || !same_bits(b - a, b - wa) || !same_bits(a * b, wa * b) ||
        !same_bits(b / a, b / wa)) {
        fail("a dd with a qd is not the qd (hi, lo, 0, 0)");
    }
    // A double on either side is (x, 0), in its place: the raw calls.
    double const x = 0.1;
    std::int32_t const one = 1;
    double const zero = 0.0;
    bt::dd raw;
    ddmul(&raw.hi, &raw.lo, &x, &zero, &a.hi, &a.lo, &one, &one);
    bt::dd raw_swapped;
    ddmul(&raw_swapped.hi, &raw_swapped.lo, &a.hi, &a.lo, &x, &zero, &one, &one);
    if (!same_bits(x * a, raw) || !same_bits(a * x, raw_swapped)) {
        fail("x * a and a * x are ddmul((x, 0), a) and ddmul(a, (x, 0))");
    }
    ddsub(&raw.hi, &raw.lo, &x, &zero, &a.hi, &a.lo, &one, &one);
    if (!same_bits(x - a, raw)) {
        fail("x - a is ddsub((x, 0), a)");
    }
    bt::qd rq;
    double const z[3] = {0.0, 0.0, 0.0};
    qddiv(&rq.c0, &rq.c1, &rq.c2, &rq.c3, &b.c0, &b.c1, &b.c2, &b.c3, &x, &z[0], &z[1], &z[2], &one,
          &one);
    if (!same_bits(b / x, rq)) {
        fail("b / x is qddiv(b, (x, 0, 0, 0))");
    }
    // Negation flips every sign bit, zeros included; a - a is ddsub's +0.
    bt::dd const n = -bt::dd(0.0, -0.0);
    if (bits(n.hi) != bits(-0.0) || bits(n.lo) != 0 || bits((a - a).hi) != 0) {
        fail("negation or subtraction of zero words");
    }
    if (!same_bits(bt::abs(-a), a) || !same_bits(bt::abs(-b), b) || !same_bits(bt::abs(a), a)) {
        fail("abs");
    }
    // The failure answers of the C exports of binofun and tetrafun, called
    // directly, are told from results, and from nothing else; the native
    // functions give none (at the same arguments they give values, or +inf).
    bt::dd const big(710.0), reduced(4.403536344177765e+31);
    bt::qd const qbig(710.0), qhuge(1e300);
    bt::dd raw_exp, raw_cos;
    bt::qd raw_qexp, raw_qsin;
    ::ddexp(&raw_exp.hi, &raw_exp.lo, &big.hi, &big.lo);
    ::ddcos(&raw_cos.hi, &raw_cos.lo, &reduced.hi, &reduced.lo);
    ::qdexp(&raw_qexp.c0, &raw_qexp.c1, &raw_qexp.c2, &raw_qexp.c3, &qbig.c0, &qbig.c1, &qbig.c2,
            &qbig.c3);
    ::qdsin(&raw_qsin.c0, &raw_qsin.c1, &raw_qsin.c2, &raw_qsin.c3, &qhuge.c0, &qhuge.c1, &qhuge.c2,
            &qhuge.c3);
    bool const answers[] = {bt::is_failure_answer(raw_exp), bt::is_failure_answer(raw_qexp),
                            bt::is_failure_answer(raw_qsin), bt::is_failure_answer(raw_cos)};
    bool const values[] = {bt::is_failure_answer(exp(bt::dd(700.0))),
                           bt::is_failure_answer(bt::dd(1.0)),
                           bt::is_failure_answer(bt::qd(0.0, 1.0, 2.0, 3.5)),
                           bt::is_failure_answer(sin(bt::qd(1e10))),
                           bt::is_failure_answer(bt::dd(-0.0, 10.0)),
                           bt::is_failure_answer(exp(big)),
                           bt::is_failure_answer(exp(qbig)),
                           bt::is_failure_answer(sin(qhuge)),
                           bt::is_failure_answer(cos(reduced))};
    for (bool const f : answers) {
        if (!f) {
            fail("a failure answer not recognised");
        }
    }
    for (bool const f : values) {
        if (f) {
            fail("a value taken for a failure answer");
        }
    }
}

void check_output() {
    bt::dd const third = bt::dd(1.0) / 3.0;
    // The stream's precision is the digit count (0: the shortest form);
    // width and fill apply to the whole text.
    std::string const shortest = bt::to_string(third);
    std::ostringstream os;
    // The first number uses the stream's default precision of 6. Precision 3 is still set for 0.5,
    // whose text 5.00e-01 already fills the width of 8, so no fill appears.
    os << third << " " << std::setprecision(0) << third << " " << std::setprecision(3)
       << bt::qd(third) << " [" << std::setw(8) << std::setfill('*') << bt::dd(0.5) << "] "
       << std::setprecision(2000) << bt::qd(-0.0) << " " << bt::dd(HUGE_VAL);
    // Precision 2000 yields 1100 digits, one before the point and 1099 after, so the stream form
    // stops at that limit. to_string() below returns an empty string for 1101 instead.
    std::string const want = "3.33333e-01 " + shortest + " 3.33e-01 [5.00e-01] -0." +
                             std::string(1099, '0') + "e+00 inf";
    std::ostringstream ws;
    // The shortest text, 5e-01, has five characters, so a width of 7 must add two stars in front.
    ws << std::setprecision(0) << std::setw(7) << std::setfill('*') << bt::dd(0.5);
    if (os.str() != want || ws.str() != "**5e-01") {
        fail("operator<<: \"" + os.str() + "\", \"" + ws.str() + "\"");
    }
    // The shortest form of 1/3 has 33 digits and parses back to the same
    // words; 64 digits of pi in quad-double.
    bt::dd const back(shortest);
    if (shortest != "3.33333333333333333333333333333332e-01" || !same_bits(back, third) ||
        !bt::to_string(third, 1101).empty() || !bt::to_string(third, -1).empty() ||
        bt::to_string(bt::qd_pi, 64) !=
            "3.141592653589793238462643383279502884197169399375105820974944592e+00") {
        fail("to_string: " + shortest + ", " + bt::to_string(bt::qd_pi, 64));
    }
    // Text that is not a number: status 1 and the NaN of the parser.
    std::string const with_nul(
        "1\0"
        "5",
        3);
    // The string with the NUL has length 3. A parser that stopped at the NUL would accept it as 1.
    // Its literal is written in two pieces because \05 in one piece would be read as a single
    // octal escape.
    for (std::string const &t : {std::string("1_000"), with_nul, std::string("")}) {
        bt::parse_result<bt::dd> const p = bt::parse<bt::dd>(t);
        bt::dd const c(t);
        if (p.ok() || p.status != 1 || bits(p.value.hi) != 0x7FF8000000000000u ||
            bits(p.value.lo) != 0x7FF8000000000000u || !same_bits(c, p.value)) {
            fail("parse of text that is not a number");
        }
    }
    bt::parse_result<bt::qd> const p = bt::parse<bt::qd>("0.1");
    // The shortest form must give back 1e-01 and not the long tail of a binary approximation, and
    // the constructor from text must reach the same value as parse().
    if (!p.ok() || bt::to_string(p.value) != "1e-01" || !(bt::qd("0.1") == p.value)) {
        fail("parse 0.1");
    }
}

}  // namespace

// The rounding functions where the lower words decide, the exact integer
// powers and the mixed forms of the binary functions (a double on either
// side is (x, 0) or (x, 0, 0, 0)).
void check_rounding_and_powers() {
    auto const same = [](std::string const &what, bt::qd const &got, bt::qd const &want) {
        if (bits(got.c0) != bits(want.c0) || bits(got.c1) != bits(want.c1) ||
            bits(got.c2) != bits(want.c2) || bits(got.c3) != bits(want.c3)) {
            fail(what);
        }
    };
    double const t = 0x1p-60;
    bt::dd const below(1.0, -t), above(1.0, t);
    same("floor(1 - 2^-60)", floor(below), bt::dd(0.0));
    same("ceil(1 + 2^-60)", ceil(above), bt::dd(2.0));
    same("trunc(-1 + 2^-60)", trunc(bt::dd(-1.0, t)), bt::dd(-0.0));
    same("round(2.5), rint(2.5)", bt::qd(round(bt::dd(2.5)).hi, rint(bt::dd(2.5)).hi, 0, 0),
         bt::qd(3.0, 2.0, 0, 0));
    same("rint(2.5 + 2^-70)", rint(bt::dd(2.5, 0x1p-70)), bt::dd(3.0));
    same("floor of a qd decided by its last word", floor(bt::qd(1.0, 0, 0, -0x1p-200)),
         bt::qd(0.0));
    same("fmod(1 - 2^-60, 1)", fmod(below, 1.0), below);
    same("pow((1 + 2^-50), 2)", pow(bt::dd(1.0 + 0x1p-50), 2.0), bt::dd(1.0 + 0x1p-49, 0x1p-100));
    same("pow(3, 40)", pow(bt::dd(3.0), bt::dd(40.0)), bt::dd(12157665459056928768.0, 33.0));
    same("pow(2, dd)", pow(2.0, bt::dd(-3.0)), bt::dd(0.125));
    same("atan2(dd, double)", atan2(bt::dd(1.0), -1.0), atan2(bt::dd(1.0), bt::dd(-1.0)));
    same("hypot(double, qd)", hypot(3.0, bt::qd(4.0)), bt::qd(5.0));
    same("copysign(qd, double)", copysign(bt::qd_pi, -0.0), -bt::qd_pi);
}

int main() {
    check_listing(std::cin);
    check_rounding_and_powers();
    check_comparisons();
    check_edges();
    check_mixing();
    check_output();
    if (failures != 0) {
        std::cout << failures << " failures\n";
        return EXIT_FAILURE;
    }
    std::cout << "C++ host: all checks passed\n";
    return EXIT_SUCCESS;
}

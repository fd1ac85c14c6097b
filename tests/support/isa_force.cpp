// The instruction set of a test run, forced before main.  Linked only into
// the test programs that tests/isa links against the libraries' objects and
// the dispatcher compiled with its test-only setter (BT_ISA_SETTER,
// core/simd/dispatch.hpp); the shipped libraries have neither the setter nor
// the variable read here.
//
// BINOTETRA_TEST_ISA names an instruction set of core/simd/isa.def.  Before
// main, every library of the program is switched to it, and the program
//   - prints to standard error the instruction set now chosen and each
//     library's chosen lane table,
//   - exits with status 77 (a skipped test for CTest) when the processor
//     lacks it,
//   - exits with status 2 when no instruction set of this build has that
//     name, and with status 1 when the processor supports it but the
//     dispatcher or any library's lane table does not run it.
// Unset or empty, the variable changes nothing: the processor chooses.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/simd/dispatch.hpp"
#include "lanes_all.hpp"
#include "tests/support/chosen_tables.hpp"

#ifndef BT_ISA_SETTER
#error "isa_force.cpp needs the dispatcher's test-only setter (BT_ISA_SETTER)"
#endif

namespace {

using binotetra::simd::isa;

struct isa_line {
    isa which;
    char const *name;
    int width;
};

// The instruction sets of core/simd/isa.def, built or not.
constexpr isa_line kIsas[] = {
#define BT_ISA(name, arch, width, flags, gnu_flags, needs) {isa::name, #name, width},
#include "core/simd/isa.def"
#undef BT_ISA
};

[[noreturn]] void stop(int status) {
    std::fflush(stdout);
    std::fflush(stderr);
    std::exit(status);
}

void force_from_environment() {
    char const *const wanted = std::getenv("BINOTETRA_TEST_ISA");
    if (wanted == nullptr || *wanted == '\0') {
        return;
    }
    isa_line const *line = nullptr;
    std::string names;
    for (isa_line const &l : kIsas) {
        if (binotetra::simd::isa_built(l.which)) {
            names += names.empty() ? "" : " ";
            names += l.name;
            if (std::strcmp(l.name, wanted) == 0) {
                line = &l;
            }
        }
    }
    if (line == nullptr) {
        std::fprintf(stderr,
                     "isa: BINOTETRA_TEST_ISA=%s is no instruction set of this build (%s)\n",
                     wanted, names.c_str());
        stop(2);
    }
    if (!binotetra::simd::isa_supported(line->which)) {
        std::fprintf(stderr, "isa: this processor lacks %s (it has %s): skipped\n", line->name,
                     binotetra::simd::isa_name(binotetra::simd::detected_isa()));
        stop(77);
    }
    isa const forced = binotetra::simd::force_isa(line->which);
    isa const chosen = binotetra::simd::chosen_isa();
    std::string const table = std::string("isa_") + line->name;
    bool ok = forced == line->which && chosen == line->which;
    std::fprintf(stderr, "isa: %s forced, %s chosen;", line->name,
                 binotetra::simd::isa_name(chosen));
    for (bt_test::chosen_table const &c : bt_test::chosen_lane_tables()) {
        ok = ok && table == c.isa && c.width == line->width;
        std::fprintf(stderr, " %s %s (%d words)", c.library, c.isa, c.width);
    }
    std::fprintf(stderr, "\n");
    if (!ok) {
        std::fprintf(stderr, "isa: the processor supports %s, but not every library runs it\n",
                     line->name);
        stop(1);
    }
}

// Constructed before main, before any test runs.
struct force_at_start {
    force_at_start() { force_from_environment(); }
} const forcing;

}  // namespace

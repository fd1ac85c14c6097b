// The argument checks of bitetralin's routines: info = -(the position of the
// first illegal parameter in the C declaration), each component array
// counting as one parameter; nothing else is written then.
#ifndef BINOTETRA_CORE_BLAS_CHECKS_HPP
#define BINOTETRA_CORE_BLAS_CHECKS_HPP

#include <cstdint>
#include <initializer_list>

namespace binotetra {

// The info of a routine whose working memory could not be allocated
// (nothing written).
constexpr std::int32_t no_memory = -1000;

struct check {
    bool illegal;
    std::int32_t position;
};

// The position of the first illegal parameter (the checks in parameter
// order), or 0.
inline std::int32_t first_bad(std::initializer_list<check> checks) {
    for (check const &c : checks) {
        if (c.illegal) {
            return c.position;
        }
    }
    return 0;
}

// An option code in 0 .. last.
inline bool is_option(std::int32_t code, std::int32_t last) {
    return code >= 0 && code <= last;
}

// max(1, x), the least leading dimension of x rows.
inline std::int64_t at_least_one(std::int64_t x) {
    return x > 1 ? x : 1;
}

}  // namespace binotetra

#endif  // BINOTETRA_CORE_BLAS_CHECKS_HPP

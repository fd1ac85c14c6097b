// ddfromstr and qdfromstr on decimal texts of more than 2^31 and of exactly
// 2^32 digits, through the public header: the digit positions are 64-bit,
// so such a text reads as any other (the value of each text below is 1).
//
// The texts are not allocated: a reserved region of address space is
// mapped with one shared block of '0' characters repeated (memfd_create,
// MAP_FIXED), between a head page ("1" and zeros) and a tail (zeros and
// "e-<digits - 1>"), so a text of 2^32 digits takes about 2 MiB of memory.
// A program of its own, so that the library tests run on every instruction
// set do not repeat it (about 2 s a text).
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "bitetra.h"
#include "tests/support/bits.hpp"

namespace {

constexpr std::size_t page = 4096;
constexpr std::size_t block = std::size_t{1} << 20;  // the repeated block of '0'

// "1", then zeros up to `digits` digits, then `tail`, as a mapping.
class mapped_text {
  public:
    mapped_text(std::uint64_t digits, std::string const &tail) {
        std::uint64_t const middle = (digits - page) / block;
        std::uint64_t const rest = digits - page - middle * block;
        std::size_t const rest_bytes = (rest + tail.size() + 1 + page - 1) / page * page;
        size_ = page + middle * block + rest_bytes;
        void *const base =
            mmap(nullptr, size_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (base == MAP_FAILED) {
            return;
        }
        base_ = static_cast<char *>(base);
        int const fd = memfd_create("zeros", 0);
        if (fd < 0) {
            return;
        }
        bool ok = ftruncate(fd, static_cast<off_t>(block)) == 0;
        void *const z =
            ok ? mmap(nullptr, block, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0) : MAP_FAILED;
        ok = z != MAP_FAILED;
        if (ok) {
            std::memset(z, '0', block);
            munmap(z, block);
        }
        int const anonymous = MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED;
        ok = ok && mmap(base_, page, PROT_READ | PROT_WRITE, anonymous, -1, 0) != MAP_FAILED;
        if (ok) {
            std::memset(base_, '0', page);
            base_[0] = '1';
        }
        for (std::uint64_t i = 0; ok && i < middle; ++i) {
            ok = mmap(base_ + page + i * block, block, PROT_READ, MAP_SHARED | MAP_FIXED, fd, 0) !=
                 MAP_FAILED;
        }
        char *const r = base_ + page + middle * block;
        ok = ok && mmap(r, rest_bytes, PROT_READ | PROT_WRITE, anonymous, -1, 0) != MAP_FAILED;
        close(fd);
        if (ok) {
            std::memset(r, '0', rest);
            std::memcpy(r + rest, tail.c_str(), tail.size() + 1);
            text_ = base_;
        }
    }
    mapped_text(mapped_text const &) = delete;
    mapped_text &operator=(mapped_text const &) = delete;
    ~mapped_text() {
        if (base_ != nullptr) {
            munmap(base_, size_);
        }
    }
    char const *text() const { return text_; }

  private:
    char *base_ = nullptr;
    char const *text_ = nullptr;
    std::size_t size_ = 0;
};

TEST(LongText, ParsesTextsOfMoreThanTwoToTheThirtyOneDigits) {
    struct case_t {
        std::uint64_t digits;
        char const *what;
    };
    case_t const cases[] = {
        {(std::uint64_t{1} << 31) + 1, "2^31 + 1 digits (past a 32-bit signed count)"},
        {std::uint64_t{1} << 32, "2^32 digits (a 32-bit count wraps to 0)"},
    };
    for (case_t const &c : cases) {
        mapped_text const t(c.digits, "e-" + std::to_string(c.digits - 1));
        ASSERT_NE(nullptr, t.text()) << "cannot map the text of " << c.what;
        double hi = -1.0, lo = -1.0;
        std::int32_t status = -1;
        EXPECT_EQ(0, ddfromstr(&hi, &lo, &status, t.text()));
        EXPECT_EQ(0, status) << c.what;
        EXPECT_EQ(bt_test::show(1.0), bt_test::show(hi)) << c.what;
        EXPECT_EQ(bt_test::show(0.0), bt_test::show(lo)) << c.what;
        double q[4] = {-1.0, -1.0, -1.0, -1.0};
        status = -1;
        EXPECT_EQ(0, qdfromstr(&q[0], &q[1], &q[2], &q[3], &status, t.text()));
        EXPECT_EQ(0, status) << c.what;
        double const want[4] = {1.0, 0.0, 0.0, 0.0};
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(bt_test::show(want[j]), bt_test::show(q[j])) << c.what << " word " << j;
        }
    }
}

}  // namespace

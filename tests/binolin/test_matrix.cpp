// ddgauss, ddlu and ddinv through the public header, bit for bit.  Every
// array a call writes is compared word by word after the call.  Matrices
// in the tables are column-major, as the host passes them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "binolin.h"
#include "tests/support/bits.hpp"

using bt_test::H;
using bt_test::NaN;

namespace {

using words = std::vector<double>;

double const SENTINEL = H(0x7FF4DEADBEEF0001);
double const NZ = -0.0;

// Component arrays of one vector or matrix.
struct dd_array {
    words hi, lo;
};

void expect_array(char const *name, dd_array const &expected, words const &hi, words const &lo) {
    ASSERT_EQ(expected.hi.size(), hi.size()) << name;
    ASSERT_EQ(expected.lo.size(), lo.size()) << name;
    for (std::size_t k = 0; k < hi.size(); ++k) {
        SCOPED_TRACE(std::string(name) + "[" + std::to_string(k) + "]");
        EXPECT_BITS(expected.hi[k], hi[k]);
        EXPECT_BITS(expected.lo[k], lo[k]);
    }
}

words filled(std::size_t count) {
    return words(count, SENTINEL);
}

std::size_t sq(std::int32_t n) {
    return static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
}

// 1/7 to double-double precision, an entry of the order-3 system.
double const SEVENTH_HI = H(0x3FC2492492492492), SEVENTH_LO = H(0x3C62492492492492);

// ---------------------------------------------------------------------------
// ddgauss
// ---------------------------------------------------------------------------

struct gauss_case {
    char const *what;
    std::int32_t n;
    dd_array a, b;             // input
    dd_array x, a_out, b_out;  // after the call
};

gauss_case const gauss_cases[] = {
    {"n = 1: x = b / a",
     1,
     {{3.0}, {0.0}},
     {{1.0}, {0.0}},
     {{H(0x3FD5555555555555)}, {H(0x3C75555555555555)}},  // 0.333.., 1.85e-17
     {{3.0}, {0.0}},
     {{1.0}, {0.0}}},
    {"n = 1, zero matrix: NaN whatever b is",
     1,
     {{0.0}, {0.0}},
     {{2.0}, {0.5}},
     {{NaN}, {NaN}},
     {{0.0}, {0.0}},
     {{2.0}, {0.5}}},
    // [[2, 1], [4, 3]], b = (3, 7): the second row is the pivot; the entry
    // 2 below the diagonal stays as the multiplier's numerator.
    {"rows exchanged",
     2,
     {{2.0, 4.0, 1.0, 3.0}, {0.0, 0.0, 0.0, 0.0}},
     {{3.0, 7.0}, {0.0, 0.0}},
     {{1.0, 1.0}, {0.0, NZ}},
     {{4.0, 2.0, 3.0, -0.5}, {0.0, 0.0, 0.0, 0.0}},
     {{7.0, -0.5}, {0.0, 0.0}}},
    // [[1, 2], [-1, 3]]: |1| = |-1|, the upper row stays the pivot.
    {"tie keeps the upper row",
     2,
     {{1.0, -1.0, 2.0, 3.0}, {0.0, 0.0, 0.0, 0.0}},
     {{3.0, 2.0}, {0.0, 0.0}},
     {{1.0, 1.0}, {0.0, 0.0}},
     {{1.0, -1.0, 2.0, 5.0}, {0.0, 0.0, 0.0, 0.0}},
     {{3.0, 5.0}, {0.0, 0.0}}},
    // [[3, 1], [1, 3]], b = (1, 0): x = (3/8, -1/8) exactly; the reduced
    // entry is 3 - 1/3 and the reduced b(1) is -1/3 in double-double.
    {"inexact multiplier, exact solution",
     2,
     {{3.0, 1.0, 1.0, 3.0}, {0.0, 0.0, 0.0, 0.0}},
     {{1.0, 0.0}, {0.0, 0.0}},
     {{0.375, -0.125}, {0.0, 0.0}},
     {{3.0, 1.0, 1.0, H(0x4005555555555555)}, {0.0, 0.0, 0.0, H(0x3CA5555555555555)}},
     {{1.0, H(0xBFD5555555555555)}, {0.0, H(0xBC75555555555555)}}},
    // [[1, 2], [2, 4]]: the reduced pivot is 0 and both solution elements
    // are NaN.
    {"singular",
     2,
     {{1.0, 2.0, 2.0, 4.0}, {0.0, 0.0, 0.0, 0.0}},
     {{1.0, 1.0}, {0.0, 0.0}},
     {{NaN, NaN}, {NaN, NaN}},
     {{2.0, 1.0, 4.0, 0.0}, {0.0, 0.0, 0.0, 0.0}},
     {{1.0, 0.5}, {0.0, 0.0}}},
    // [[1, 1], [NaN, 1]]: a NaN compares greater than nothing, so row 0
    // stays the pivot, and the NaN multiplier spreads to all of x.
    {"NaN is never the pivot",
     2,
     {{1.0, NaN, 1.0, 1.0}, {0.0, 0.0, 0.0, 0.0}},
     {{1.0, 1.0}, {0.0, 0.0}},
     {{NaN, NaN}, {NaN, NaN}},
     {{1.0, NaN, 1.0, NaN}, {0.0, 0.0, 0.0, NaN}},
     {{1.0, NaN}, {0.0, NaN}}},
    // Rows [1/7, 2/3, -5/11], [-3/13, 1/9, 4/17], [5/6, -2/19, 1/5] and
    // b = (1/3, -7/5, 2/9), every entry with its low word.  Row 2 is the
    // pivot of both steps, so the second exchange also swaps the stored
    // numerators of column 0; every low word depends on the operand order
    // of each product and on subtracting the products one by one.
    {"order 3, two exchanges",
     3,
     {{SEVENTH_HI, H(0xBFCD89D89D89D89E), H(0x3FEAAAAAAAAAAAAB), H(0x3FE5555555555555),
       H(0x3FBC71C71C71C71C), H(0xBFBAF286BCA1AF28), H(0xBFDD1745D1745D17), H(0x3FCE1E1E1E1E1E1E),
       H(0x3FC999999999999A)},
      {SEVENTH_LO, H(0x3C6D89D89D89D89E), H(0xBC85555555555555), H(0x3C85555555555555),
       H(0x3C5C71C71C71C71C), H(0xBC5AF286BCA1AF28), H(0xBC71745D1745D174), H(0x3C4E1E1E1E1E1E1E),
       H(0xBC6999999999999A)}},
     {{H(0x3FD5555555555555), H(0xBFF6666666666666), H(0x3FCC71C71C71C71C)},
      {H(0x3C75555555555555), H(0xBC9999999999999A), H(0x3C6C71C71C71C71C)}},
     {{H(0x3FED234C1339230F), H(0xC0030535F5C36CB5), H(0xC00F7949C6073CFC)},
      {H(0x3C869B643C00B24C), H(0x3C929C86755BE830), H(0xBCADD51EAA1931C7)}},
     {{H(0x3FEAAAAAAAAAAAAB), SEVENTH_HI, H(0xBFCD89D89D89D89E), H(0xBFBAF286BCA1AF28),
       H(0x3FE5E928AD7D5E93), H(0x3FB4FB6AA9314FB7), H(0x3FC999999999999A), H(0xBFDF490286D94D00),
       H(0x3FD6592C98E1F2C6)},
      {H(0xBC85555555555555), SEVENTH_LO, H(0x3C6D89D89D89D89E), H(0xBC5AF286BCA1AF28),
       H(0xBC8D4A0A85B5D4A0), H(0xBC555B3AC12555B4), H(0xBC6999999999999A), H(0x3C6105B7EBC93599),
       H(0xBC523A57574BE3B4)}},
     {{H(0x3FCC71C71C71C71C), H(0x3FD2E52E52E52E53), H(0xBFF5FB17EA77885C)},
      {H(0x3C6C71C71C71C71C), H(0xBC5AD1AD1AD1AD20), H(0xBC9A52890C1450D3)}}},
    // Random high and low words in every entry; the pivots of the three
    // steps are rows 0, 3 and 2, so both exchanges of the diagonal row with
    // itself and an exchange moving the stored numerators occur.  The low
    // words of x change if the operands of any of the three kinds of
    // product are swapped, or if the back substitution accumulates first.
    {"order 4, random words",
     4,
     {{H(0x3FEEAFDDD3C902F4), H(0x3FE8156EC3A239FA), H(0xBFD47759D4DF6428), H(0x3FC62F6B808923E0),
       H(0xBFD9DD91C6958D00), H(0xBFE2A3083E2DCAD6), H(0xBFC5CEB08DE78D28), H(0x3FD6AEAD8101821C),
       H(0xBF9987C2A0109D00), H(0xBF81C278D4C2D980), H(0xBFE9CEBBB715726E), H(0xBFEFF92F77E87630),
       H(0xBFD5C03636C8989C), H(0xBFB824B737B5CEA0), H(0x3FEC8A8E85B5F5BA), H(0xBFE51D4FF577AA1E)},
      {H(0xBC5DFB2719033B5D), H(0x3C8709A5D2EC8BB9), H(0x3C60EC81AEDE22A9), H(0xBC648A5DE937E925),
       H(0xBC742AAA702640D7), H(0x3C765C7D4F4371B6), H(0xBC2EAC4C939192DE), H(0xBC5902BB2B8DF623),
       H(0x3C2CB227EE196463), H(0xBC1549707E71D59B), H(0xBC6E0D0B707CBFEE), H(0xBC7D275A3B56278E),
       H(0xBC641F932A2D28A3), H(0x3C53C0209F6B62F5), H(0x3C8BA3FDF4B5D22F), H(0xBC812DFDC5DCF728)}},
     {{H(0x3FE8702F779C8CAE), H(0x3FEC62067C49DA64), H(0xBFE2AF9A995ECA6E), H(0xBFE4AE1AD77C796A)},
      {H(0xBC67AAE2EF027B3B), H(0xBC8AE9EE5CC49635), H(0x3C61DE4A8AC495A0), H(0x3C541F86A5B9251D)}},
     {{H(0x3FB2C60DA73F838B), H(0xBFF5C8511EF8956B), H(0x3FDE9690BF4DCB90), H(0xBFDD33F0AF05F402)},
      {H(0xBC328D91F50ACAD9), H(0xBC8AB4CDC7C5ECF6), H(0xBC7CFCDCE76F5915), H(0x3C7D1A64F05D6116)}},
     {{H(0x3FEEAFDDD3C902F4), H(0x3FC62F6B808923E0), H(0xBFD47759D4DF6428), H(0x3FE8156EC3A239FA),
       H(0xBFD9DD91C6958D00), H(0x3FDB5B72B8AADA63), H(0xBFD3876C24D048FD), H(0xBFD0F954D82AECDF),
       H(0xBF9987C2A0109D00), H(0xBFEFD44560971A57), H(0xBFF865BFAEE28364), H(0xBFE366638E1BFF5C),
       H(0xBFD5C03636C8989C), H(0xBFE3261E3D2044B0), H(0x3FD67D86E18079D3), H(0xBFD5AB531A57490C)},
      {H(0xBC5DFB2719033B5D), H(0xBC648A5DE937E925), H(0x3C60EC81AEDE22A9), H(0x3C8709A5D2EC8BB9),
       H(0xBC742AAA702640D7), H(0x3C4BABDFBACD2E70), H(0xBC784F3C4534672E), H(0x3C663BCD45232054),
       H(0x3C2CB227EE196463), H(0x3C8C66F444E02DA0), H(0x3C66B14E7EB56188), H(0xBC898BC5FC3D7324),
       H(0xBC641F932A2D28A3), H(0x3C63CAFDAF935120), H(0xBC70EDED0D31AAEE), H(0xBC644CCD8F349430)}},
     {{H(0x3FE8702F779C8CAE), H(0xBFE918D61DADB15E), H(0xBFEC73BFDF23D9DF), H(0x3FC3C66F57C55157)},
      {H(0xBC67AAE2EF027B3B), H(0xBC49FF6F2C00B422), H(0xBC7AC7A360E8B594),
       H(0xBC6F3E921E3FAAA2)}}},
};

TEST(Ddgauss, CasesBitForBit) {
    for (gauss_case const &c : gauss_cases) {
        SCOPED_TRACE(c.what);
        std::size_t const n = static_cast<std::size_t>(c.n);
        words x_hi = filled(n), x_lo = filled(n);
        words a_hi = c.a.hi, a_lo = c.a.lo, b_hi = c.b.hi, b_lo = c.b.lo;
        EXPECT_EQ(0, ddgauss(x_hi.data(), x_lo.data(), a_hi.data(), a_lo.data(), b_hi.data(),
                             b_lo.data(), &c.n));
        expect_array("x", c.x, x_hi, x_lo);
        expect_array("a", c.a_out, a_hi, a_lo);
        expect_array("b", c.b_out, b_hi, b_lo);
    }
}

// ---------------------------------------------------------------------------
// ddlu
// ---------------------------------------------------------------------------

struct lu_case {
    char const *what;
    std::int32_t n;
    dd_array a;     // input
    dd_array l, u;  // after the call; A must equal U
};

// Rows [9/2, 1/3, -2/7], [-1/6, 11/3, 3/11], [2/5, -1/13, -17/4] with low
// words: the matrix of the order-3 cases of ddlu and ddinv.
dd_array const m3 = {{4.5, H(0xBFC5555555555555), H(0x3FD999999999999A), H(0x3FD5555555555555),
                      H(0x400D555555555555), H(0xBFB3B13B13B13B14), H(0xBFD2492492492492),
                      H(0x3FD1745D1745D174), -4.25},
                     {0.0, H(0xBC65555555555555), H(0xBC7999999999999A), H(0x3C75555555555555),
                      H(0x3CA5555555555555), H(0x3C53B13B13B13B14), H(0xBC72492492492492),
                      H(0x3C7745D1745D1746), 0.0}};

// A random matrix of order 4 with a heavy diagonal and random high and low
// words in every entry: the matrix of the order-4 cases of ddlu and ddinv.
dd_array const m4 = {
    {H(0x400B3AD583A46CDE), H(0x3FD0BA9883A1E534), H(0x3F7AC22654220900), H(0x3FE4D7755FB390A4),
     H(0x3FDC41029E9674C0), H(0x400B339CA74EBB1F), H(0xBFE134E44B37948A), H(0x3FEB0615817B7184),
     H(0xBFE77083162D49C8), H(0xBFEB5B8D2439C464), H(0x4010C77F5CFE4C64), H(0x3FEAC78F0EE1E2AE),
     H(0x3FE0C62E3F2169B6), H(0x3FDB2482FA2FBF14), H(0x3FE9C8079FFB5CBC), H(0x40115DD204DE23A4)},
    {H(0xBCA019E6977EAE9E), H(0xBC62DD87E29B1652), H(0x3C11C4C03B016BDF), H(0x3C6CD83453753C5E),
     H(0xBC3061AA7C1125D0), H(0x3C7E55EDF30D36A8), H(0xBC5179240E3BAB3D), H(0xBC67AF38F9413B89),
     H(0xBC74EF1EF5D42653), H(0x3C821B11CCBE95B4), H(0xBCA740C17297274C), H(0xBC7FFE220325234D),
     H(0xBC7BB2F09F37D3E6), H(0xBC6F1F09F13EE3A5), H(0x3C45F62CB83FB8AB), H(0x3CA63D5F4E84D0EA)}};

lu_case const lu_cases[] = {
    {"n = 1 keeps the low word",
     1,
     {{5.0}, {H(0x3C670EF54646D497)}},  // (5, 1e-17)
     {{1.0}, {0.0}},
     {{5.0}, {H(0x3C670EF54646D497)}}},
    // [[4, 3], [6, 3]]: the multiplier 1.5 is exact and the residual
    // below the diagonal is exactly zero.
    {"exact multiplier",
     2,
     {{4.0, 6.0, 3.0, 3.0}, {0.0, 0.0, 0.0, 0.0}},
     {{1.0, 1.5, 0.0, 1.0}, {0.0, 0.0, 0.0, 0.0}},
     {{4.0, 0.0, 3.0, -1.5}, {0.0, 0.0, 0.0, 0.0}}},
    {"inexact multiplier",
     2,
     {{3.0, 1.0, 1.0, 3.0}, {0.0, 0.0, 0.0, 0.0}},
     {{1.0, H(0x3FD5555555555555), 0.0, 1.0}, {0.0, H(0x3C75555555555555), 0.0, 0.0}},
     {{3.0, 0.0, 1.0, H(0x4005555555555555)}, {0.0, 0.0, 0.0, H(0x3CA5555555555555)}}},
    // [[(3, 1e-17), 0], [(1, 1e-17), 1]]: the residual A(1,0) - L(1,0) A(0,0)
    // is not zero and stays below the diagonal of U (and of A).
    {"residual below the diagonal",
     2,
     {{3.0, 1.0, 0.0, 1.0}, {H(0x3C670EF54646D497), H(0x3C670EF54646D497), 0.0, 0.0}},
     {{1.0, H(0x3FD5555555555555), 0.0, 1.0}, {0.0, H(0x3C77E537B279A5D8), 0.0, 0.0}},
     {{3.0, H(0xB920000000000000), 0.0, 1.0},  // -1.5407439555097887e-33
      {H(0x3C670EF54646D497), 0.0, 0.0, 0.0}}},
    // [[0, 1], [1, 3]]: no pivoting; the zero pivot gives NaN multipliers.
    {"zero pivot",
     2,
     {{0.0, 1.0, 1.0, 3.0}, {0.0, 0.0, 0.0, 0.0}},
     {{1.0, NaN, 0.0, 1.0}, {0.0, NaN, 0.0, 0.0}},
     {{0.0, NaN, 1.0, NaN}, {0.0, NaN, 0.0, NaN}}},
    {"order 3",
     3,
     m3,
     {{1.0, H(0xBFA2F684BDA12F68), H(0x3FB6C16C16C16C17), 0.0, 1.0, H(0xBF9DA84BEA1D20F6), 0.0, 0.0,
       1.0},
      {0.0, H(0xBC42F684BDA12F68), H(0xBC4F49F49F49F4A0), 0.0, 0.0, H(0xBC22002899BB6F08), 0.0, 0.0,
       0.0}},
     {{4.5, 0.0, 0.0, H(0x3FD5555555555555), H(0x400D6E9E06522C3F), 0.0, H(0xBFD2492492492492),
       H(0x3FD0C6FCEBEDC69E), H(0xC010DE38170C9BBE)},
      {0.0, 0.0, 0.0, H(0x3C75555555555555), H(0x3C9ADD3C0CA4587E), 0.0, H(0xBC72492492492492),
       H(0x3C76987149050C70), H(0x3CB2C102D40AE3E7)}}},
    // The residuals below the diagonal are not all zero here, and they
    // change if the operands of the product are swapped.
    {"order 4, random words",
     4,
     m4,
     {{H(0x3FF0000000000000), H(0x3FB3A8D48B8BE8E8), H(0x3F5F722C873863F0), H(0x3FC87E22C2C83589),
       H(0x0000000000000000), H(0x3FF0000000000000), H(0xBFC47A5AD3A2575B), H(0x3FCCE61E06E0E813),
       H(0x0000000000000000), H(0x0000000000000000), H(0x3FF0000000000000), H(0x3FD234B40E559F9E),
       H(0x0000000000000000), H(0x0000000000000000), H(0x0000000000000000), H(0x3FF0000000000000)},
      {H(0x0000000000000000), H(0x3C3A7819978CEB0E), H(0x3BF5229D58939A60), H(0xBC5340A8D5BC497C),
       H(0x0000000000000000), H(0x0000000000000000), H(0xBC372DBE7DB94303), H(0x3C4AD7C83613CCFB),
       H(0x0000000000000000), H(0x0000000000000000), H(0x0000000000000000), H(0x3C7CB8293062D31C),
       H(0x0000000000000000), H(0x0000000000000000), H(0x0000000000000000), H(0x0000000000000000)}},
     {{H(0x400B3AD583A46CDE), H(0x0000000000000000), H(0x0000000000000000), H(0xB940000000000000),
       H(0x3FDC41029E9674C0), H(0x400AEE2DFD37765A), H(0x0000000000000000), H(0x0000000000000000),
       H(0xBFE77083162D49C8), H(0xBFE98EBE1D9A653D), H(0x401046186A76B8AC), H(0xB962000000000000),
       H(0x3FE0C62E3F2169B6), H(0x3FD890F82597C904), H(0x3FEBB6DAE55ECB64), H(0x400F442BDDF6E880)},
      {H(0xBCA019E6977EAE9E), H(0x0000000000000000), H(0x0000000000000000), H(0x0000000000000000),
       H(0xBC3061AA7C1125D0), H(0xBC4A139C48C484E8), H(0x0000000000000000), H(0x0000000000000000),
       H(0xBC74EF1EF5D42653), H(0x3C8FB37EA6021F40), H(0x3C949F52D97294AA), H(0x0000000000000000),
       H(0xBC7BB2F09F37D3E6), H(0x3C72BE56D2BF9020), H(0x3C809B9CE4ACD56A),
       H(0x3C901BF9D80E84AD)}}},
};

TEST(Ddlu, CasesBitForBit) {
    for (lu_case const &c : lu_cases) {
        SCOPED_TRACE(c.what);
        std::size_t const nn = sq(c.n);
        words l_hi = filled(nn), l_lo = filled(nn), u_hi = filled(nn), u_lo = filled(nn);
        words a_hi = c.a.hi, a_lo = c.a.lo;
        EXPECT_EQ(0, ddlu(l_hi.data(), l_lo.data(), u_hi.data(), u_lo.data(), a_hi.data(),
                          a_lo.data(), &c.n));
        expect_array("l", c.l, l_hi, l_lo);
        expect_array("u", c.u, u_hi, u_lo);
        expect_array("a", c.u, a_hi, a_lo);
    }
}

// ---------------------------------------------------------------------------
// ddinv
// ---------------------------------------------------------------------------

struct inv_case {
    char const *what;
    std::int32_t n;
    dd_array a;            // input
    dd_array v, a_out, y;  // after the call
};

inv_case const inv_cases[] = {
    {"n = 1",
     1,
     {{3.0}, {0.0}},
     {{H(0x3FD5555555555555)}, {H(0x3C75555555555555)}},
     {{3.0}, {0.0}},
     {{1.0}, {0.0}}},
    {"diagonal",
     2,
     {{2.0, 0.0, 0.0, 4.0}, {0.0, 0.0, 0.0, 0.0}},
     {{0.5, 0.0, 0.0, 0.25}, {0.0, 0.0, 0.0, 0.0}},
     {{2.0, 0.0, 0.0, 4.0}, {0.0, 0.0, 0.0, 0.0}},
     {{0.0, 1.0}, {0.0, 0.0}}},
    // [[4, 3], [6, 3]]: the inverse [[-1/2, 1/2], [1, -2/3]]; the multiplier
    // 1.5 replaces the entry below the diagonal.
    {"multiplier stored in A",
     2,
     {{4.0, 6.0, 3.0, 3.0}, {0.0, 0.0, 0.0, 0.0}},
     {{-0.5, 1.0, 0.5, H(0xBFE5555555555555)}, {0.0, NZ, 0.0, H(0xBC85555555555555)}},
     {{4.0, 1.5, 3.0, -1.5}, {0.0, 0.0, 0.0, 0.0}},
     {{0.0, 1.0}, {0.0, 0.0}}},
    {"exact inverse through inexact factors",
     2,
     {{3.0, 1.0, 1.0, 3.0}, {0.0, 0.0, 0.0, 0.0}},
     {{0.375, -0.125, -0.125, 0.375}, {0.0, 0.0, 0.0, 0.0}},
     {{3.0, H(0x3FD5555555555555), 1.0, H(0x4005555555555555)},
      {0.0, H(0x3C75555555555555), 0.0, H(0x3CA5555555555555)}},
     {{0.0, 1.0}, {0.0, 0.0}}},
    // [[0, 1], [1, 0]] is invertible, but without pivoting its zero pivot
    // makes every entry of the inverse NaN.
    {"permutation: zero pivot",
     2,
     {{0.0, 1.0, 1.0, 0.0}, {0.0, 0.0, 0.0, 0.0}},
     {{NaN, NaN, NaN, NaN}, {NaN, NaN, NaN, NaN}},
     {{0.0, NaN, 1.0, NaN}, {0.0, NaN, 0.0, NaN}},
     {{0.0, NaN}, {0.0, NaN}}},
    // The low words depend on accumulating each sum of products from zero
    // and subtracting it once, and on the operand order of every product.
    {"order 3",
     3,
     m3,
     {{H(0x3FCC8844DB536792), H(0x3F81941E73735C92), H(0x3F9552F5B6659A4A), H(0xBF9519E17868798E),
       H(0x3FD16D631288F4A6), H(0xBF7C219739C3E460), H(0xBF90B2FDB8289BCF), H(0x3F914D69322820F3),
       H(0xBFCE5A6ED5EA189D)},
      {H(0xBC6E6023ED2B89BC), H(0xBC2D5D10ABFE885F), H(0x3C3B8D5CE03DBA6B), H(0xBC3A2F098198DDB9),
       H(0xBC71AA661B595B03), H(0xBC189BC989591BDA), H(0xBC3271A294B14507), H(0x3C3F662A66796058),
       H(0x3C6A44836F8A08D2)}},
     {{4.5, H(0xBFA2F684BDA12F68), H(0x3FB6C16C16C16C17), H(0x3FD5555555555555),
       H(0x400D6E9E06522C3F), H(0xBF9DA84BEA1D20F6), H(0xBFD2492492492492), H(0x3FD0C6FCEBEDC69E),
       H(0xC010DE38170C9BBE)},
      {0.0, H(0xBC42F684BDA12F68), H(0xBC4F49F49F49F4A0), H(0x3C75555555555555),
       H(0x3C9ADD3C0CA4587E), H(0xBC22002899BB6F08), H(0xBC72492492492492), H(0x3C76987149050C70),
       H(0x3CB2C102D40AE3E7)}},
     {{0.0, 0.0, 1.0}, {0.0, 0.0, 0.0}}},
    // Swapping the operands of any of the three kinds of product changes
    // the inverse, and so does subtracting the products one by one in the
    // back substitution.
    {"order 4, random words",
     4,
     m4,
     {{H(0x3FD372A4ED49CA1A), H(0xBF90E1A5CCA25A83), H(0x3F779E676ACF9CCC), H(0xBFA644486CBB0A14),
       H(0xBF93578CB310AD25), H(0x3FD45709B84E9B35), H(0x3FABB2E2A06EA33B), H(0xBFB1C4FF4C5BFFD1),
       H(0x3FADDC59CB1DEDA4), H(0x3FB1FEA1E5A44835), H(0x3FD0B8F0ED98BE97), H(0xBFB2A212B11DFB5A),
       H(0xBFA76189FAEB7A7E), H(0xBFA58DEBF3CCD52D), H(0xBFABE32BFBE30761), H(0x3FD0601E3EF3045D)},
      {H(0x3C713DC97855C15B), H(0x3C24F7F900F95E6D), H(0xBC1770313F6692A0), H(0x3C4AAB992E1A8094),
       H(0xBC2395FEC2C3FCB9), H(0xBC69F89111F0681A), H(0x3C4F0F45A100EF5A), H(0x3C3C4A9FF2E6DDFF),
       H(0xBC22EADE4E62DE72), H(0xBC5E5F5567306100), H(0x3C78A22C7BE39B80), H(0xBC5420145D294F66),
       H(0xBC37CA76EEF06E90), H(0x3C30F09E5675CC0D), H(0x3C3ABBBC91CDB51F), H(0x3C7A19D9ADADEA15)}},
     {{H(0x400B3AD583A46CDE), H(0x3FB3A8D48B8BE8E8), H(0x3F5F722C873863F0), H(0x3FC87E22C2C83589),
       H(0x3FDC41029E9674C0), H(0x400AEE2DFD37765A), H(0xBFC47A5AD3A2575B), H(0x3FCCE61E06E0E813),
       H(0xBFE77083162D49C8), H(0xBFE98EBE1D9A653D), H(0x401046186A76B8AC), H(0x3FD234B40E559F9E),
       H(0x3FE0C62E3F2169B6), H(0x3FD890F82597C904), H(0x3FEBB6DAE55ECB64), H(0x400F442BDDF6E880)},
      {H(0xBCA019E6977EAE9E), H(0x3C3A7819978CEB0E), H(0x3BF5229D58939A60), H(0xBC5340A8D5BC497C),
       H(0xBC3061AA7C1125D0), H(0xBC4A139C48C484E8), H(0xBC372DBE7DB94303), H(0x3C4AD7C83613CCFB),
       H(0xBC74EF1EF5D42653), H(0x3C8FB37EA6021F40), H(0x3C949F52D97294AA), H(0x3C7CB8293062D31C),
       H(0xBC7BB2F09F37D3E6), H(0x3C72BE56D2BF9020), H(0x3C809B9CE4ACD56A), H(0x3C901BF9D80E84AD)}},
     {{H(0x0000000000000000), H(0x0000000000000000), H(0x0000000000000000), H(0x3FF0000000000000)},
      {H(0x0000000000000000), H(0x0000000000000000), H(0x0000000000000000),
       H(0x0000000000000000)}}},
};

TEST(Ddinv, CasesBitForBit) {
    for (inv_case const &c : inv_cases) {
        SCOPED_TRACE(c.what);
        std::size_t const n = static_cast<std::size_t>(c.n);
        words v_hi = filled(n * n), v_lo = filled(n * n), y_hi = filled(n), y_lo = filled(n);
        words a_hi = c.a.hi, a_lo = c.a.lo;
        EXPECT_EQ(0, ddinv(v_hi.data(), v_lo.data(), a_hi.data(), a_lo.data(), y_hi.data(),
                           y_lo.data(), &c.n));
        expect_array("ainv", c.v, v_hi, v_lo);
        expect_array("a", c.a_out, a_hi, a_lo);
        expect_array("y", c.y, y_hi, y_lo);
    }
}

// An order of zero or less reads and writes nothing: every array is null.
TEST(MatrixRoutines, EmptyOrderTouchesNothing) {
    for (std::int32_t const n : {0, -1, -65536}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(0, ddgauss(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &n));
        EXPECT_EQ(0, ddlu(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &n));
        EXPECT_EQ(0, ddinv(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &n));
    }
}

}  // namespace

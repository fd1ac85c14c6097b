// qdgauss, qdlu and qdinv through the public header, bit for bit.  Every
// array a call writes is compared word by word, all four components of
// every element, after the call.  Matrices in the tables are column-major,
// as the host passes them, one {c0, c1, c2, c3} per element.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/bits.hpp"
#include "tetralin.h"

using bt_test::H;
using bt_test::NaN;

namespace {

using qd = std::array<double, 4>;
using qd_list = std::vector<qd>;

// An all-ones exponent with a non-zero fraction makes this a NaN, and its marked payload is a bit
// pattern that no finite expected value shares. Output arrays are filled with it before a call, so
// an element that a routine forgets to write still holds it and fails against a finite expected
// word. A fill of 0.0 would hide a forgotten write wherever the expected word is 0.
double const SENTINEL = H(0x7FF4DEADBEEF0001);
// Negative zero compares equal to 0.0 with ==, so only a comparison of bits tells them apart. The
// tables need it where a quotient of two negative numbers leaves -0 in the lower words: in the
// gauss case "rows exchanged", x(1) = -0.5 / -0.5 gives (1, -0, -0, -0), not E(1.0).
double const NZ = -0.0;

// A binary64 as a quad-double: (x, 0, 0, 0).
constexpr qd E(double x) {
    // The three lower words are +0, and that sign is part of what is expected. A result of (x, -0,
    // -0, -0) has the same value but does not match E(x), so such results are spelled out with NZ
    // in the tables.
    return {x, 0.0, 0.0, 0.0};
}
// NaN is expected in all four words, not just the leading one. A routine that set only c0 to NaN
// and left finite lower words would fail the cases that use this.
qd const QNaN = {NaN, NaN, NaN, NaN};

// The values of 1/3, 8/3 and -2/3 in quad-double: the multipliers and
// reduced entries of the order-2 systems.
qd const THIRD = {H(0x3FD5555555555555), H(0x3C75555555555555), H(0x3915555555555555),
                  H(0x35B5555555555555)};
// Negating a quad-double negates every word, so these are the words of THIRD with the sign bit
// set: 0x3FD5... becomes 0xBFD5..., 0x3C75... becomes 0xBC75..., and so on. It arises as the
// reduced right-hand side 0 - (1/3) * 1 of the system [[3, 1], [1, 3]], b = (1, 0).
qd const NEG_THIRD = {H(0xBFD5555555555555), H(0xBC75555555555555), H(0xB915555555555555),
                      H(0xB5B5555555555555)};
// This is 8 * THIRD. Scaling by a power of two is exact, so each word keeps its fraction and its
// exponent field grows by 3: 0x3FD to 0x400, 0x3C7 to 0x3CA, 0x391 to 0x394, 0x35B to 0x35E.
// Gauss, LU and inverse tables share it as the second pivot of [[3, 1], [1, 3]].
qd const EIGHT_THIRDS = {H(0x4005555555555555), H(0x3CA5555555555555), H(0x3945555555555555),
                         H(0x35E5555555555555)};
// Twice NEG_THIRD, so each exponent field is one higher and the fractions are unchanged. It is the
// last entry of the inverse of [[4, 3], [6, 3]]: the second unit column gives 1 / -1.5 there.
qd const NEG_TWO_THIRDS = {H(0xBFE5555555555555), H(0xBC85555555555555), H(0xB925555555555555),
                           H(0xB5C5555555555555)};

// The four component arrays of a vector or matrix, as the host holds them.
struct components {
    // Indexed as c[word][element], the reverse of qd_list, which is indexed [element][word]. The
    // four vectors have equal lengths, and their data() pointers are what the routines receive, so
    // the object must outlive the call and must not be resized between taking the pointers and
    // using them.
    std::vector<double> c[4];

    // Copies a table entry into separate word arrays. The copy matters because the routines
    // overwrite their inputs while the case tables are const and hold the expected values for the
    // same run.
    explicit components(qd_list const &v) {
        for (auto &w : c) {
            w.reserve(v.size());
        }
        for (qd const &e : v) {
            for (std::size_t k = 0; k < 4; ++k) {
                // Element i of the list lands at index i of all four arrays, so column-major order
                // is preserved. For an order-2 matrix, element 1 is A(1, 0), and its four words go
                // to c[0][1], c[1][1], c[2][1] and c[3][1].
                c[k].push_back(e[k]);
            }
        }
    }
    // Used for arrays that are pure output. It builds a list of count sentinel elements and hands
    // it to the constructor above, so both ways of construction give four arrays of equal length.
    explicit components(std::size_t count)
        : components(qd_list(count, qd{SENTINEL, SENTINEL, SENTINEL, SENTINEL})) {}
};

// Compares one array after a call and reports every word that differs instead of stopping at the
// first. The function has to return void because ASSERT_EQ leaves it with a plain return on
// failure. That return ends this function only: the calling test goes on to its other arrays and
// later cases.
void expect_array(char const *name, qd_list const &expected, components const &actual) {
    // A wrong length in a table must stop here, since the loops below would otherwise index past
    // the end of the shorter array. Checking c[0] is enough because the constructors of components
    // fill all four arrays together.
    ASSERT_EQ(expected.size(), actual.c[0].size()) << name;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        for (std::size_t k = 0; k < 4; ++k) {
            // The trace names the failing word by its flat index, for example "a[1].c3". For an
            // order-2 matrix, index 1 is row 1 of column 0 and index 2 is row 0 of column 1; in
            // general index i is row i % n, column i / n.
            SCOPED_TRACE(std::string(name) + "[" + std::to_string(i) + "].c" + std::to_string(k));
            // The indices are swapped between the two sides because the table stores words within
            // elements and the host layout stores elements within words.
            EXPECT_BITS(expected[i][k], actual.c[k][i]);
        }
    }
}

// Each factor is widened before the multiplication, so the product is formed in size_t. In 32-bit
// signed arithmetic it would already overflow at n = 46341. A negative n would convert to a huge
// count, so this is for the positive orders of the tables only.
std::size_t sq(std::int32_t n) {
    return static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
}

// ---------------------------------------------------------------------------
// qdgauss
// ---------------------------------------------------------------------------

struct gauss_case {
    // Printed through SCOPED_TRACE when a word differs, so it should identify the case without the
    // table at hand.
    char const *what;
    std::int32_t n;
    // A has n * n elements and b has n. Column-major order means the second element of a is the
    // one below the diagonal: {E(2.0), E(4.0), E(1.0), E(3.0)} is [[2, 1], [4, 3]].
    qd_list a, b;             // input
    // Both inputs are overwritten, so their final contents are expected too. On and above the
    // diagonal a_out is the reduced matrix in pivoted row order; below it are the numerators, not
    // the multipliers. For [[3, 1], [1, 3]] the element A(1, 0) therefore stays 1, whereas qdinv
    // leaves 1/3 there. b_out is the reduced right-hand side before back substitution.
    qd_list x, a_out, b_out;  // after the call
};

// "rows exchanged" shows the whole path. The larger 4 brings up row 1, so the multiplier is 2/4 =
// 0.5, A(1, 1) becomes 1 - 0.5 * 3 = -0.5 and b(1) becomes 3 - 0.5 * 7 = -0.5. Back substitution
// gives x(1) = 1 and x(0) = (7 - 3 * 1) / 4 = 1. In "singular" the same steps end in 0.5 / 0, for
// which NaN is expected, not infinity, and x(0) inherits it.
gauss_case const gauss_cases[] = {
    {"n = 1: x = b / a", 1, {E(3.0)}, {E(1.0)}, {THIRD}, {E(3.0)}, {E(1.0)}},
    {"n = 1, zero matrix: NaN whatever b is",
     1,
     {E(0.0)},
     {{2.0, 0.5, 0.0, 0.0}},
     {QNaN},
     {E(0.0)},
     {{2.0, 0.5, 0.0, 0.0}}},
    // [[2, 1], [4, 3]], b = (3, 7): the second row is the pivot; the entry
    // 2 below the diagonal stays as the multiplier's numerator.
    {"rows exchanged",
     2,
     {E(2.0), E(4.0), E(1.0), E(3.0)},
     {E(3.0), E(7.0)},
     {E(1.0), {1.0, NZ, NZ, NZ}},
     {E(4.0), E(2.0), E(3.0), E(-0.5)},
     {E(7.0), E(-0.5)}},
    // [[1, 2], [-1, 3]]: |1| = |-1|, the upper row stays the pivot.
    {"tie keeps the upper row",
     2,
     {E(1.0), E(-1.0), E(2.0), E(3.0)},
     {E(3.0), E(2.0)},
     {E(1.0), E(1.0)},
     {E(1.0), E(-1.0), E(2.0), E(5.0)},
     {E(3.0), E(5.0)}},
    // [[1, 2], [-1 - 2^-60, 3]]: the leading words tie and only they are
    // compared, so row 0 stays the pivot although row 1 is larger.  Then
    // A(1, 1) = 5 + 2^-59, b(1) = 5 + 3 2^-60, x(1) = 1 + 2^-60/(5 + 2^-59).
    {"tie on the leading words, lower words ignored",
     2,
     {E(1.0), {-1.0, H(0xBC30000000000000), 0.0, 0.0}, E(2.0), E(3.0)},
     {E(3.0), E(2.0)},
     {{1.0, H(0xBC1999999999999A), H(0x38B9C28F5C28F5C3), H(0xB55C29374BC6A7F0)},
      {1.0, H(0x3C0999999999999A), H(0xB8A9C28F5C28F5C3), H(0x354C29374BC6A7F0)}},
     {E(1.0),
      {-1.0, H(0xBC30000000000000), 0.0, 0.0},
      E(2.0),
      {5.0, H(0x3C40000000000000), 0.0, 0.0}},
     {E(3.0), {5.0, H(0x3C48000000000000), 0.0, 0.0}}},
    // [[3, 1], [1, 3]], b = (1, 0): x = (3/8, -1/8) exactly; the reduced
    // entry is 3 - 1/3 and the reduced b(1) is -1/3 in quad-double.
    {"inexact multiplier, exact solution",
     2,
     {E(3.0), E(1.0), E(1.0), E(3.0)},
     {E(1.0), E(0.0)},
     {E(0.375), E(-0.125)},
     {E(3.0), E(1.0), E(1.0), EIGHT_THIRDS},
     {E(1.0), NEG_THIRD}},
    // [[1, 2], [2, 4]]: the reduced pivot is 0 and both solution elements
    // are NaN in all four components.
    {"singular",
     2,
     {E(1.0), E(2.0), E(2.0), E(4.0)},
     {E(1.0), E(1.0)},
     {QNaN, QNaN},
     {E(2.0), E(1.0), E(4.0), E(0.0)},
     {E(1.0), E(0.5)}},
    // [[1, 1], [NaN, 1]]: a NaN compares greater than nothing, so row 0
    // stays the pivot, and the NaN multiplier spreads to all of x.
    {"NaN is never the pivot",
     2,
     {E(1.0), E(NaN), E(1.0), E(1.0)},
     {E(1.0), E(1.0)},
     {QNaN, QNaN},
     {E(1.0), E(NaN), E(1.0), QNaN},
     {E(1.0), QNaN}},
    // Random normalised words in every component of every entry.  The
    // pivots of the three steps are rows 2, 1 and 3: an exchange, an
    // exchange of the diagonal row with itself, and a last exchange that
    // moves the stored numerators of columns 0 and 1 along with their rows.
    // The low words of x change if the operands of any of the three kinds
    // of product are swapped, or if the back substitution accumulated its
    // products before subtracting.
    {"order 4, random words",
     4,
     {{H(0x3FE1AB0ED69C28EE), H(0x3C50FD374BDB41B3), H(0x38E4943A79C0FAAB), H(0x357949ADE4FE91B0)},
      {H(0xBFD3860D803F32D8), H(0x3C619CE30B483045), H(0x38C00B457EAA05AD), H(0x35254CB46F90E4FF)},
      {H(0xBFEBA9DD42F15730), H(0xBC70B483F8DA8807), H(0x39100F1DFD2A873F), H(0x35A7E6E35D6766A8)},
      {H(0xBFA6FDA127DE81A0), H(0x3C37F3040FE01FB2), H(0x38BB89F037EF2472), H(0x3546F81D9D6C92A1)},
      {H(0x3FB9C2C5CFCC0710), H(0x3C1CED74AEB7C93E), H(0x38B062D362F051A4), H(0xB5336550BFB5A69B)},
      {H(0xBFEF3E904AAB764E), H(0x3C8618E6AF1C1B4F), H(0x3908C30D9D3928D7), H(0x355E5155C0223B59)},
      {H(0x3FB6F10584856840), H(0xBC23CBA15EFFEBE6), H(0xB8BC160F1AC42AC5), H(0xB53FC4B501C665C7)},
      {H(0xBFE2C265388FDF3E), H(0x3C53D89AFD2C7E60), H(0x38EE56728CB47E18), H(0xB57D168231CE4D07)},
      {H(0xBF91629C26FDC940), H(0x3C302B435E368AD5), H(0xB8AAD379CFDD7BA8), H(0xB53EA63F8F880D1A)},
      {H(0x3FD198E943EDA064), H(0x3C4993DFEBBFBF8E), H(0x38D843DC8CFBA94F), H(0xB571C86B342DC266)},
      {H(0x3FC23F376DEC3F50), H(0x3C5A518F5870E89F), H(0x38F94BAAAF5BAB7F), H(0x35880F1F397D2728)},
      {H(0xBFA10CF74181F560), H(0xBC3DAC3F5D5156F1), H(0x38DB134A381B009A), H(0x35169BCF1B02E2D1)},
      {H(0xBFDEDE94E26FD8AC), H(0xBC740908DBDDE4D1), H(0x390EF8AAB3D1C258), H(0xB5A607B8A122DB88)},
      {H(0xBFDF885500F3742C), H(0x3C537022E4A55818), H(0xB8E7DDF0811FFFFF), H(0xB55A34233A4D6A6F)},
      {H(0x3FEA88455211EA8A), H(0x3C64418FB8B957F9), H(0xB8F799082FEA8DD8), H(0xB579820D06E3C850)},
      {H(0xBFE5435511D1CBBA), H(0xBC699C93E802F23E), H(0xB901AC07172884AE), H(0xB58A5B7338CD6085)}},
     {{H(0x3FE73FA16A52A6F4), H(0xBC5247381201FE87), H(0xB8CA375983152D65), H(0x3561381B0C1A09CE)},
      {H(0x3FE6D9C705E21174), H(0xBC5290B4F6F116B6), H(0xB8E672DD18FEFA41), H(0xB583D5A449FA377B)},
      {H(0xBFE1DCC65487ED94), H(0xBC81C983C9733F93), H(0xB91D3AC7D009C7B5), H(0x35B86E2FEE8ED123)},
      {H(0xBFBA6E2032003880), H(0x3C54F5476A2C81D6), H(0x38E3C9173CB1FA83), H(0xB577D4835DD4B75C)}},
     {{H(0x3FEC3B80AAA659ED), H(0x3C70B6034ED63701), H(0xB8C4A148BC058CB3), H(0xB5555A98B77865DA)},
      {H(0x3FDEF5EBA07477E1), H(0x3C7E9C0549F44C06), H(0xB908A1BAA7583933), H(0xB5A384EFB0D37E04)},
      {H(0x401140B9E3BE3BE6), H(0xBCB61F2269168E29), H(0x394D24723FAAA1D2), H(0xB5DD9555E915C8CE)},
      {H(0xBFE182C80740E9B8), H(0x3C8994643FA5E57E), H(0xB901D3500E67BD3C), H(0xB59A78B5B062AF18)}},
     {{H(0xBFEBA9DD42F15730), H(0xBC70B483F8DA8807), H(0x39100F1DFD2A873F), H(0x35A7E6E35D6766A8)},
      {H(0xBFD3860D803F32D8), H(0x3C619CE30B483045), H(0x38C00B457EAA05AD), H(0x35254CB46F90E4FF)},
      {H(0xBFA6FDA127DE81A0), H(0x3C37F3040FE01FB2), H(0x38BB89F037EF2472), H(0x3546F81D9D6C92A1)},
      {H(0x3FE1AB0ED69C28EE), H(0x3C50FD374BDB41B3), H(0x38E4943A79C0FAAB), H(0x357949ADE4FE91B0)},
      {H(0x3FB6F10584856840), H(0xBC23CBA15EFFEBE6), H(0xB8BC160F1AC42AC5), H(0xB53FC4B501C665C7)},
      {H(0xBFF020CF679A9679), H(0x3C85A917EF331753), H(0xB8CA436691D7BC54), H(0x353DEB0C481D90AC)},
      {H(0xBFE2E8872DAB4E48), H(0xBC857C0C72E29924), H(0xB92C1184F618A1C1), H(0xB5C30927D833EADC)},
      {H(0x3FC434E1E451EDFD), H(0x3C1DA5710044DDE8), H(0x38B2184E63131107), H(0xB55B40AE4EBD03EB)},
      {H(0x3FC23F376DEC3F50), H(0x3C5A518F5870E89F), H(0x38F94BAAAF5BAB7F), H(0x35880F1F397D2728)},
      {H(0x3FCCC1753C22FF7A), H(0xBC6F1410C6696DB5), H(0x3909D1BDBDF624E5), H(0xB59C8F217A9B4240)},
      {H(0xBFC61115B68B46C3), H(0xBC505E1A8518907A), H(0xB8AFFB4870D93C7B), H(0x3537F359A768C6D4)},
      {H(0x3FBBF7EF9CA5F0CA), H(0xBC5A03A247A74DEA), H(0x38EBC89FA2185B76), H(0xB57C19709FFB82FA)},
      {H(0x3FEA88455211EA8A), H(0x3C64418FB8B957F9), H(0xB8F799082FEA8DD8), H(0xB579820D06E3C850)},
      {H(0xBFE92100640DAA7C), H(0x3C69923936C5B4CB), H(0x390D31A12922B130), H(0xB5A233EE96E72B3D)},
      {H(0xBFCFA4BE2718AA24), H(0x3C43DFE07504260F), H(0x38D020E5D4F8F1D3), H(0x35613610ABD3DA40)},
      {H(0xBFCDC048472C5519), H(0xBC6CCB785BB2C86C), H(0x38EFECFFDC43DEAB), H(0x3566DD0DA4C13B40)}},
     {{H(0xBFE1DCC65487ED94), H(0xBC81C983C9733F93), H(0xB91D3AC7D009C7B5), H(0x35B86E2FEE8ED123)},
      {H(0x3FED27676ECE2E30), H(0x3C2B435280F6BA34), H(0x38C4531E18A9E38B), H(0xB538FF5D2EFE9280)},
      {H(0xBFE37735C2ECD138), H(0x3C8ADC9D7A9CD1C6), H(0x3921AE01D31717DC), H(0x35C6D2DF90F34E82)},
      {H(0x3FC047BD83F2D7CF), H(0x3C58A1DCF6240CB6), H(0xB8F177E1619B5BE3),
       H(0x35593364B311D7E0)}}},
};

TEST(Qdgauss, CasesBitForBit) {
    for (gauss_case const &c : gauss_cases) {
        SCOPED_TRACE(c.what);
        std::size_t const n = static_cast<std::size_t>(c.n);
        // x starts as sentinels because it is pure output; a and b are fresh copies for each case,
        // so nothing one call leaves behind reaches the next.
        components x(n), a(c.a), b(c.b);
        // The result is expected to be 0 for the singular and NaN cases as well, so a caller
        // learns of a failed solve from NaN in x, not from the return value. The arguments are
        // four word pointers each for x, a and b, in that order, and then the order by address.
        EXPECT_EQ(0, qdgauss(x.c[0].data(), x.c[1].data(), x.c[2].data(), x.c[3].data(),
                             a.c[0].data(), a.c[1].data(), a.c[2].data(), a.c[3].data(),
                             b.c[0].data(), b.c[1].data(), b.c[2].data(), b.c[3].data(), &c.n));
        expect_array("x", c.x, x);
        expect_array("a", c.a_out, a);
        expect_array("b", c.b_out, b);
    }
}

// ---------------------------------------------------------------------------
// qdlu
// ---------------------------------------------------------------------------

struct lu_case {
    char const *what;
    std::int32_t n;
    // Passed in the array that the routine reduces in place, so the original matrix is lost after
    // the call.
    qd_list a;     // input
    // L is expected in full, with ones on the diagonal and explicit zeros above it. U is also
    // full: below its diagonal stands the computed difference A(i, j) - L(i, j) * U(j, j), which
    // is zero only when the arithmetic happens to be exact. Expected values there must not be
    // tidied to 0.
    qd_list l, u;  // after the call; A must equal U
};

// A random matrix of order 4 with a heavy diagonal (+-4) and random
// normalised words in every component: the order-4 case of qdlu and qdinv.
qd_list const m4 = {
    {H(0x400E9B0F8A215B8E), H(0x3CA48FE4002B3FAC), H(0x3939D321757D3F03), H(0xB594F4EE92C97908)},
    {H(0x3FAE5095E532A360), H(0xBBF8CC3B2ADEA8F4), H(0xB8708E7475822275), H(0xB50D53D742670219)},
    {H(0x3F9CF9225CC8E7C0), H(0xBC15E5A36FDFDA14), H(0xB85E3DB9569C489C), H(0x34EE9125B8BEBE74)},
    {H(0x3FAB6E8A05E07540), H(0x3C4B0293598330B1), H(0xB8EADE084514A3DB), H(0xB5880F2769324377)},
    {H(0x3FE9B1E899D44F38), H(0xBC4DB5FA53E0A4D7), H(0xB8E7B365CA726266), H(0xB5823569894E0F55)},
    {H(0xC011C8C1918ADC64), H(0xBC98A89288E3BFFA), H(0xB8F7052F2D2851F9), H(0xB532C2555188E120)},
    {H(0x3FEAEC03B32FBDFA), H(0x3C74DAA4771C3378), H(0x38FD04B97ED78754), H(0xB5970BDBAC136E6F)},
    {H(0xBFD235B9478A98CC), H(0x3C5FA1A953F4E627), H(0x38EF6BFBDD03F469), H(0x356F129171816F03)},
    {H(0x3FE2EBDE11CE405A), H(0x3C7339C6A10791F7), H(0xB90B081147AD3AC1), H(0x35A0D4BBEA3B4141)},
    {H(0x3FC1B4790E55E2A8), H(0x3C53373B7FCE664A), H(0xB8E8A8A0A486B36A), H(0x3582F57E99EF817D)},
    {H(0x4013EB6DC095E3F5), H(0x3CAB3750F0B4F09F), H(0x3941B4ED25B0EDF3), H(0x35D8FAE4F9429219)},
    {H(0x3FC1C2C5F55B2208), H(0xBC42A6705DE1E52D), H(0xB8C4F60ACB81B9EC), H(0x35620EDB6BA72635)},
    {H(0x3FE8FFA6A495FD18), H(0x3C73C7720F34F893), H(0xB90FB66BBDBC0A36), H(0xB59D79D60EB5EF66)},
    {H(0x3FECC6A47EFFE59E), H(0xBC854AA6C3854306), H(0x3915F83909CFDE3F), H(0xB5B3DC7334C589C3)},
    {H(0xBFE3CCEB434FD558), H(0x3C21B7A07CD6D788), H(0xB8B3C1DE1E84FD8D), H(0x3530641B14930A49)},
    {H(0xC00BD052CBCB5A8C), H(0x3CAA6D88D1426826), H(0x3906ABE39ECF96A8), H(0xB5833C1FBA0992F8)}};

// In "exact multiplier", L(1, 0) = 6/4 = 1.5, the entry below the pivot becomes 6 - 1.5 * 4 = 0
// and the last one 3 - 1.5 * 3 = -1.5. In "zero pivot", 1/0 gives a NaN multiplier, which then
// makes both entries of the second row NaN, while the first row of U keeps its values 0 and 1.
lu_case const lu_cases[] = {
    {"n = 1 keeps every word",
     1,
     {{5.0, H(0x3C670EF54646D497), H(0x38E09D8792FB4C49),
       H(0x3557F1FB6F10934C)}},  // 1e-17, 1e-34, 1e-51
     {E(1.0)},
     {{5.0, H(0x3C670EF54646D497), H(0x38E09D8792FB4C49), H(0x3557F1FB6F10934C)}}},
    // [[4, 3], [6, 3]]: the multiplier 1.5 is exact and the residual
    // below the diagonal is exactly zero.
    {"exact multiplier",
     2,
     {E(4.0), E(6.0), E(3.0), E(3.0)},
     {E(1.0), E(1.5), E(0.0), E(1.0)},
     {E(4.0), E(0.0), E(3.0), E(-1.5)}},
    {"inexact multiplier",
     2,
     {E(3.0), E(1.0), E(1.0), E(3.0)},
     {E(1.0), THIRD, E(0.0), E(1.0)},
     {E(3.0), E(0.0), E(1.0), EIGHT_THIRDS}},
    // [[(3, -1e-17), 0], [1, 1]]: the residual A(1, 0) - L(1, 0) A(0, 0) is
    // -2^-213, not zero, and stays below the diagonal of U (and of A).
    {"residual below the diagonal",
     2,
     {{3.0, H(0xBC670EF54646D497), 0.0, 0.0}, E(1.0), E(0.0), E(1.0)},
     {E(1.0),
      {H(0x3FD5555555555555), H(0x3C769D4683E77D97), H(0xB918CFDD008134FB), H(0x35955C516F8F2A3A)},
      E(0.0),
      E(1.0)},
     {{3.0, H(0xBC670EF54646D497), 0.0, 0.0}, E(H(0xB2A0000000000000)), E(0.0), E(1.0)}},
    // [[0, 1], [1, 0]]: no pivoting; the zero pivot gives NaN multipliers.
    {"zero pivot",
     2,
     {E(0.0), E(1.0), E(1.0), E(0.0)},
     {E(1.0), QNaN, E(0.0), E(1.0)},
     {E(0.0), QNaN, E(1.0), QNaN}},
    // The residuals below the diagonal are not all zero here, and they
    // change if the operands of the product are swapped.
    {"order 4, random words",
     4,
     m4,
     {{H(0x3FF0000000000000), H(0x0000000000000000), H(0x0000000000000000), H(0x0000000000000000)},
      {H(0x3F8FB221C9D543E9), H(0xBC127FC6A5F9BE80), H(0x38B1007AF49E8F26), H(0xB55C418488E2BA64)},
      {H(0x3F7E4B08C07D1746), H(0xBC15505DA6A5ACC6), H(0x38ABA85C71A16CCA), H(0x350F5BFCD34A693E)},
      {H(0x3F8CAE7671AEF2F9), H(0xBBE24A47E0F77BE6), H(0xB88D908AE3B4C863), H(0xB520CB731FB6DA91)},
      {H(0x0000000000000000), H(0x0000000000000000), H(0x0000000000000000), H(0x0000000000000000)},
      {H(0x3FF0000000000000), H(0x0000000000000000), H(0x0000000000000000), H(0x0000000000000000)},
      {H(0xBFC7FBA4947F6915), H(0xBC43E7EC96B47B69), H(0x38EAF54E607039D4), H(0xB574219D50411C8E)},
      {H(0x3FB0FBA4437B1265), H(0x3C577753B5A2AC00), H(0xB8F8FC2150E68F8C), H(0xB57BBAE751C832F9)},
      {H(0x0000000000000000), H(0x0000000000000000), H(0x0000000000000000), H(0x0000000000000000)},
      {H(0x0000000000000000), H(0x0000000000000000), H(0x0000000000000000), H(0x0000000000000000)},
      {H(0x3FF0000000000000), H(0x0000000000000000), H(0x0000000000000000), H(0x0000000000000000)},
      {H(0x3F98F7C05552FA6A), H(0x3C30C8DA04359318), H(0x38D233404C2A525A), H(0xB55C5E4386DFFB94)},
      {H(0x0000000000000000), H(0x0000000000000000), H(0x0000000000000000), H(0x0000000000000000)},
      {H(0x0000000000000000), H(0x0000000000000000), H(0x0000000000000000), H(0x0000000000000000)},
      {H(0x0000000000000000), H(0x0000000000000000), H(0x0000000000000000), H(0x0000000000000000)},
      {H(0x3FF0000000000000), H(0x0000000000000000), H(0x0000000000000000), H(0x0000000000000000)}},
     {{H(0x400E9B0F8A215B8E), H(0x3CA48FE4002B3FAC), H(0x3939D321757D3F03), H(0xB594F4EE92C97908)},
      {H(0xB209000000000000), H(0x0000000000000000), H(0x0000000000000000), H(0x0000000000000000)},
      {H(0xB228C00000000000), H(0x0000000000000000), H(0x0000000000000000), H(0x0000000000000000)},
      {H(0xB26C000000000000), H(0x0000000000000000), H(0x0000000000000000), H(0x0000000000000000)},
      {H(0x3FE9B1E899D44F38), H(0xBC4DB5FA53E0A4D7), H(0xB8E7B365CA726266), H(0xB5823569894E0F55)},
      {H(0xC011D57B42950F5E), H(0xBCA3464B224313C7), H(0x3941E84D5A92C9A4), H(0x35DC0402CFEFD136)},
      {H(0xB264000000000000), H(0x0000000000000000), H(0x0000000000000000), H(0x0000000000000000)},
      {H(0x3250000000000000), H(0x0000000000000000), H(0x0000000000000000), H(0x0000000000000000)},
      {H(0x3FE2EBDE11CE405A), H(0x3C7339C6A10791F7), H(0xB90B081147AD3AC1), H(0x35A0D4BBEA3B4141)},
      {H(0x3FC0889BDC646A98), H(0x3C571A6E6CA53905), H(0x38F685DB8C252A1E), H(0xB583014AEEE68967)},
      {H(0x4013FFBBCA35F9A1), H(0x3CBCAEBF3895D472), H(0x3954765756D923DE), H(0xB5EAE44D46DDD87F)},
      {H(0x3258000000000000), H(0x0000000000000000), H(0x0000000000000000), H(0x0000000000000000)},
      {H(0x3FE8FFA6A495FD18), H(0x3C73C7720F34F893), H(0xB90FB66BBDBC0A36), H(0xB59D79D60EB5EF66)},
      {H(0x3FEC639937711153), H(0xBC5B3B87CEFB0321), H(0x38FD44A6A068AE34), H(0x3595F233E7CD2E39)},
      {H(0xBFDD551501B2C2FE), H(0xBC40FAC69FAFB723), H(0x38E1E8BAD6AC20BC), H(0x355E9C3E870B9318)},
      {H(0xC00C48603BF3763D), H(0xBCA16471F30207C2), H(0xB942EE1DCF0B6DA5),
       H(0x35D85923F3117AB9)}}},
};

TEST(Qdlu, CasesBitForBit) {
    for (lu_case const &c : lu_cases) {
        SCOPED_TRACE(c.what);
        std::size_t const nn = sq(c.n);
        // L and U both start as sentinels, so the zeros above the diagonal of L pass only if the
        // routine itself writes them; the caller is not required to clear the array first.
        components l(nn), u(nn), a(c.a);
        EXPECT_EQ(0, qdlu(l.c[0].data(), l.c[1].data(), l.c[2].data(), l.c[3].data(), u.c[0].data(),
                          u.c[1].data(), u.c[2].data(), u.c[3].data(), a.c[0].data(), a.c[1].data(),
                          a.c[2].data(), a.c[3].data(), &c.n));
        expect_array("l", c.l, l);
        expect_array("u", c.u, u);
        // The expected U serves for A as well, so A is held to the same bits, rounding residue
        // below the diagonal included.
        expect_array("a", c.u, a);
    }
}

// ---------------------------------------------------------------------------
// qdinv
// ---------------------------------------------------------------------------

struct inv_case {
    char const *what;
    std::int32_t n;
    // Column-major with n * n elements, and overwritten by the factors.
    qd_list a;            // input
    // a_out packs both factors into one array: U on and above the diagonal, the multipliers of L
    // below it, with its unit diagonal implied. For m4 these are the same words that qdlu returns
    // in its separate l and u, except that the multipliers take the place of the residues. y is a
    // work vector of n elements, and what remains in it is the forward substitution of the last
    // unit column.
    qd_list v, a_out, y;  // after the call
};

// Tracing [[3, 1], [1, 3]]: the multiplier is 1/3 and the second pivot 8/3. For the first unit
// column, forward substitution gives (1, -1/3), then v(1, 0) = (-1/3) / (8/3) = -1/8 and v(0, 0) =
// (1 + 1/8) / 3 = 3/8. The last column starts from (0, 1), which the factor leaves unchanged,
// hence y = (0, 1). With a zero pivot the NaN multiplier times 0 is still NaN, so y ends as (0,
// NaN).
inv_case const inv_cases[] = {
    {"n = 1", 1, {E(3.0)}, {THIRD}, {E(3.0)}, {E(1.0)}},
    {"diagonal",
     2,
     {E(2.0), E(0.0), E(0.0), E(4.0)},
     {E(0.5), E(0.0), E(0.0), E(0.25)},
     {E(2.0), E(0.0), E(0.0), E(4.0)},
     {E(0.0), E(1.0)}},
    // [[4, 3], [6, 3]]: the inverse [[-1/2, 1/2], [1, -2/3]]; the multiplier
    // 1.5 replaces the entry below the diagonal.
    {"multiplier stored in A",
     2,
     {E(4.0), E(6.0), E(3.0), E(3.0)},
     {E(-0.5), {1.0, NZ, NZ, NZ}, E(0.5), NEG_TWO_THIRDS},
     {E(4.0), E(1.5), E(3.0), E(-1.5)},
     {E(0.0), E(1.0)}},
    {"exact inverse through inexact factors",
     2,
     {E(3.0), E(1.0), E(1.0), E(3.0)},
     {E(0.375), E(-0.125), E(-0.125), E(0.375)},
     {E(3.0), THIRD, E(1.0), EIGHT_THIRDS},
     {E(0.0), E(1.0)}},
    // [[0, 1], [1, 0]] is invertible, but without pivoting its zero pivot
    // makes every entry of the inverse NaN.
    {"permutation: zero pivot",
     2,
     {E(0.0), E(1.0), E(1.0), E(0.0)},
     {QNaN, QNaN, QNaN, QNaN},
     {E(0.0), QNaN, E(1.0), QNaN},
     {E(0.0), QNaN}},
    // Swapping the operands of any of the three kinds of product changes
    // the inverse, and so does subtracting the products one by one.
    {"order 4, random words",
     4,
     m4,
     {{H(0x3FD0A4B50F6E2C04), H(0xBC7DFF4651734166), H(0xB8B71E03E3FA6841), H(0xB552833BAA3FB14A)},
      {H(0x3F70F272BF0526AF), H(0x3BEF615FF66B81AD), H(0x38348D5859A47F9B), H(0xB4DE91880AE849BF)},
      {H(0xBF5C54E12571E86E), H(0xBBFD8CCC444EBCE1), H(0xB88C83E512F82A1B), H(0xB5239A4C26F10639)},
      {H(0x3F6D7D8DE357B980), H(0xBBF7C83B4FBB5C47), H(0xB89F50206F98A038), H(0xB53B51DD7557ED1D)},
      {H(0x3FA257F5AAB1FE9A), H(0x3C301F3A9EE5909E), H(0x38D47DCDDD1A504D), H(0x35731CCE74754D30)},
      {H(0xBFCC0D7E9470A1DA), H(0x3C6EA88D101E7551), H(0xB90041A221E80D22), H(0x35A0E1CA18DD1C43)},
      {H(0x3FA420F52B6CF05B), H(0x3C4EE0B4E04AEE6E), H(0x38EE359417FCDF55), H(0x358EBF19CBEFEAF3)},
      {H(0x3F9489D12DD9B7C6), H(0xBC300AF3F54A0FAB), H(0xB8DE9CC365B840FD), H(0x354340254F1F2691)},
      {H(0xBFA15EE8E230DFD2), H(0xBC44CAEF9F5A5A0A), H(0xB8A6F514BF911903), H(0x354BCB60B223120C)},
      {H(0x3F7D6E4D4CBAAC70), H(0x3BFBD057DB93DAB3), H(0x38964A3219095BEB), H(0x35383F46FAEBA961)},
      {H(0x3FC9AEA85C283FA4), H(0xBC6669543BDC6F24), H(0xB8F61046946A6B4B), H(0x35942C6BE5589F7B)},
      {H(0x3F7C3FD69022B15E), H(0x3C14020526567289), H(0xB8B81C8F0A14C068), H(0x355ED2A48430438C)},
      {H(0x3FB2E07BEB749025), H(0xBC49F8B17FC507CA), H(0x38CE78AA5A8D895D), H(0xB5570864A7415AE6)},
      {H(0xBFAD33B053053E4B), H(0x3C46BEAEE98A4C27), H(0xB8C1EB1A93C48159), H(0x356CE5AF0F8F6BF1)},
      {H(0xBF9A8D2C0FD12688), H(0x3C346A20A74373DF), H(0x38C25CB3030E3D33), H(0x356B05AC8A84A29A)},
      {H(0xBFD21A59744D4F21), H(0x3C7C827CB582027B), H(0xB91DEB846C69E47B), H(0xB5A2471E5B2B360F)}},
     {{H(0x400E9B0F8A215B8E), H(0x3CA48FE4002B3FAC), H(0x3939D321757D3F03), H(0xB594F4EE92C97908)},
      {H(0x3F8FB221C9D543E9), H(0xBC127FC6A5F9BE80), H(0x38B1007AF49E8F26), H(0xB55C418488E2BA64)},
      {H(0x3F7E4B08C07D1746), H(0xBC15505DA6A5ACC6), H(0x38ABA85C71A16CCA), H(0x350F5BFCD34A693E)},
      {H(0x3F8CAE7671AEF2F9), H(0xBBE24A47E0F77BE6), H(0xB88D908AE3B4C863), H(0xB520CB731FB6DA91)},
      {H(0x3FE9B1E899D44F38), H(0xBC4DB5FA53E0A4D7), H(0xB8E7B365CA726266), H(0xB5823569894E0F55)},
      {H(0xC011D57B42950F5E), H(0xBCA3464B224313C7), H(0x3941E84D5A92C9A4), H(0x35DC0402CFEFD136)},
      {H(0xBFC7FBA4947F6915), H(0xBC43E7EC96B47B69), H(0x38EAF54E607039D4), H(0xB574219D50411C8E)},
      {H(0x3FB0FBA4437B1265), H(0x3C577753B5A2AC00), H(0xB8F8FC2150E68F8C), H(0xB57BBAE751C832F9)},
      {H(0x3FE2EBDE11CE405A), H(0x3C7339C6A10791F7), H(0xB90B081147AD3AC1), H(0x35A0D4BBEA3B4141)},
      {H(0x3FC0889BDC646A98), H(0x3C571A6E6CA53905), H(0x38F685DB8C252A1E), H(0xB583014AEEE68967)},
      {H(0x4013FFBBCA35F9A1), H(0x3CBCAEBF3895D472), H(0x3954765756D923DE), H(0xB5EAE44D46DDD87F)},
      {H(0x3F98F7C05552FA6A), H(0x3C30C8DA04359318), H(0x38D233404C2A525A), H(0xB55C5E4386DFFB94)},
      {H(0x3FE8FFA6A495FD18), H(0x3C73C7720F34F893), H(0xB90FB66BBDBC0A36), H(0xB59D79D60EB5EF66)},
      {H(0x3FEC639937711153), H(0xBC5B3B87CEFB0321), H(0x38FD44A6A068AE34), H(0x3595F233E7CD2E39)},
      {H(0xBFDD551501B2C2FE), H(0xBC40FAC69FAFB723), H(0x38E1E8BAD6AC20BC), H(0x355E9C3E870B9318)},
      {H(0xC00C48603BF3763D), H(0xBCA16471F30207C2), H(0xB942EE1DCF0B6DA5), H(0x35D85923F3117AB9)}},
     {{H(0x0000000000000000), H(0x0000000000000000), H(0x0000000000000000), H(0x0000000000000000)},
      {H(0x0000000000000000), H(0x0000000000000000), H(0x0000000000000000), H(0x0000000000000000)},
      {H(0x0000000000000000), H(0x0000000000000000), H(0x0000000000000000), H(0x0000000000000000)},
      {H(0x3FF0000000000000), H(0x0000000000000000), H(0x0000000000000000),
       H(0x0000000000000000)}}},
};

TEST(Qdinv, CasesBitForBit) {
    for (inv_case const &c : inv_cases) {
        SCOPED_TRACE(c.what);
        std::size_t const n = static_cast<std::size_t>(c.n);
        // The inverse needs n * n elements but the work vector only n. Both begin as sentinels, so
        // the routine may not rely on y being cleared by the caller.
        components v(n * n), y(n), a(c.a);
        // The output comes first, then the matrix, then the work vector. As with the other two
        // routines, 0 is expected even when the inverse is all NaN.
        EXPECT_EQ(0, qdinv(v.c[0].data(), v.c[1].data(), v.c[2].data(), v.c[3].data(),
                           a.c[0].data(), a.c[1].data(), a.c[2].data(), a.c[3].data(),
                           y.c[0].data(), y.c[1].data(), y.c[2].data(), y.c[3].data(), &c.n));
        expect_array("ainv", c.v, v);
        expect_array("a", c.a_out, a);
        expect_array("y", c.y, y);
    }
}

// An order of zero or less reads and writes nothing: every array is null.
TEST(QdMatrixRoutines, EmptyOrderTouchesNothing) {
    // The smallest int32 is included because it has no positive counterpart in 32 bits and its
    // square does not fit either, so an order has to be rejected by its sign before any size is
    // computed from it.
    for (std::int32_t const n : {0, -1, std::numeric_limits<std::int32_t>::min()}) {
        SCOPED_TRACE(n);
        // One null pointer stands for all twelve arrays of each call, so inputs, outputs and work
        // space are covered alike. An empty order is expected to return 0, the same result as a
        // completed call.
        double *const z = nullptr;
        EXPECT_EQ(0, qdgauss(z, z, z, z, z, z, z, z, z, z, z, z, &n));
        EXPECT_EQ(0, qdlu(z, z, z, z, z, z, z, z, z, z, z, z, &n));
        EXPECT_EQ(0, qdinv(z, z, z, z, z, z, z, z, z, z, z, z, &n));
    }
}

}  // namespace

/*
 * Checks two 128-bit unsigned types, one built from two 64-bit halves and one the program picks,
 * for the same results. The typed tests run each expectation once per type, on hand-worked values
 * where carries, borrows and shifts cross the 64-bit boundary. The random tests compare the halves
 * type with the chosen type, and with identities that use only 64-bit arithmetic. Every result is
 * turned into a `halves` pair, so both types meet one expected form.
 */
#include "calc/uint128.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace {

// Plain pair that gtest can compare and print. The defaulted equality needs both the high and the
// low half to match.
struct halves {
    std::uint64_t high, low;
    bool operator==(const halves&) const = default;
};

// Works for any type with `high()` and `low()`, so expected values are written once for both
// implementations.
template <class Wide>
halves halves_of(Wide n) {
    return {n.high(), n.low()};
}

// The halves everywhere and the type the program uses: the compiler's own where it has one.
template <class Wide>
struct Uint128 : ::testing::Test {};
using implementations = ::testing::Types<calc::Uint128Halves, calc::Uint128>;
// Each `TYPED_TEST` below is compiled and run once with `TypeParam` set to each listed type.
TYPED_TEST_SUITE(Uint128, implementations);

// Every 64×64 product fits in 128 bits, so these must be exact. For example, 0xFFFFFFFF squared is
// 2^64 − 2^33 + 1, which is 0xFFFFFFFE00000001 with a zero high half. Each pair is tried in both
// orders, so an implementation that only works when the larger factor comes first still fails.
TYPED_TEST(Uint128, ProductsAreExactWhereEveryColumnCarries) {
    const struct {
        std::uint64_t a, b;
        halves product;
    } cases[] = {
        {0, 0xFFFFFFFFFFFFFFFF, {0, 0}},
        {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, {0xFFFFFFFFFFFFFFFE, 0x0000000000000001}},
        {0xFFFFFFFFFFFFFFFF, 0x100000001, {0x0000000100000000, 0xFFFFFFFEFFFFFFFF}},
        {0xFFFFFFFF, 0xFFFFFFFF, {0, 0xFFFFFFFE00000001}},
        {0x8000000000000000, 2, {1, 0}},
        {0x100000001, 0xFFFFFFFF, {0, 0xFFFFFFFFFFFFFFFF}},
        {0x8000000080000000, 0x8000000080000000, {0x4000000080000000, 0x4000000000000000}},
        {0xFFFFFFFF00000000, 0xFFFFFFFF, {0x00000000FFFFFFFE, 0x0000000100000000}},
        {9999999999999999999u, 7450580596923828125u, {0x380D4BD8A8678C1B, 0x4DDD0079F137F863}},  // w * 5^27
        {0x9E3779B97F4A7C15, 0xC2B2AE3D27D4EB4F, {0x78547880B6031473, 0xF58D71AE9C47917B}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(halves_of(TypeParam::product(c.a, c.b)), c.product) << std::hex << c.a << " * " << c.b;
        EXPECT_EQ(halves_of(TypeParam::product(c.b, c.a)), c.product) << std::hex << c.b << " * " << c.a;
    }
}

TYPED_TEST(Uint128, CarriesAndBorrowsCrossTheHalves) {
    // The two-argument constructor takes the high half first, matching the order `halves_of` reads
    // back.
    const TypeParam all_low{0, 0xFFFFFFFFFFFFFFFF}, all{0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF};
    EXPECT_EQ(halves_of(all_low + 1), (halves{1, 0}));
    EXPECT_EQ(halves_of(all + 1), (halves{0, 0}));  // modulo 2^128
    EXPECT_EQ(halves_of(TypeParam{1, 0} - 1), (halves{0, 0xFFFFFFFFFFFFFFFF}));
    EXPECT_EQ(halves_of(TypeParam{0} - 1), (halves{0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF}));
    // The low half, 3 − 7, borrows: it becomes 2^64 − 4 (…FFFC), and the high half becomes 5 − 2 −
    // 1 = 2.
    EXPECT_EQ(halves_of(TypeParam{5, 3} - TypeParam{2, 7}), (halves{2, 0xFFFFFFFFFFFFFFFC}));
    EXPECT_EQ(halves_of(TypeParam{5, 0x00FF00FF00FF00FF} & TypeParam{3, 0x0F0F0F0F0F0F0F0F}),
              (halves{1, 0x000F000F000F000F}));
    EXPECT_EQ(halves_of(TypeParam{4, 0x00FF} | TypeParam{1, 0xFF00}), (halves{5, 0xFFFF}));
}

// Shift counts 0, 63, 64, 65 and 127 cover no movement, the last shift within a half, a whole half
// moved, and the largest legal count. The tested counts stay within 0–127.
TYPED_TEST(Uint128, ShiftsMoveBitsAcrossTheHalves) {
    const TypeParam n{0x8123456789ABCDEF, 0xFEDCBA9876543211};
    const struct {
        int s;
        halves left, right;
    } cases[] = {
        {0, {0x8123456789ABCDEF, 0xFEDCBA9876543211}, {0x8123456789ABCDEF, 0xFEDCBA9876543211}},
        {1, {0x02468ACF13579BDF, 0xFDB97530ECA86422}, {0x4091A2B3C4D5E6F7, 0xFF6E5D4C3B2A1908}},
        {4, {0x123456789ABCDEFF, 0xEDCBA98765432110}, {0x08123456789ABCDE, 0xFFEDCBA987654321}},
        {63, {0xFF6E5D4C3B2A1908, 0x8000000000000000}, {0x0000000000000001, 0x02468ACF13579BDF}},
        {64, {0xFEDCBA9876543211, 0}, {0, 0x8123456789ABCDEF}},
        {65, {0xFDB97530ECA86422, 0}, {0, 0x4091A2B3C4D5E6F7}},
        {100, {0x6543211000000000, 0}, {0, 0x0000000008123456}},
        {127, {0x8000000000000000, 0}, {0, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(halves_of(n << c.s), c.left) << c.s;
        EXPECT_EQ(halves_of(n >> c.s), c.right) << c.s;
    }
}

// Order must compare the high halves first, so {0, max} is below {1, 0}. `bit_width` is found by
// argument-dependent lookup; it gives 0 for zero and s + 1 for 2^s.
TYPED_TEST(Uint128, OrderAndWidthAreThoseOfTheWholeNumber) {
    EXPECT_LT(TypeParam(0, 0xFFFFFFFFFFFFFFFF), TypeParam(1, 0));
    EXPECT_LT(TypeParam(1, 5), TypeParam(1, 6));
    EXPECT_GT(TypeParam(2, 0), TypeParam(1, 0xFFFFFFFFFFFFFFFF));
    EXPECT_EQ(TypeParam(7, 9), TypeParam(7, 9));
    EXPECT_NE(TypeParam(7, 9), TypeParam(9, 7));
    EXPECT_EQ(bit_width(TypeParam{0}), 0);
    for (int s = 0; s < 128; ++s) {
        const TypeParam power = TypeParam{1} << s;
        EXPECT_EQ(bit_width(power), s + 1) << s;
        // 2^s − 1 has exactly s one-bits, so its width is s. When s is 0 the value is 0, which
        // checks the width-zero case again.
        EXPECT_EQ(bit_width(power - 1), s) << s;
        EXPECT_EQ(halves_of(power >> s), (halves{0, 1})) << s;
    }
}

// The divisor is only 64 bits, but the quotient can need all 128, as the division by 1 shows. For
// {5, 7} / 3, the high half gives 5 / 3 = 1 remainder 2. Then 2·2^64 + 7 = 3·0xAAAAAAAAAAAAAAAA +
// 9, so the low half of the quotient is …AD and nothing is left over.
TYPED_TEST(Uint128, DivisionGivesQuotientAndRemainder) {
    const struct {
        halves n;
        std::uint64_t d;
        halves quotient;
        std::uint64_t remainder;
    } cases[] = {
        {{5, 7}, 3, {1, 0xAAAAAAAAAAAAAAAD}, 0},
        {{0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF}, 0xFFFFFFFFFFFFFFFF, {1, 1}, 0},
        {{0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF}, 1, {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF}, 0},
        {{0x8000000000000000, 0},
         0x0018000000000001,
         {0x555, 0x55555555551C71C7},
         0x0002AAAAAAE38E39},                                                       // 2^127 / (1.5 * 2^52 + 1)
        {{0x8000000000000000, 0}, 0x8000000000000001, {0, 0xFFFFFFFFFFFFFFFE}, 2},  // remainders past 2^63
        {{0x1234567890ABCDEF, 0xFEDCBA0987654321}, 0xFFFFFFFF00000001, {0, 0x12345678A2E02468}, 0x8F8887F8E4851EB9},
        {{0, 12345}, 100000, {0, 0}, 12345},
    };
    for (const auto& c : cases) {
        const auto [quotient, remainder] = divide(TypeParam{c.n.high, c.n.low}, c.d);
        EXPECT_EQ(halves_of(quotient), c.quotient) << std::hex << c.n.high << ':' << c.n.low << " / " << c.d;
        EXPECT_EQ(remainder, c.remainder) << std::hex << c.n.high << ':' << c.n.low << " / " << c.d;
    }
}

// The product of halves is made on every target, here checked against identities that
// need no wide multiplication and, where the compiler has a 128-bit type, against it.
TEST(Uint128Product, LimbsAgreeWithTheChosenTypeAndWithTheirIdentities) {
    // The fixed seed makes any failing pair come back on the next run.
    std::mt19937_64 random(128);
    for (int i = 0; i < 20000; ++i) {
        std::uint64_t a = random(), b = random();
        // Every fourth sample has a shortened `a`. Another fourth has the top 32 bits of `b` set,
        // so the partial products carry between 32-bit columns.
        if (i % 4 == 1) a >>= random() % 64;
        if (i % 4 == 2) b |= 0xFFFFFFFF00000000;
        const auto limbs = calc::Uint128Halves::product_by_limbs(a, b);
        ASSERT_EQ(halves_of(limbs), halves_of(calc::Uint128Halves::product(a, b))) << std::hex << a << ' ' << b;
        ASSERT_EQ(halves_of(limbs), halves_of(calc::Uint128::product(a, b))) << std::hex << a << ' ' << b;
        // The low half must equal the 64-bit product that wraps modulo 2^64.
        ASSERT_EQ(limbs.low(), a * b);
        if (b != 0xFFFFFFFFFFFFFFFF) {
            // a·(b + 1) − a·b = a, which needs no wide multiply. The check is skipped when b is
            // the maximum, because b + 1 would wrap to zero.
            ASSERT_EQ(halves_of(calc::Uint128Halves::product_by_limbs(a, b + 1) - limbs), (halves{0, a}));
        }
    }
}

TEST(Uint128Operations, HalvesAgreeWithTheChosenType) {
    std::mt19937_64 random(1280);
    for (int i = 0; i < 20000; ++i) {
        // `mh` is shifted right by a random amount, so `m` has widths spread over the whole range
        // for `bit_width` and the comparison.
        const std::uint64_t nh = random(), nl = random(), mh = random() >> random() % 64, ml = random();
        const int s = static_cast<int>(random() % 128);
        const calc::Uint128Halves n{nh, nl}, m{mh, ml};
        const calc::Uint128 wn{nh, nl}, wm{mh, ml};
        ASSERT_EQ(halves_of(n + m), halves_of(wn + wm));
        ASSERT_EQ(halves_of(n - m), halves_of(wn - wm));
        ASSERT_EQ(halves_of(n << s), halves_of(wn << s)) << s;
        ASSERT_EQ(halves_of(n >> s), halves_of(wn >> s)) << s;
        ASSERT_EQ(n < m, wn < wm);
        ASSERT_EQ(bit_width(m), bit_width(wm));
        // OR-ing in 1 makes the divisor odd, so it is never zero.
        const std::uint64_t d = (random() >> random() % 64) | 1;
        const auto [quotient, remainder] = divide(n, d);
        const auto chosen = divide(wn, d);
        ASSERT_EQ(halves_of(quotient), halves_of(chosen.quotient)) << std::hex << nh << ':' << nl << " / " << d;
        ASSERT_EQ(remainder, chosen.remainder) << std::hex << nh << ':' << nl << " / " << d;
        // n = quotient * d + remainder with remainder < d, in products of 64-bit numbers alone
        ASSERT_LT(remainder, d);
        // Since quotient · d ≤ n < 2^128, the product quotient.high() · d is below 2^64. So the
        // 64-bit multiply loses nothing, and its place in the high half rebuilds the part of
        // quotient · d above 64 bits.
        const auto back =
            calc::Uint128Halves::product(quotient.low(), d) + calc::Uint128Halves{quotient.high() * d, 0} + remainder;
        ASSERT_EQ(halves_of(back), halves_of(n)) << std::hex << nh << ':' << nl << " / " << d;
    }
}

// These compile only if `product` can run at compile time. 0xFFFFFFFFFFFFFFFF · 3 = 3·2^64 − 3,
// whose high half is 2.
static_assert(calc::Uint128Halves::product(0xFFFFFFFFFFFFFFFF, 3).high() == 2, "usable when compiling");
static_assert(calc::Uint128::product(0xFFFFFFFFFFFFFFFF, 3).high() == 2, "usable when compiling");

}  // namespace

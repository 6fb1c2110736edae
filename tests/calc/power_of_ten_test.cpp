#include "calc/power_of_ten.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "calc/big_integer.h"

namespace {

calc::BigInteger from_halves(std::uint64_t high, std::uint64_t low) {
    calc::BigInteger n(high);
    n.shift_left(32);
    n.multiply_add(1, static_cast<std::uint32_t>(low >> 32));
    n.shift_left(32);
    n.multiply_add(1, static_cast<std::uint32_t>(low));
    return n;
}

// Each entry, as this target's compiler computed it, against 10^q in big integers:
// t * 2^b <= 10^q < (t + 1) * 2^b with 2^127 <= t < 2^128, equal exactly where the entry says so.
TEST(PowersOfTen, EveryEntryIsItsPowerTruncatedTo128Bits) {
    using namespace calc::power_of_ten;
    for (int q = min_exponent; q <= max_exponent; ++q) {
        const Entry& e = of(q);
        ASSERT_GE(e.hi, std::uint64_t{1} << 63) << q;
        const calc::BigInteger t = from_halves(e.hi, e.lo);
        calc::BigInteger t_plus_1 = t;
        t_plus_1.multiply_add(1, 1);
        // both sides times 5^max(-q, 0): 10^q becomes 5^max(q, 0) * 2^q
        const int fives_left = q < 0 ? -q : 0, fives_right = q > 0 ? q : 0;
        const calc::BigInteger one(1);
        const int lower = calc::compare_scaled(t, fives_left, e.binary_exponent, one, fives_right, q);
        EXPECT_LE(lower, 0) << q;
        EXPECT_EQ(lower == 0, is_exact(q)) << q;
        EXPECT_GT(calc::compare_scaled(t_plus_1, fives_left, e.binary_exponent, one, fives_right, q), 0) << q;
    }
}

}  // namespace

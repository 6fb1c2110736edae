/*
 * Tests how `number_to_text` writes doubles. A value gets at most 13 significant digits, rounded
 * half up from its 17-digit decimal form. It is written plainly or in exponent form with at least
 * three exponent digits. Infinities and NaNs get fixed texts. The tests also check that the fast
 * 17-digit conversion matches the exact one. They read written texts back with `text_to_number`,
 * to check that each text stays stable and reads back to the expected neighbour.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "calc/arithmetic.h"
#include "calc/binary_to_decimal.h"
#include "calc/numeric_text.h"

#include "random_samples.h"

namespace {

// Comparing bit patterns tells apart values that compare equal as doubles, and NaN payloads that
// never compare equal.
std::uint64_t bits(double x) { return std::bit_cast<std::uint64_t>(x); }
double from_bits(std::uint64_t b) { return std::bit_cast<double>(b); }

struct write_case {
    double value;
    const char* text;
};

// On a failure, the value is printed in hexfloat, so the exact double shows.
void expect_writes(const std::vector<write_case>& cases) {
    for (const auto& c : cases) EXPECT_EQ(calc::number_to_text(c.value), c.text) << std::hexfloat << c.value;
}

// Negative zero is written "0" with no sign. Results of `calc` arithmetic come out cut to 13
// digits, and the double sum 0.1 + 0.2 is written as 0.3.
TEST(WrittenForms, Examples) {
    expect_writes({
        {0.0, "0"},
        {-0.0, "0"},
        {42, "42"},
        {-2.5, "-2.5"},
        {0x1.3333333333334p-2, "0.3"},  // the double sum of 0.1 and 0.2
        {calc::divide(1, 3), "0.3333333333333"},
        {calc::divide(2, 3), "0.6666666666667"},
        {calc::divide(100, 3), "33.33333333333"},
        {calc::multiply(calc::divide(1, 3), 100), "33.33333333333"},
        {calc::divide(100, calc::subtract(1, calc::divide(30, 100))), "142.8571428571"},
        {123456.7, "123456.7"},
        {1234567890123, "1234567890123"},
        {1e100, "1e+100"},
        {0x1.fffffffffffffp+1023, "1.797693134862e+308"},
        {-0x1.fffffffffffffp+1023, "-1.797693134862e+308"},
        {0x1p-1074, "4.940656458412e-324"},
        {0x1p-1022, "2.225073858507e-308"},
        {-1.234567890123e-308, "-1.234567890123e-308"},
        {0.000123456789012345, "0.0001234567890123"},
    });
}

// The form is chosen after rounding. 9999999999999.5 rounds up to 14 digits and so switches to
// "1e+013". 0.000099999999999995 rounds up to 0.0001 and stays plain.
TEST(WrittenForms, BoundariesBetweenPlainAndExponentForms) {
    expect_writes({
        {1234567890123, "1234567890123"},
        {12345678901234, "1.234567890123e+013"},
        {10000000000000, "1e+013"},
        {9999999999999.4, "9999999999999"},
        {9999999999999.5, "1e+013"},
        {1000000000000000, "1e+015"},
        {0.0001, "0.0001"},
        {0.00001, "1e-005"},
        {-0.000015, "-1.5e-005"},
        {0.000099999999999995, "0.0001"},
        {0.00009999999999999, "9.999999999999e-005"},
        {1e-100, "1e-100"},
        {1e300, "1e+300"},
        {1.5e-10, "1.5e-010"},
    });
}

// The half-up decision is made on the 17-digit decimal, not on the exact binary value. That is why
// 3761.2383422035 rounds up even though the double lies just below it.
TEST(HalfUpCarrying, ThirteenDigitsFromTheSeventeenDigitForm) {
    expect_writes({
        {1234567890122.5, "1234567890123"},  // half up, not to even
        {1234567890123.5, "1234567890124"},
        {3761.2383422035, "3761.238342204"},  // below ...2035 exactly, but its 17 digits end in 5000
        {0.99999999999995, "1"},
        {-0.99999999999995, "-1"},
        {999999999999.95, "999999999999.9"},  // 17 digits 99999999999994995: d14 is 4
        {99999.999999999, "100000"},          // 17 digits 99999999999999900
        {9.9999999999995e-5, "0.0001"},
        {9.9999999999995e299, "9.999999999999e+299"},  // the double lies below: ...49999
        {0.5, "0.5"},
        {1.0000000000005, "1.000000000001"},
        {1.0000000000004999, "1"},
    });
}

TEST(SeventeenDigits, FastPathAgreesWithTheExactExpansion) {
    std::mt19937_64 random(99);
    for (int i = 0; i < random_samples::count(300000); ++i) {
        // The mask clears the sign bit and the lowest exponent bit. The exponent field is then
        // never all ones, so x is positive and finite.
        double x = from_bits(random() & 0x7FEFFFFFFFFFFFFF);
        // A zero exponent field with a nonzero mantissa (1 to 2^52 − 1) gives a subnormal.
        if (i % 4 == 0) x = from_bits(random() % 0x0010000000000000 + 1);  // subnormals
        // Integers up to 1e14 scaled by 2^-k have short exact decimal expansions, where rounding
        // ties are likely.
        if (i % 4 == 1) x = std::ldexp(static_cast<double>(random() % 100000000000000 + 1), -(int)(random() % 60));
        if (x == 0) continue;
        const calc::Decimal17 fast = calc::to_17_digits(x), exact = calc::to_17_digits_exactly(x);
        ASSERT_EQ(fast.digits, exact.digits) << std::hexfloat << x;
        ASSERT_EQ(fast.exponent, exact.exponent) << std::hexfloat << x;
    }
    // Each power of ten from 1e-323 to 1e308 is tried, together with the adjacent double on each
    // side.
    for (int k = -323; k <= 308; ++k) {  // powers of ten and their neighbours
        const double p = std::pow(10.0, k);
        for (double x : {p, std::nextafter(p, 0.0), std::nextafter(p, std::numeric_limits<double>::infinity())}) {
            const calc::Decimal17 fast = calc::to_17_digits(x), exact = calc::to_17_digits_exactly(x);
            ASSERT_EQ(fast.digits, exact.digits) << std::hexfloat << x;
            ASSERT_EQ(fast.exponent, exact.exponent) << std::hexfloat << x;
        }
    }
}

TEST(SeventeenDigits, ExactHalfAtTheEighteenthDigitGoesUp) {
    // 1234567890123456.25 is a double; its 18th digit is an exact 5
    const calc::Decimal17 d = calc::to_17_digits(1234567890123456.25);
    // 17 digits take 1234567890123456.25 to …62, with an exact 5 after it, and half up turns that
    // into …63. The exponent is the power of ten of the first digit.
    EXPECT_EQ(d.digits, 12345678901234563u);
    EXPECT_EQ(d.exponent, 15);
    EXPECT_EQ(calc::to_17_digits(0x1.0000000000001p+0).digits, 10000000000000002u);  // 1.00000000000000022...
}

// A set sign bit adds "-". Only the negative quiet NaN with no other mantissa bits is written
// "-1.#IND". The positive NaN with the same bits, and the NaNs with other payloads, are written as
// QNAN.
TEST(NonFiniteTexts, InfinitiesAndNaNs) {
    expect_writes({
        {from_bits(0x7FF0000000000000), "1.#INF"},
        {from_bits(0xFFF0000000000000), "-1.#INF"},
        {from_bits(0xFFF8000000000000), "-1.#IND"},
        {from_bits(0x7FF8000000000000), "1.#QNAN"},
        {from_bits(0x7FF0000000000001), "1.#QNAN"},
        {from_bits(0xFFF8000000000001), "-1.#QNAN"},
        {from_bits(0xFFFFFFFFFFFFFFFF), "-1.#QNAN"},
    });
}

TEST(RoundTrip, WrittenTextsReadBackAsTheir13DigitRounding) {
    std::mt19937_64 random(2024);
    for (int i = 0; i < random_samples::count(200000); ++i) {
        double x = from_bits(random());
        // Half of the samples are short scaled integers, whose texts often fall halfway between
        // two doubles.
        if (i % 2 == 0) x = std::ldexp(static_cast<double>(random() % 2000000) - 1000000, -(int)(random() % 30));
        const std::string text = calc::number_to_text(x);
        ASSERT_GE(text.size(), 1u);
        ASSERT_LE(text.size(), 20u);
        const double back = calc::text_to_number(text);
        // Writing, reading and writing again must give back the same text, for NaNs as well.
        ASSERT_EQ(calc::number_to_text(back), text) << std::hexfloat << x;
        if (std::isfinite(x)) {
            // the nearest double to the text; where a ties-to-even reader differs, the text is
            // halfway and ours is the neighbour nearer zero
            const double nearest_even = std::strtod(text.c_str(), nullptr);
            if (bits(back) != bits(nearest_even)) {
                ASSERT_EQ(bits(back), bits(std::nextafter(nearest_even, 0.0))) << text;
            }
        } else if (std::isinf(x)) {
            // Infinities must read back bit for bit.
            ASSERT_EQ(bits(back), bits(x));
        }
    }
    // These NaN patterns are ones whose texts read back to the very same bits.
    for (std::uint64_t nan : {0xFFF8000000000000u, 0x7FF8000000000000u, 0xFFF8000000000001u}) {
        EXPECT_EQ(bits(calc::text_to_number(calc::number_to_text(from_bits(nan)))), nan);
    }
}

// Below about 1e-310 subnormals lie further apart than 13 digits can tell, so a written text may read
// back as a neighbour that is written otherwise; the second text is then written the same for good.
// The fuzzer found the one such pair at 1e-311.
TEST(RoundTrip, SubnormalsCoarserThanThirteenDigits) {
    const struct {
        double value;
        const char* first;
        double read_back;
        const char* second;
    } cases[] = {
        {0x0.001d74124e3d2p-1022, "1e-311", 0x0.001d74124e3d1p-1022, "9.999999999999e-312"},
        {-0x0.001d74124e3d2p-1022, "-1e-311", -0x0.001d74124e3d1p-1022, "-9.999999999999e-312"},
    };
    for (const auto& c : cases) {
        // The first text reads back as the next subnormal down, which has its own text. That
        // second text then reads back to a double with that same text.
        EXPECT_EQ(calc::number_to_text(c.value), c.first);
        EXPECT_EQ(bits(calc::text_to_number(c.first)), bits(c.read_back)) << c.first;
        EXPECT_EQ(calc::number_to_text(c.read_back), c.second);
        EXPECT_EQ(calc::number_to_text(calc::text_to_number(c.second)), c.second);
    }
}

}  // namespace

/*
 * Rounds one arithmetic step's exact result twice, on integers only. round_to_64_bits normalises a
 * 128-bit magnitude to a 64-bit significand, ties to even, with sticky turning a tie upward.
 * round_to_double then turns that Extended value into double bits, giving subnormals, zero or
 * infinity by range.
 */
#include "calc/step_rounding.h"

#include <bit>

namespace calc {
namespace {

constexpr std::uint64_t sign_bit = 0x8000000000000000;
constexpr std::uint64_t infinity_bits = 0x7FF0000000000000;

}  // namespace

Extended round_to_64_bits(Uint128 magnitude, long exponent, bool sticky) {
    const int length = bit_width(magnitude);
    if (length <= 64) {
        return {magnitude.low() << (64 - length), exponent - (64 - length)};
    }
    // For example, a 70-bit magnitude gives drop 6, half 2^5, and rest the low 6 bits.
    const int drop = length - 64;
    std::uint64_t kept = (magnitude >> drop).low();
    const Uint128 half = Uint128{1} << (drop - 1);
    const Uint128 rest = magnitude & ((half << 1) - 1);
    const bool up = rest > half || (rest == half && (sticky || (kept & 1) != 0));
    exponent += drop;
    // An all-ones kept plus one wraps to 0; the value 2^64 is stored as 2^63 with the exponent one
    // higher.
    if (up && ++kept == 0) {  // carried out of 64 bits
        kept = sign_bit;
        ++exponent;
    }
    return {kept, exponent};
}

double round_to_double(bool negative, Extended value) {
    const std::uint64_t sign = negative ? sign_bit : 0;
    const long e2 = value.exponent + 63;  // 2^e2 <= |value| < 2^(e2 + 1)
    if (e2 > 1023) return std::bit_cast<double>(sign | infinity_bits);
    // bits of the significand below the double's last bit: 11 for normals, more for subnormals
    const long drop = e2 >= -1022 ? 11 : -1011 - e2;
    if (drop > 64) return std::bit_cast<double>(sign);  // below 2^-1075
    // When drop is 64, e2 is -1075, so kept is 0. Then rest is compared with half, 2^63, and only
    // a value above the midpoint rounds up to the least subnormal.
    const std::uint64_t kept = drop == 64 ? 0 : value.significand >> drop;
    const std::uint64_t rest = drop == 64 ? value.significand : value.significand & ((std::uint64_t{1} << drop) - 1);
    const std::uint64_t half = std::uint64_t{1} << (drop - 1);
    const bool up = rest > half || (rest == half && (kept & 1) != 0);
    const std::uint64_t mantissa = kept + (up ? 1 : 0);
    std::uint64_t bits = mantissa;  // subnormal; a carry to 2^52 makes the least normal
    if (e2 >= -1022) {
        bits = (static_cast<std::uint64_t>(e2 + 1023) << 52) + mantissa - (std::uint64_t{1} << 52);
        if (bits > infinity_bits) bits = infinity_bits;
    }
    return std::bit_cast<double>(sign | bits);
}

}  // namespace calc

/*
 * Unsigned integers of any size, held as little-endian 32-bit limbs. trim keeps the vector free of
 * high zero limbs, so zero is the empty vector and compare can order by limb count first.
 * Multiplication, division and shifts work limb by limb with a 64-bit intermediate, and
 * compare_scaled builds both sides of a scaled comparison from them.
 */
#include "calc/big_integer.h"

#include <algorithm>

namespace calc {

// Zero leaves no limbs; any other value takes one or two limbs, low half first.
BigInteger::BigInteger(std::uint64_t value) {
    while (value != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(value));
        value >>= 32;
    }
}

void BigInteger::trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

void BigInteger::multiply_add(std::uint32_t factor, std::uint32_t addend) {
    // The addend starts as the carry, so it is added at the lowest limb; limb * factor + carry
    // stays below 2^64 because (2^32 - 1)^2 + 2^32 - 1 < 2^64.
    std::uint64_t carry = addend;
    for (auto& limb : limbs_) {
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    // Needed when factor is 0: every limb becomes zero and must be dropped to keep zero empty.
    trim();
}

void BigInteger::multiply_by_power_of_five(int exponent) {
    constexpr std::uint32_t five_to_13 = 1220703125;  // the largest power of five below 2^32
    // For example, exponent 27 takes two steps by 5^13 and then rest = 5; rest is at most 5^12,
    // which fits in 32 bits.
    for (; exponent >= 13; exponent -= 13) multiply_add(five_to_13);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent) rest *= 5;
    multiply_add(rest);
}

void BigInteger::shift_left(int bits) {
    if (limbs_.empty() || bits == 0) return;
    const int whole = bits / 32;
    const int part = bits % 32;
    if (part != 0) {
        std::uint32_t carry = 0;
        for (auto& limb : limbs_) {
            // part is 1..31 here, so the shift by 32 - part never reaches the full width of 32
            // bits.
            const std::uint32_t next = limb >> (32 - part);
            limb = (limb << part) | carry;
            carry = next;
        }
        if (carry != 0) limbs_.push_back(carry);
    }
    // The whole limbs go in at the low end, after the sub-limb shift.
    limbs_.insert(limbs_.begin(), static_cast<std::size_t>(whole), 0u);
}

std::uint32_t BigInteger::divide(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    // Working from the top limb down keeps remainder below divisor, so current / divisor fits in
    // 32 bits.
    for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb) {
        const std::uint64_t current = (remainder << 32) | *limb;
        *limb = static_cast<std::uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    trim();
    return static_cast<std::uint32_t>(remainder);
}

std::string BigInteger::to_decimal() const {
    if (is_zero()) return "0";
    constexpr std::uint32_t chunk = 1000000000;  // nine digits at a time
    BigInteger rest = *this;
    std::string reversed;
    while (!rest.is_zero()) {
        // Each chunk is written as nine digits, lowest first and zero-padded; only the top chunk's
        // padding ends up at the back of reversed, where the next loop strips it.
        std::uint32_t digits = rest.divide(chunk);
        for (int i = 0; i < 9; ++i, digits /= 10) reversed.push_back(static_cast<char>('0' + digits % 10));
    }
    while (reversed.size() > 1 && reversed.back() == '0') reversed.pop_back();
    return {reversed.rbegin(), reversed.rend()};
}

int compare(const BigInteger& a, const BigInteger& b) {
    // This shortcut is valid only because trim leaves no high zero limbs.
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
        if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
}

int compare_scaled(BigInteger a, int a5, long a2, BigInteger b, int b5, long b2) {
    // Shifting both sides to the smaller power of two keeps both shift counts non-negative: a2 =
    // -3 and b2 = 5 shift a by 0 and b by 8.
    const long common = std::min(a2, b2);
    a.multiply_by_power_of_five(a5);
    a.shift_left(static_cast<int>(a2 - common));
    b.multiply_by_power_of_five(b5);
    b.shift_left(static_cast<int>(b2 - common));
    return compare(a, b);
}

}  // namespace calc

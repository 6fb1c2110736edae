// 128-bit truncated powers of ten, computed when the program is compiled.
//
// For every q in [min_exponent, max_exponent] the entry holds t = hi * 2^64 + lo
// and b with
//     2^127 <= t < 2^128   and   t * 2^b <= 10^q < (t + 1) * 2^b,
// that is t = floor(10^q / 2^b). The entry is exact (t * 2^b == 10^q) exactly
// when 0 <= q <= 55, where 5^q < 2^128.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "calc/uint128.h"

namespace calc::power_of_ten {

inline constexpr int min_exponent = -343;
inline constexpr int max_exponent = 342;

struct Entry {
    std::uint64_t hi;
    std::uint64_t lo;
    int binary_exponent;  // b
};

constexpr bool is_exact(int q) { return q >= 0 && q <= 55; }

namespace detail {

// A fixed-size unsigned integer in 32-bit limbs, large enough for 2^960 and for 5^342.
struct Wide {
    static constexpr std::size_t limb_count = 32;
    std::array<std::uint32_t, limb_count> limbs{};  // little-endian

    constexpr std::uint64_t limb(std::size_t i) const { return i < limb_count ? limbs[i] : 0; }
    constexpr int bit_length() const {
        for (std::size_t i = limb_count; i-- > 0;) {
            if (limbs[i] != 0) return static_cast<int>(32 * i + std::bit_width(limbs[i]));
        }
        return 0;
    }
    constexpr std::uint64_t bits_from(int position) const {  // 64 bits starting at bit 'position' >= 0
        const auto i = static_cast<std::size_t>(position / 32);
        const int shift = position % 32;
        std::uint64_t bits = (limb(i) | limb(i + 1) << 32) >> shift;
        if (shift != 0) bits |= limb(i + 2) << (64 - shift);
        return bits;
    }
    constexpr void multiply_by(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (auto& l : limbs) {
            const std::uint64_t product = std::uint64_t{l} * factor + carry;
            l = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
    }
    constexpr void divide_by(std::uint32_t divisor) {  // floor division
        std::uint64_t remainder = 0;
        for (std::size_t i = limb_count; i-- > 0;) {
            const std::uint64_t current = remainder << 32 | limbs[i];
            limbs[i] = static_cast<std::uint32_t>(current / divisor);
            remainder = current % divisor;
        }
    }
};

// The top 128 bits of n (n > 0) and the shift s with top = floor(n / 2^s); s may be
// negative (n < 2^127): then top = n * 2^-s exactly.
constexpr Entry top_128_bits(const Wide& n, int extra_exponent) {
    const int shift = n.bit_length() - 128;
    if (shift >= 0) return {n.bits_from(shift + 64), n.bits_from(shift), shift + extra_exponent};
    const Uint128 top = Uint128{n.bits_from(64), n.bits_from(0)} << -shift;
    return {top.high(), top.low(), shift + extra_exponent};
}

constexpr std::size_t index(int q) { return static_cast<std::size_t>(q - min_exponent); }

constexpr std::array<Entry, index(max_exponent) + 1> make_table() {
    std::array<Entry, index(max_exponent) + 1> table{};
    // q >= 0: 10^q = 5^q * 2^q, so t = floor(5^q / 2^s) and b = s + q.
    Wide five_power{};
    five_power.limbs[0] = 1;
    for (int q = 0; q <= max_exponent; ++q) {
        table[index(q)] = top_128_bits(five_power, q);
        five_power.multiply_by(5);
    }
    // q = -k < 0: with X_k = floor(2^960 / 5^k), computed as X_{k+1} = floor(X_k / 5),
    // floor(X_k / 2^s) = floor(2^(960-s) / 5^k), so t = that and b = s - 960 - k.
    // X_343 still has more than 128 bits (960 - 343 log2 5 > 163).
    constexpr int scale = 960;
    Wide reciprocal{};
    reciprocal.limbs[scale / 32] = 1u << (scale % 32);
    for (int k = 1; k <= -min_exponent; ++k) {
        reciprocal.divide_by(5);
        table[index(-k)] = top_128_bits(reciprocal, -scale - k);
    }
    return table;
}

}  // namespace detail

inline constexpr auto table = detail::make_table();

constexpr const Entry& of(int q) { return table[detail::index(q)]; }

}  // namespace calc::power_of_ten

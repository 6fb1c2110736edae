// Unsigned 128-bit integers: the full product of two 64-bit integers and what
// the conversions and the arithmetic rule do with it, in standard C++.
//
// A value n stands for the integer N = high * 2^64 + low, 0 <= N < 2^128, and
//     product(a, b)   = a * b                      exact, for 0 <= a, b < 2^64
//     n + m, n - m    = (N + M) mod 2^128, (N - M) mod 2^128
//     n << s          = (N * 2^s) mod 2^128        0 <= s < 128
//     n >> s          = floor(N / 2^s)             0 <= s < 128
//     n & m, n | m    bitwise and, or
//     bit_width(n)    = the least w >= 0 with N < 2^w
//     divide(n, d)    = {floor(N / d), N mod d}    0 < d < 2^64
//     ==, <=>         those of N and M
// A 64-bit integer converts to the value with the same N.
//
// Two implementations give the same results:
//   - Uint128Halves: two 64-bit halves. Its product is made of four 32 x 32-bit
//     products (product_by_limbs) or, where MSVC compiles for x64 or ARM64, by
//     the processor's own 64 x 64 -> 128-bit multiplication; its division takes
//     the low half one bit at a time. Compiled everywhere.
//   - Uint128Native: the compiler's unsigned 128-bit type, where it has one
//     (GCC and Clang on 64-bit targets).
// Uint128 is the native one where it exists and the halves otherwise. This
// header alone makes that choice; the rest of the program uses Uint128.
#pragma once

#include <bit>
#include <compare>
#include <cstdint>
#include <type_traits>

#if defined(_MSC_VER) && (defined(_M_X64) || defined(_M_ARM64))
#include <intrin.h>
#endif

namespace calc {

template <class Wide>
struct WideDivision {
    Wide quotient;
    std::uint64_t remainder;
};

class Uint128Halves {
public:
    constexpr Uint128Halves() = default;
    constexpr Uint128Halves(std::uint64_t n) : low_(n) {}  // widening, like the built-in types
    constexpr Uint128Halves(std::uint64_t high, std::uint64_t low) : high_(high), low_(low) {}

    // a * b = p11 * 2^64 + (p01 + p10) * 2^32 + p00 with pij = ai * bj < 2^64, ai, bj < 2^32;
    // the middle column (carry of p00, low halves of p01 and p10) stays below 3 * 2^32.
    static constexpr Uint128Halves product_by_limbs(std::uint64_t a, std::uint64_t b) {
        constexpr std::uint64_t mask = 0xFFFFFFFF;
        const std::uint64_t a0 = a & mask, a1 = a >> 32, b0 = b & mask, b1 = b >> 32;
        const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
        const std::uint64_t middle = (p00 >> 32) + (p01 & mask) + (p10 & mask);
        return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), middle << 32 | (p00 & mask)};
    }

    static constexpr Uint128Halves product(std::uint64_t a, std::uint64_t b) {
#if defined(_MSC_VER) && defined(_M_X64)
        if (!std::is_constant_evaluated()) {
            std::uint64_t high = 0;
            const std::uint64_t low = _umul128(a, b, &high);
            return {high, low};
        }
#elif defined(_MSC_VER) && defined(_M_ARM64)
        if (!std::is_constant_evaluated()) return {__umulh(a, b), a * b};
#endif
        return product_by_limbs(a, b);
    }

    constexpr std::uint64_t high() const { return high_; }
    constexpr std::uint64_t low() const { return low_; }

    friend constexpr Uint128Halves operator+(Uint128Halves n, Uint128Halves m) {
        const std::uint64_t low = n.low_ + m.low_;
        return {n.high_ + m.high_ + (low < n.low_ ? 1 : 0), low};
    }
    friend constexpr Uint128Halves operator-(Uint128Halves n, Uint128Halves m) {
        return {n.high_ - m.high_ - (n.low_ < m.low_ ? 1 : 0), n.low_ - m.low_};
    }
    friend constexpr Uint128Halves operator<<(Uint128Halves n, int s) {
        if (s == 0) return n;
        if (s >= 64) return {n.low_ << (s - 64), 0};
        return {n.high_ << s | n.low_ >> (64 - s), n.low_ << s};
    }
    friend constexpr Uint128Halves operator>>(Uint128Halves n, int s) {
        if (s == 0) return n;
        if (s >= 64) return {0, n.high_ >> (s - 64)};
        return {n.high_ >> s, n.low_ >> s | n.high_ << (64 - s)};
    }
    friend constexpr Uint128Halves operator&(Uint128Halves n, Uint128Halves m) {
        return {n.high_ & m.high_, n.low_ & m.low_};
    }
    friend constexpr Uint128Halves operator|(Uint128Halves n, Uint128Halves m) {
        return {n.high_ | m.high_, n.low_ | m.low_};
    }
    friend constexpr int bit_width(Uint128Halves n) {
        return n.high_ != 0 ? 64 + static_cast<int>(std::bit_width(n.high_)) : static_cast<int>(std::bit_width(n.low_));
    }
    // The high half by the processor's division; then, with r < d, r * 2 + (next bit of the low
    // half) < 2^65 is compared with d and reduced below it, one quotient bit a step.
    friend constexpr WideDivision<Uint128Halves> divide(Uint128Halves n, std::uint64_t d) {
        std::uint64_t quotient = 0, r = n.high_ % d;
        for (int i = 63; i >= 0; --i) {
            const bool past_64_bits = r >> 63 != 0;
            r = r << 1 | (n.low_ >> i & 1);
            quotient <<= 1;
            if (past_64_bits || r >= d) {
                r -= d;  // modulo 2^64: the true difference is below d
                quotient |= 1;
            }
        }
        return {{n.high_ / d, quotient}, r};
    }
    // Members in this order: high first, so the defaulted comparison is that of N.
    friend constexpr bool operator==(const Uint128Halves&, const Uint128Halves&) = default;
    friend constexpr std::strong_ordering operator<=>(const Uint128Halves&, const Uint128Halves&) = default;

private:
    std::uint64_t high_ = 0;
    std::uint64_t low_ = 0;
};

#if defined(__SIZEOF_INT128__)

__extension__ typedef unsigned __int128 compiler_uint128;  // __extension__: GCC's and Clang's own type

class Uint128Native {
public:
    constexpr Uint128Native() = default;
    constexpr Uint128Native(std::uint64_t n) : value_(n) {}  // widening, like the built-in types
    constexpr Uint128Native(std::uint64_t high, std::uint64_t low)
        : value_(static_cast<compiler_uint128>(high) << 64 | low) {}

    static constexpr Uint128Native product(std::uint64_t a, std::uint64_t b) {
        return from(static_cast<compiler_uint128>(a) * b);
    }

    constexpr std::uint64_t high() const { return static_cast<std::uint64_t>(value_ >> 64); }
    constexpr std::uint64_t low() const { return static_cast<std::uint64_t>(value_); }

    friend constexpr Uint128Native operator+(Uint128Native n, Uint128Native m) { return from(n.value_ + m.value_); }
    friend constexpr Uint128Native operator-(Uint128Native n, Uint128Native m) { return from(n.value_ - m.value_); }
    friend constexpr Uint128Native operator<<(Uint128Native n, int s) { return from(n.value_ << s); }
    friend constexpr Uint128Native operator>>(Uint128Native n, int s) { return from(n.value_ >> s); }
    friend constexpr Uint128Native operator&(Uint128Native n, Uint128Native m) { return from(n.value_ & m.value_); }
    friend constexpr Uint128Native operator|(Uint128Native n, Uint128Native m) { return from(n.value_ | m.value_); }
    friend constexpr int bit_width(Uint128Native n) {
        return n.high() != 0 ? 64 + static_cast<int>(std::bit_width(n.high()))
                             : static_cast<int>(std::bit_width(n.low()));
    }
    friend constexpr WideDivision<Uint128Native> divide(Uint128Native n, std::uint64_t d) {
        return {from(n.value_ / d), static_cast<std::uint64_t>(n.value_ % d)};
    }
    friend constexpr bool operator==(const Uint128Native&, const Uint128Native&) = default;
    friend constexpr std::strong_ordering operator<=>(const Uint128Native&, const Uint128Native&) = default;

private:
    static constexpr Uint128Native from(compiler_uint128 value) {
        Uint128Native n;
        n.value_ = value;
        return n;
    }
    compiler_uint128 value_ = 0;
};

using Uint128 = Uint128Native;

#else

using Uint128 = Uint128Halves;

#endif

}  // namespace calc

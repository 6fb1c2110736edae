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
//   - uint128_halves: two 64-bit halves. Its product is made of four 32 x 32-bit
//     products (product_by_limbs) or, where MSVC compiles for x64 or ARM64, by
//     the processor's own 64 x 64 -> 128-bit multiplication; its division takes
//     the low half one bit at a time. Compiled everywhere.
//   - uint128_native: the compiler's unsigned 128-bit type, where it has one
//     (GCC and Clang on 64-bit targets).
// uint128 is the native one where it exists and the halves otherwise. This
// header alone makes that choice; the rest of the program uses uint128.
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
struct wide_division {
  Wide quotient;
  std::uint64_t remainder;
};

class uint128_halves {
 public:
  constexpr uint128_halves() = default;
  constexpr uint128_halves(std::uint64_t n) : low_(n) {}  // widening, like the built-in types
  constexpr uint128_halves(std::uint64_t high, std::uint64_t low) : high_(high), low_(low) {}

  // a * b = p11 * 2^64 + (p01 + p10) * 2^32 + p00 with pij = ai * bj < 2^64, ai, bj < 2^32;
  // the middle column (carry of p00, low halves of p01 and p10) stays below 3 * 2^32.
  static constexpr uint128_halves product_by_limbs(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t mask = 0xFFFFFFFF;
    const std::uint64_t a0 = a & mask, a1 = a >> 32, b0 = b & mask, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & mask) + (p10 & mask);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), middle << 32 | (p00 & mask)};
  }

  static constexpr uint128_halves product(std::uint64_t a, std::uint64_t b) {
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

  friend constexpr uint128_halves operator+(uint128_halves n, uint128_halves m) {
    const std::uint64_t low = n.low_ + m.low_;
    return {n.high_ + m.high_ + (low < n.low_ ? 1 : 0), low};
  }
  friend constexpr uint128_halves operator-(uint128_halves n, uint128_halves m) {
    return {n.high_ - m.high_ - (n.low_ < m.low_ ? 1 : 0), n.low_ - m.low_};
  }
  friend constexpr uint128_halves operator<<(uint128_halves n, int s) {
    if (s == 0) return n;
    if (s >= 64) return {n.low_ << (s - 64), 0};
    return {n.high_ << s | n.low_ >> (64 - s), n.low_ << s};
  }
  friend constexpr uint128_halves operator>>(uint128_halves n, int s) {
    if (s == 0) return n;
    if (s >= 64) return {0, n.high_ >> (s - 64)};
    return {n.high_ >> s, n.low_ >> s | n.high_ << (64 - s)};
  }
  friend constexpr uint128_halves operator&(uint128_halves n, uint128_halves m) {
    return {n.high_ & m.high_, n.low_ & m.low_};
  }
  friend constexpr uint128_halves operator|(uint128_halves n, uint128_halves m) {
    return {n.high_ | m.high_, n.low_ | m.low_};
  }
  friend constexpr int bit_width(uint128_halves n) {
    return n.high_ != 0 ? 64 + static_cast<int>(std::bit_width(n.high_)) : static_cast<int>(std::bit_width(n.low_));
  }
  // The high half by the processor's division; then, with r < d, r * 2 + (next bit of the low
  // half) < 2^65 is compared with d and reduced below it, one quotient bit a step.
  friend constexpr wide_division<uint128_halves> divide(uint128_halves n, std::uint64_t d) {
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
  friend constexpr bool operator==(const uint128_halves&, const uint128_halves&) = default;
  friend constexpr std::strong_ordering operator<=>(const uint128_halves&, const uint128_halves&) = default;

 private:
  std::uint64_t high_ = 0;
  std::uint64_t low_ = 0;
};

#if defined(__SIZEOF_INT128__)

__extension__ typedef unsigned __int128 compiler_uint128;  // __extension__: GCC's and Clang's own type

class uint128_native {
 public:
  constexpr uint128_native() = default;
  constexpr uint128_native(std::uint64_t n) : value_(n) {}  // widening, like the built-in types
  constexpr uint128_native(std::uint64_t high, std::uint64_t low)
      : value_(static_cast<compiler_uint128>(high) << 64 | low) {}

  static constexpr uint128_native product(std::uint64_t a, std::uint64_t b) {
    return from(static_cast<compiler_uint128>(a) * b);
  }

  constexpr std::uint64_t high() const { return static_cast<std::uint64_t>(value_ >> 64); }
  constexpr std::uint64_t low() const { return static_cast<std::uint64_t>(value_); }

  friend constexpr uint128_native operator+(uint128_native n, uint128_native m) { return from(n.value_ + m.value_); }
  friend constexpr uint128_native operator-(uint128_native n, uint128_native m) { return from(n.value_ - m.value_); }
  friend constexpr uint128_native operator<<(uint128_native n, int s) { return from(n.value_ << s); }
  friend constexpr uint128_native operator>>(uint128_native n, int s) { return from(n.value_ >> s); }
  friend constexpr uint128_native operator&(uint128_native n, uint128_native m) { return from(n.value_ & m.value_); }
  friend constexpr uint128_native operator|(uint128_native n, uint128_native m) { return from(n.value_ | m.value_); }
  friend constexpr int bit_width(uint128_native n) {
    return n.high() != 0 ? 64 + static_cast<int>(std::bit_width(n.high())) : static_cast<int>(std::bit_width(n.low()));
  }
  friend constexpr wide_division<uint128_native> divide(uint128_native n, std::uint64_t d) {
    return {from(n.value_ / d), static_cast<std::uint64_t>(n.value_ % d)};
  }
  friend constexpr bool operator==(const uint128_native&, const uint128_native&) = default;
  friend constexpr std::strong_ordering operator<=>(const uint128_native&, const uint128_native&) = default;

 private:
  static constexpr uint128_native from(compiler_uint128 value) {
    uint128_native n;
    n.value_ = value;
    return n;
  }
  compiler_uint128 value_ = 0;
};

using uint128 = uint128_native;

#else

using uint128 = uint128_halves;

#endif

}  // namespace calc

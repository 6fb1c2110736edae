/*
 * Formats a finite nonzero number from its 17-digit significand and decimal exponent. The digits
 * are rounded to 13 and spelled into a scratch buffer. They are then laid out in one of three
 * forms: exponent form, plain with an integer part, or plain starting "0." with leading zeros.
 * Each form drops trailing zeros, but never integer digits.
 */
#include "calc/text_format.h"

#include <cstdint>

namespace calc {
namespace {

constexpr int written_digits = 13;
// 10^12 is the smallest 13-digit significand, the value that takes the place of a rounding carry.
constexpr std::uint64_t ten_to_12 = 1'000'000'000'000;
// A 13-digit significand rounds up to this only when it was all nines; it then has 14 digits.
constexpr std::uint64_t ten_to_13 = 10'000'000'000'000;
// Exponents from -4 through 12 are written without an exponent.
constexpr int smallest_plain_exponent = -4;
// The exponent is zero-padded to this width, so 5 is written "e+005".
constexpr int min_exponent_digits = 3;

// Copies the digits of 'digits' (exactly 13 of them) into out[0..12].
void put_13_digits(std::uint64_t digits, char* out) {
    // Fills from the right, so the value must have exactly 13 digits or the leading places come
    // out as zeros.
    for (int i = written_digits - 1; i >= 0; --i, digits /= 10) out[i] = static_cast<char>('0' + digits % 10);
}

// Length of d1...d13 without trailing zeros, counting at least 'keep' digits.
int significant_length(const char* digits, int keep) {
    // For example, "1230000000000" with keep 1 gives 3.
    int length = written_digits;
    while (length > keep && digits[length - 1] == '0') --length;
    return length;
}

}  // namespace

std::size_t format_13_digits(Decimal17 value, bool negative, char* out) {
    // For example, 12345678901234999 + 5000 = 12345678901239999, and dividing by 10^4 gives
    // 1234567890123. For 99999999999995000 the sum is 10^17, so the quotient is 10^13.
    std::uint64_t d13 = (value.digits + 5000) / 10000;
    int exponent = value.exponent;
    if (d13 == ten_to_13) {
        d13 = ten_to_12;
        ++exponent;
    }
    char digits[written_digits];
    put_13_digits(d13, digits);

    char* p = out;
    if (negative) *p++ = '-';
    // Uses the exponent after the carry adjustment, so 9.9999999999999e12 rounds to 1e13 and is
    // written "1e+013".
    if (exponent < smallest_plain_exponent || exponent >= written_digits) {
        const int length = significant_length(digits, 1);
        *p++ = digits[0];
        if (length > 1) {
            *p++ = '.';
            for (int i = 1; i < length; ++i) *p++ = digits[i];
        }
        *p++ = 'e';
        *p++ = exponent < 0 ? '-' : '+';
        int magnitude = exponent < 0 ? -exponent : exponent;
        char exponent_digits[min_exponent_digits];
        for (int i = min_exponent_digits - 1; i >= 0; --i, magnitude /= 10) {
            exponent_digits[i] = static_cast<char>('0' + magnitude % 10);
        }
        for (char c : exponent_digits) *p++ = c;  // |exponent| <= 324 has at most three digits
    } else if (exponent >= 0) {
        // For example, exponent 2 with digits 1234500000000 gives "123.45".
        const int integer_digits = exponent + 1;
        // Keeping the integer digits holds zeros before the point: exponent 12 with 1000000000000
        // gives "1000000000000".
        const int length = significant_length(digits, integer_digits);
        for (int i = 0; i < integer_digits; ++i) *p++ = digits[i];
        if (length > integer_digits) {
            *p++ = '.';
            for (int i = integer_digits; i < length; ++i) *p++ = digits[i];
        }
    } else {
        *p++ = '0';
        *p++ = '.';
        // For example, exponent -3 writes two zeros, so digits 1230000000000 give "0.00123".
        for (int i = 0; i < -exponent - 1; ++i) *p++ = '0';
        const int length = significant_length(digits, 1);
        for (int i = 0; i < length; ++i) *p++ = digits[i];
    }
    // No terminating null is written; the length is the whole result.
    return static_cast<std::size_t>(p - out);
}

}  // namespace calc

// GBK through code page 936, the fonts' sizes, and the floating-point state the handlers run in.

#include <windows.h>

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <string>

#include "shell/fonts.h"
#include "shell/program.h"
#include "win32/fonts.h"
#include "win32/gbk_code_page.h"

namespace win32_test {
namespace {

using win32_shell::decode_gbk;
using win32_shell::encode_gbk;

struct GbkCase {
    std::u16string text;
    std::string bytes;
};

// Bytes as GBK has them (the same from iconv's GBK and CP936).
TEST(Gbk, CharactersGoThroughCodePage936BothWays) {
    const GbkCase cases[] = {
        {u"100", "100"},
        {u"１２３．５", "\xA3\xB1\xA3\xB2\xA3\xB3\xA3\xAE\xA3\xB5"},
        {u"－３．５", "\xA3\xAD\xA3\xB3\xA3\xAE\xA3\xB5"},
        {u"\u3000", "\xA1\xA1"},
        {u"毛利率", "\xC3\xAB\xC0\xFB\xC2\xCA"},
        {u"￥", "\xA3\xA4"},
        {u"～", "\xA1\xAB"},
        {u"€", "\x80"},
    };
    for (const GbkCase& c : cases) {
        EXPECT_EQ(encode_gbk(c.text), c.bytes);
        EXPECT_EQ(decode_gbk(c.bytes), c.text);
    }
}

TEST(Gbk, WhatGbkLacksIsOneQuestionMarkPerCharacter) {
    const GbkCase cases[] = {
        {u"1〜2", "1?2"},  // U+301C: no best fit to U+FF5E
        {u"¥5", "?5"},     // U+00A5: no best fit to Y
        {u"¯", "?"},       // U+00AF
        {u"\U0001F600"
         u"7",
         "?7"},  // a surrogate pair is one character
        {u"a\xD800"
         u"b",
         "a?b"},  // so is a lone half
        {u"\xDC00", "?"},
    };
    for (const GbkCase& c : cases) EXPECT_EQ(encode_gbk(c.text), c.bytes);
}

TEST(Gbk, BytesThatAreNotGbkReadAsReplacementCharacters) {
    EXPECT_EQ(decode_gbk("1\x81"), u"1\uFFFD");
    EXPECT_EQ(decode_gbk("\xFF"
                         "2"),
              u"\uFFFD"
              u"2");
    EXPECT_EQ(decode_gbk("\xA3\xB1\x81"), u"１\uFFFD");
}

// Fonts are asked for by their em height: the characters' height without internal leading.
TEST(Fonts, APixelSizeIsTheEmHeight) {
    win32_shell::Fonts fonts;
    HDC dc = GetDC(nullptr);
    for (const shell::FontSpec spec : {shell::song(12, shell::regular), shell::song(20, shell::bold),
                                       shell::no_face(21, shell::bold), shell::song(32, shell::regular)}) {
        SCOPED_TRACE(spec.pixel_size);
        const HGDIOBJ before = SelectObject(dc, fonts.get(spec));
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        EXPECT_EQ(metrics.tmHeight - metrics.tmInternalLeading, spec.pixel_size);
        SelectObject(dc, before);
    }
    ReleaseDC(nullptr, dc);
    EXPECT_EQ(fonts.get(shell::song(12, shell::regular)), fonts.get(shell::song(12, shell::regular)))
        << "one font object for each face, size and weight";
}

#if defined(__i386__) || defined(__x86_64__)
unsigned short x87_control_word() {
    unsigned short word = 0;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

void set_x87_control_word(unsigned short word) { __asm__ volatile("fldcw %0" : : "m"(word)); }

unsigned sse_control() {
    unsigned word = 0;
    __asm__ volatile("stmxcsr %0" : "=m"(word));
    return word;
}

// Whatever state the process starts in (Windows starts x87 at 53-bit precision), the handlers run with
// rounding to nearest, every exception masked and x87's 64-bit precision.
TEST(FloatingPoint, TheResetGivesNearestRoundingMaskedExceptionsAnd64BitPrecision) {
    set_x87_control_word(0x0272);  // 53-bit precision, rounding down, division by zero unmasked
    std::fesetround(FE_UPWARD);
    shell::reset_floating_point();
    const unsigned short x87 = x87_control_word();
    EXPECT_EQ(x87 & 0x3F, 0x3F) << "x87 exceptions masked";
    EXPECT_EQ(x87 >> 8 & 3, 3) << "x87 precision: 64 bits";
    EXPECT_EQ(x87 >> 10 & 3, 0) << "x87 rounding: to nearest";
    const unsigned sse = sse_control();
    EXPECT_EQ(sse >> 7 & 0x3F, 0x3Fu) << "SSE exceptions masked";
    EXPECT_EQ(sse >> 13 & 3, 0u) << "SSE rounding: to nearest";
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}
#endif

}  // namespace
}  // namespace win32_test

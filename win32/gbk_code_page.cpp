#include "win32/gbk_code_page.h"

#include <windows.h>

#include <algorithm>

namespace win32_shell {
namespace {

bool is_surrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }
bool is_high_surrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool is_low_surrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// GBK has no character beyond the Basic Multilingual Plane, and the code page turns each half of a
// pair into a "?" of its own: one "?" per pair here, as for every other character GBK lacks.
std::u16string one_mark_per_pair(std::u16string_view text) {
    std::u16string marked;
    marked.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!is_surrogate(text[i])) {
            marked.push_back(text[i]);
            continue;
        }
        marked.push_back(u'?');
        if (is_high_surrogate(text[i]) && i + 1 < text.size() && is_low_surrogate(text[i + 1])) ++i;
    }
    return marked;
}

std::string to_code_page(std::u16string_view text) {
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(gbk_code_page, WC_NO_BEST_FIT_CHARS, wide, size, nullptr, 0, "?", nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(gbk_code_page, WC_NO_BEST_FIT_CHARS, wide, size, bytes.data(), length, "?", nullptr);
    return bytes;
}

// The characters of valid bytes, or an empty text when some bytes are not GBK.
std::u16string strict_from_code_page(std::string_view bytes) {
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(gbk_code_page, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
    if (length <= 0) return {};
    std::u16string text(static_cast<std::size_t>(length), u'\0');
    MultiByteToWideChar(gbk_code_page, MB_ERR_INVALID_CHARS, bytes.data(), size,
                        reinterpret_cast<wchar_t*>(text.data()), length);
    return text;
}

bool is_lead_byte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }

// Byte by byte: a lead byte takes its trail byte along, and whatever does not convert is U+FFFD.
std::u16string lenient_from_code_page(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t width = is_lead_byte(static_cast<unsigned char>(bytes[i])) && i + 1 < bytes.size() ? 2 : 1;
        const std::u16string character = strict_from_code_page(bytes.substr(i, width));
        if (!character.empty()) {
            text += character;
            i += width;
        } else {
            text.push_back(u'\uFFFD');
            ++i;
        }
    }
    return text;
}

}  // namespace

std::string encode_gbk(std::u16string_view text) {
    if (text.empty()) return {};
    if (std::ranges::any_of(text, is_surrogate)) return to_code_page(one_mark_per_pair(text));
    return to_code_page(text);
}

std::u16string decode_gbk(std::string_view bytes) {
    if (bytes.empty()) return {};
    std::u16string text = strict_from_code_page(bytes);
    return text.empty() ? lenient_from_code_page(bytes) : text;
}

}  // namespace win32_shell

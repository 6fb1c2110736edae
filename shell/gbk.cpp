/*
 * Converts between the window's UTF-16 and GBK bytes. to_gbk copies the ASCII prefix as it is and
 * passes the rest, with '?' for default-ignorable characters, to the toolkit's encoder. The
 * static_assert keeps the range table sorted for the binary search.
 */
#include "shell/gbk.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace shell {
namespace {

constexpr std::pair<char32_t, char32_t> default_ignorable[] = {
    {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C},   {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},
    {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x206F},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};
static_assert(std::ranges::is_sorted(default_ignorable));

bool is_high_surrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool is_low_surrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

// The ranges are in ascending order: the first one that does not end below c is the only one that may
// hold it.
bool is_default_ignorable(char32_t c) {
    // For 0x200D the search stops at {0x200B, 0x200F}, whose start is not above 0x200D, so the
    // character is ignorable. For 0x2010 it stops at {0x202A, 0x202E}, and the start test fails.
    const auto range = std::lower_bound(std::begin(default_ignorable), std::end(default_ignorable), c,
                                        [](const auto& range, char32_t c) { return range.second < c; });
    return range != std::end(default_ignorable) && range->first <= c;
}

std::optional<std::u16string> mark_default_ignorable(std::u16string_view text) {
    std::optional<std::u16string> marked;
    std::size_t stretch = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An unpaired surrogate is taken as one unit; no range covers 0xD800 to 0xDFFF, so it is
        // never marked.
        const bool pair = is_high_surrogate(text[i]) && i + 1 < text.size() && is_low_surrogate(text[i + 1]);
        // Example: D834 DD73 gives 0x10000 + (0x34 << 10) + 0x173 = 0x1D173.
        const char32_t c = pair ? 0x10000 + ((char32_t(text[i]) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00)
                                : char32_t(text[i]);
        if (is_default_ignorable(c)) {
            if (!marked) marked.emplace().reserve(text.size());
            marked->append(text.substr(stretch, i - stretch)).push_back(u'?');
            // stretch skips both units of a pair, so a single '?' replaces the whole character.
            stretch = i + 1 + pair;
        }
        i += pair;
    }
    if (marked) marked->append(text.substr(stretch));
    return marked;
}

std::string to_gbk(const Toolkit& toolkit, std::u16string_view text) {
    const auto first_wide = std::ranges::find_if(text, [](char16_t c) { return c >= 0x80; });
    std::string bytes(text.begin(), first_wide);  // each ASCII unit narrowed as it is
    if (first_wide == text.end()) return bytes;

    // bytes.size() equals the length of the ASCII prefix, which is where rest starts.
    const std::u16string_view rest = text.substr(bytes.size());
    const std::optional<std::u16string> marked = mark_default_ignorable(rest);
    bytes += toolkit.encode_gbk(marked ? std::u16string_view(*marked) : rest);
    return bytes;
}

std::u16string from_gbk(const Toolkit& toolkit, std::string_view bytes) { return toolkit.decode_gbk(bytes); }

}  // namespace shell

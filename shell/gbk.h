#pragma once

// The window's texts (UTF-16) as the handlers' texts (GBK bytes), and back.
//
// GBK keeps ASCII as it is, so the ASCII start of a text, which for a number is usually all of it, is
// narrowed in one pass; only the rest goes through the toolkit's converter. Every character that GBK
// lacks reads as "?". That includes the characters Unicode calls default-ignorable (soft hyphen,
// zero-width space and joiners, direction marks, byte order mark, variation selectors, tags and the
// like), which converters drop without a trace, so that "1", a zero-width space and "5" would read as 15:
// the converter sees a copy with "?" in place of each of them.

#include <optional>
#include <string>
#include <string_view>

#include "shell/toolkit.h"

namespace shell {

bool is_default_ignorable(char32_t c);

// A copy of `text` with "?" in place of each default-ignorable character (one UTF-16 unit, or a
// surrogate pair); none when the text holds no such character.
std::optional<std::u16string> mark_default_ignorable(std::u16string_view text);

std::string to_gbk(const Toolkit& toolkit, std::u16string_view text);
std::u16string from_gbk(const Toolkit& toolkit, std::string_view bytes);

}  // namespace shell

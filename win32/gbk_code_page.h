#pragma once

// GBK as Windows has it, code page 936. A character that GBK lacks becomes one "?", also when it is
// written as a surrogate pair; bytes that are not GBK become U+FFFD.

#include <string>
#include <string_view>

namespace win32_shell {

inline constexpr unsigned gbk_code_page = 936;

std::string encode_gbk(std::u16string_view text);
std::u16string decode_gbk(std::string_view bytes);

}  // namespace win32_shell

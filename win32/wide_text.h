#pragma once

// The form's texts are UTF-8; the Win32 API's are UTF-16 (wchar_t is 16 bits wide on Windows).

#include <windows.h>

#include <string>
#include <string_view>

namespace win32_shell {

std::wstring widen(std::string_view utf8);

// The window's text, whole.
std::wstring window_text(HWND window);

inline std::u16string to_u16(std::wstring_view text) { return {text.begin(), text.end()}; }
inline std::wstring to_wide(std::u16string_view text) { return {text.begin(), text.end()}; }

}  // namespace win32_shell

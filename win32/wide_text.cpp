/*
 * Converts the form's UTF-8 to the UTF-16 the Win32 API uses, and reads a window's whole text.
 */
#include "win32/wide_text.h"

#include <windows.h>

namespace win32_shell {

std::wstring widen(std::string_view utf8) {
    // Empty input returns early, since MultiByteToWideChar fails on a zero length.
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    // Sized first with no buffer; no terminator is counted, as the length is explicit.
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
    return wide;
}

std::wstring window_text(HWND window) {
    const int length = GetWindowTextLengthW(window);
    // One extra slot for the terminator GetWindowTextW writes; the result is trimmed to the count
    // it returns.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
    return text;
}

}  // namespace win32_shell

/*
 * Converts the shell's colours and rectangles to GDI's COLORREF and RECT, whose right and bottom
 * are left + width and top + height.
 */
#pragma once

#include <windows.h>

#include "shell/geometry.h"

namespace win32_shell {

constexpr COLORREF colour_ref(shell::Rgb rgb) {
    return RGB(static_cast<BYTE>(rgb.red), static_cast<BYTE>(rgb.green), static_cast<BYTE>(rgb.blue));
}

inline RECT win32_rect(const shell::Rect& rect) {
    return {rect.left, rect.top, rect.left + rect.width, rect.top + rect.height};
}

}  // namespace win32_shell

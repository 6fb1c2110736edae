#pragma once

// The form's labels, a window class of the program's own. A label fills its whole rectangle with the
// button-face colour, then draws its window text on one line in its font and text colour with a
// transparent background: left-aligned, its line vertically centred (centred_line_top), cut off at the
// rectangle. Its font is set with WM_SETFONT; its text colour is the form's.

#include <windows.h>

namespace win32_shell {

inline constexpr wchar_t label_class[] = L"QuellmarLabel";

void register_label_class(HINSTANCE instance);

// Draws the label into `dc` (its own window's DC or another's, as for WM_PRINTCLIENT).
void draw_label(HWND label, HDC dc);

}  // namespace win32_shell

#pragma once

// The main window's class: caption, system menu, minimise box, a fixed thin frame, the button-face
// background and the application icon, large and small. Its procedure passes the controls'
// notifications to the toolkit, reports activation to the shell for the remembered focus, and ends the
// program when the window is closed: close box, Alt+F4, system menu Close, Esc, or the end of the
// session.

#include <windows.h>

namespace win32_shell {

class Toolkit;

inline constexpr wchar_t main_window_class[] = L"QuellmarWindow";
inline constexpr DWORD main_window_style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
inline constexpr DWORD main_window_extended_style = WS_EX_APPWINDOW;

// The icon resource made from the application's icon.
inline constexpr int application_icon_id = 1;

void register_main_window_class(HINSTANCE instance);

// Creates the window, invisible, for `toolkit`, with its outer top-left corner at `corner` and the
// client area of `client_size`.
HWND create_main_window(Toolkit& toolkit, POINT corner, SIZE client_size);

}  // namespace win32_shell

#pragma once

// The main window's class: caption, system menu, minimise box, a fixed thin frame, the button-face
// background and the application icon, large and small. Its procedure passes the controls'
// notifications to the toolkit, reports activation to the shell for the remembered focus, and ends the
// program when the window is closed: close box, Alt+F4, system menu Close, Esc, or the end of the
// session.

#include <windows.h>

#include "shell/toolkit.h"

namespace win32_shell {

// The toolkit that owns the main window, as its window procedure sees it.
class MainWindowOwner : public shell::Toolkit {
public:
    virtual HWND main_window() const = 0;
    // A control's notification (WM_COMMAND), and the colours of an edit box (WM_CTLCOLOREDIT).
    virtual void on_control_notification(HWND control, int code) = 0;
    virtual LRESULT edit_box_colours(HDC dc, HWND control) const = 0;
    // The window has gone (WM_NCDESTROY).
    virtual void on_main_window_destroyed() = 0;
};

inline constexpr wchar_t main_window_class[] = L"QuellmarWindow";
inline constexpr DWORD main_window_style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
inline constexpr DWORD main_window_extended_style = WS_EX_APPWINDOW;

// The icon resource made from the application's icon.
inline constexpr int application_icon_id = 1;

void register_main_window_class(HINSTANCE instance);

// Creates the window, invisible, for `owner`, with its outer top-left corner at `corner` and the
// client area of `client_size`.
HWND create_main_window(MainWindowOwner& owner, POINT corner, SIZE client_size);

}  // namespace win32_shell

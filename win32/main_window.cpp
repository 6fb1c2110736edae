/*
 * Registers and creates the main window and routes its messages to the toolkit that owns it.
 * Creation passes the owner as the create parameter, and the procedure stores it in the window's
 * user data at WM_NCCREATE. Later messages reach handle only once the owner reports this window as
 * its main window; until then they go to the default procedure. handle passes control
 * notifications and edit colours to the owner, turns activation, focus and restore into shell
 * activation reports, and destroys the window on close or at the end of the session. WM_NCDESTROY
 * tells the owner the window is gone.
 */
#include "win32/main_window.h"

#include "shell/event_dispatch.h"
#include "shell/focus.h"
#include "shell/form.h"
#include "shell/program.h"
#include "win32/wide_text.h"

namespace win32_shell {
namespace {

HICON load_icon(HINSTANCE instance, int width_metric, int height_metric) {
    // With LR_SHARED the system keeps and frees the loaded icon itself, so the class's icons are
    // never destroyed here.
    return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(application_icon_id), IMAGE_ICON,
                                         GetSystemMetrics(width_metric), GetSystemMetrics(height_metric), LR_SHARED));
}

// The focus is on no control of the window: after a restore from the taskbar, or when the system gave
// it to the window itself.
bool focus_on_no_control(const MainWindowOwner& toolkit) { return toolkit.focus().on != shell::Focus::On::control; }

LRESULT handle(MainWindowOwner& toolkit, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_COMMAND:
            // A zero lparam means a menu or accelerator command rather than a control, and those
            // are dropped; HIWORD(wparam) is the control's notification code.
            if (lparam != 0) toolkit.on_control_notification(reinterpret_cast<HWND>(lparam), HIWORD(wparam));
            return 0;
        case WM_CTLCOLOREDIT:
            return toolkit.edit_box_colours(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam));
        // HIWORD(wparam) is nonzero when the window is minimised, so activating a minimised window
        // reports nothing until the restore below.
        case WM_ACTIVATE:
            // The system would put the focus on the window itself; the shell puts it on a control.
            if (LOWORD(wparam) == WA_INACTIVE)
                shell::on_activation_changed(toolkit, false);
            else if (HIWORD(wparam) == 0)  // not minimised
                shell::on_activation_changed(toolkit, true);
            return 0;
        case WM_SETFOCUS: shell::on_activation_changed(toolkit, true); return 0;
        case WM_SIZE:
            // A restore while active with no control focused reports activation again, so the
            // shell puts the focus back on a control.
            if (wparam == SIZE_RESTORED && GetActiveWindow() == window && focus_on_no_control(toolkit))
                shell::on_activation_changed(toolkit, true);
            return 0;
        case WM_CLOSE:
            // The close query runs first and the window is destroyed whatever it does.
            shell::dispatch_event(shell::main_window, shell::window_event::close_query);
            DestroyWindow(window);
            return 0;
        case WM_ENDSESSION:
            // The session ends once this returns: the window closes and the program ends here.
            if (wparam != FALSE) {
                DestroyWindow(window);
                // The exit code is whatever the shell's end_program returns.
                ExitProcess(static_cast<UINT>(shell::end_program(0)));
            }
            return 0;
        case WM_NCDESTROY: toolkit.on_main_window_destroyed(); return 0;
        default: return DefWindowProcW(window, message, wparam, lparam);
    }
}

LRESULT CALLBACK main_window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* toolkit = reinterpret_cast<MainWindowOwner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages that arrive before the owner knows its window, and any window without an owner, get
    // default handling.
    if (toolkit == nullptr || toolkit->main_window() != window) return DefWindowProcW(window, message, wparam, lparam);
    return handle(*toolkit, window, message, wparam, lparam);
}

}  // namespace

void register_main_window_class(HINSTANCE instance) {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = main_window_procedure;
    window_class.hInstance = instance;
    window_class.hIcon = load_icon(instance, SM_CXICON, SM_CYICON);
    window_class.hIconSm = load_icon(instance, SM_CXSMICON, SM_CYSMICON);
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // Adding 1 to a system colour index is how a window class names that colour's brush.
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    window_class.lpszClassName = main_window_class;
    RegisterClassExW(&window_class);
}

HWND create_main_window(MainWindowOwner& owner, POINT corner, SIZE client_size) {
    // AdjustWindowRectEx grows the client rectangle to the outer one: with frames of 3 on the
    // sides and bottom and 26 on top, a 400 x 300 client area gives a 406 x 329 window.
    RECT outer{0, 0, client_size.cx, client_size.cy};
    AdjustWindowRectEx(&outer, main_window_style, FALSE, main_window_extended_style);
    const std::wstring title = widen(shell::main_window.title);
    // The owner is the create parameter that main_window_procedure stores at WM_NCCREATE.
    return CreateWindowExW(main_window_extended_style, main_window_class, title.c_str(), main_window_style, corner.x,
                           corner.y, outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                           GetModuleHandleW(nullptr), &owner);
}

}  // namespace win32_shell

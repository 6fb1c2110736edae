// The yardstick of the start-up benchmark: a bare Win32 window of the same outer size with the same 49
// controls at the same places, with the same texts and fonts, made of the system's own classes only
// (labels as STATIC controls, no tab control, no shell) and the program's manifest. It closes like the
// program does.

#include <windows.h>

#include <string>

#include "shell/form.h"
#include "win32/fonts.h"
#include "win32/wide_text.h"

namespace {

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

const wchar_t* class_of(shell::Kind kind) {
    switch (kind) {
        case shell::Kind::label: return L"STATIC";
        case shell::Kind::edit_box: return L"EDIT";
        case shell::Kind::button: return L"BUTTON";
    }
    return L"STATIC";
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = procedure;
    window_class.hInstance = instance;
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    window_class.lpszClassName = L"BareWindow";
    RegisterClassExW(&window_class);

    const shell::Size size = shell::main_window.outer_size;
    HWND window = CreateWindowExW(0, L"BareWindow", L"Bare", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                                  (GetSystemMetrics(SM_CXSCREEN) - size.width) / 2,
                                  (GetSystemMetrics(SM_CYSCREEN) - size.height) / 2, size.width, size.height, nullptr,
                                  nullptr, instance, nullptr);
    win32_shell::Fonts fonts;
    const shell::Point tabs = shell::tab_control.place;
    for (const shell::Control& control : shell::controls) {
        const DWORD shown = control.page == shell::tab_control.first_page ? WS_VISIBLE : 0;
        const DWORD extended = control.kind == shell::Kind::edit_box ? WS_EX_CLIENTEDGE : 0;
        HWND made = CreateWindowExW(extended, class_of(control.kind), win32_shell::widen(control.text).c_str(),
                                    WS_CHILD | shown, tabs.x + control.rect.left, tabs.y + control.rect.top,
                                    control.rect.width, control.rect.height, window, nullptr, instance, nullptr);
        SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(fonts.get(control.font)), FALSE);
    }
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

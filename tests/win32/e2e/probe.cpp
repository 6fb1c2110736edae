// Reads the state of a running Quellmar window from outside, as the end-to-end test needs it, and
// prints it as lines of UTF-8:
//
//   probe state      the active Quellmar window (or else the first one found):
//                      window LEFT TOP WIDTH HEIGHT     its outer rectangle on the screen
//                      client WIDTH HEIGHT
//                      origin X Y                      the client area's top-left corner on the screen
//                      title TEXT
//                      page N                          the page whose controls are shown
//                      focus NAME                      the control with the focus ("none" for none)
//                      box NAME TEXT                   each edit box, in the form's order
//   probe count      how many Quellmar windows there are
//   probe type TEXT  gives TEXT to the focused control of the active window as an input method does,
//                    character by character (WM_CHAR)
//
// Exit status 1 when there is no window.

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "shell/form.h"
#include "win32/form_controls.h"
#include "win32/main_window.h"
#include "win32/tab_control.h"

namespace {

std::vector<HWND> quellmar_windows() {
    std::vector<HWND> windows;
    for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, win32_shell::main_window_class, nullptr));)
        windows.push_back(window);
    return windows;
}

std::string utf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

// WM_GETTEXT crosses into the program's process; GetWindowText would not ask an edit box of another.
std::string text_of(HWND window) {
    const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto got = SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(got));
    return utf8(text);
}

HWND focused_in(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndFocus;
}

void print_state(HWND window) {
    RECT outer, client;
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    std::printf("window %ld %ld %ld %ld\n", outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top);
    std::printf("client %ld %ld\n", client.right, client.bottom);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    std::printf("origin %ld %ld\n", origin.x, origin.y);
    std::printf("title %s\n", text_of(window).c_str());

    HWND tabs = FindWindowExW(window, nullptr, win32_shell::tab_control_class, nullptr);
    HWND first = GetDlgItem(tabs, win32_shell::control_id(0));
    std::printf("page %d\n", IsWindowVisible(first) ? shell::controls[0].page : 1 - shell::controls[0].page);

    const HWND focus = focused_in(window);
    const int id = focus != nullptr && GetParent(focus) == tabs ? GetDlgCtrlID(focus) : 0;
    const auto row = win32_shell::row_of_control_id(id);
    std::printf("focus %s\n", row ? std::string(shell::controls[*row].name).c_str() : "none");

    for (shell::Row r = 0; r < shell::controls.size(); ++r)
        if (shell::controls[r].kind == shell::Kind::edit_box)
            std::printf("box %s %s\n", std::string(shell::controls[r].name).c_str(),
                        text_of(GetDlgItem(tabs, win32_shell::control_id(r))).c_str());
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring what = argc > 1 ? argv[1] : L"state";
    const std::vector<HWND> windows = quellmar_windows();
    if (what == L"count") {
        std::printf("%zu\n", windows.size());
        return 0;
    }
    if (windows.empty()) return 1;
    HWND window = windows.front();
    for (HWND candidate : windows)
        if (candidate == GetForegroundWindow()) window = candidate;
    if (what == L"type" && argc > 2) {
        const HWND focus = focused_in(window);
        for (const wchar_t* c = argv[2]; *c != L'\0'; ++c) PostMessageW(focus, WM_CHAR, *c, 1);
        return 0;
    }
    print_state(window);
    return 0;
}

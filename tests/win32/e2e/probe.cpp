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
//   probe accessible the window as a screen reader sees it through Active Accessibility:
//                      named N                         how many edit boxes and buttons have the name
//                                                      and description of the Linux window
//                      misnamed NAME: GOT | GOT        each one that has not
//                      tabs ROLE CHILDREN SELECTED     the tab control: role, children, selected child
//                      tab N ROLE STATE NAME           each page tab
//   probe press-tab N  the default action of page tab N (1 or 2)
//   probe type TEXT  gives TEXT to the focused control of the active window as an input method does,
//                    character by character (WM_CHAR)
//
// Exit status 1 when there is no window.

#include <windows.h>
// after windows.h, which it needs
#include <oleacc.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "shell/control_rules.h"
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
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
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

std::string utf8(BSTR text) { return text == nullptr ? std::string() : utf8(std::wstring(text, SysStringLen(text))); }

IAccessible* accessible_of(HWND window) {
    IAccessible* object = nullptr;
    AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&object));
    return object;
}

VARIANT child_number(long number) {
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = number;
    return child;
}

std::string text_of(IAccessible* object, HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*), long child) {
    BSTR text = nullptr;
    (object->*get)(child_number(child), &text);
    std::string bytes = utf8(text);
    SysFreeString(text);
    return bytes;
}

long number_of(IAccessible* object, HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*), long child) {
    VARIANT answer;
    VariantInit(&answer);
    (object->*get)(child_number(child), &answer);
    return answer.vt == VT_I4 ? answer.lVal : -1;
}

HWND tab_control_of(HWND window) { return FindWindowExW(window, nullptr, win32_shell::tab_control_class, nullptr); }

void print_accessible(HWND window) {
    HWND tabs = tab_control_of(window);
    int named = 0;
    for (shell::Row r = 0; r < shell::controls.size(); ++r) {
        const shell::Control& control = shell::controls[r];
        if (control.kind == shell::Kind::label) continue;
        IAccessible* object = accessible_of(GetDlgItem(tabs, win32_shell::control_id(r)));
        const std::string name = object ? text_of(object, &IAccessible::get_accName, CHILDID_SELF) : "(none)";
        const std::string description = object ? text_of(object, &IAccessible::get_accDescription, CHILDID_SELF) : "";
        if (object) object->Release();
        if (name == shell::accessible_name(control) && description == shell::accessible_description(control))
            ++named;
        else
            std::printf("misnamed %s: %s | %s\n", std::string(control.name).c_str(), name.c_str(), description.c_str());
    }
    std::printf("named %d\n", named);
    IAccessible* list = accessible_of(tabs);
    if (list == nullptr) return;
    long children = 0;
    list->get_accChildCount(&children);
    VARIANT selection;
    VariantInit(&selection);
    list->get_accSelection(&selection);
    std::printf("tabs %ld %ld %ld\n", number_of(list, &IAccessible::get_accRole, CHILDID_SELF), children,
                selection.vt == VT_I4 ? selection.lVal : -1);
    for (long tab = 1; tab <= shell::page_count; ++tab)
        std::printf("tab %ld %ld %ld %s\n", tab, number_of(list, &IAccessible::get_accRole, tab),
                    number_of(list, &IAccessible::get_accState, tab),
                    text_of(list, &IAccessible::get_accName, tab).c_str());
    list->Release();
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
    if (what == L"accessible" || what == L"press-tab") {
        CoInitialize(nullptr);
        if (what == L"accessible") {
            print_accessible(window);
        } else if (IAccessible* list = accessible_of(tab_control_of(window))) {
            list->accDoDefaultAction(child_number(argc > 2 ? std::wcstol(argv[2], nullptr, 10) : 0));
            list->Release();
        }
        CoUninitialize();
        return 0;
    }
    if (what == L"type" && argc > 2) {
        const HWND focus = focused_in(window);
        for (const wchar_t* c = argv[2]; *c != L'\0'; ++c) PostMessageW(focus, WM_CHAR, *c, 1);
        return 0;
    }
    print_state(window);
    return 0;
}

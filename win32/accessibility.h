#pragma once

// What a screen reader hears of the window's own controls, through Microsoft Active Accessibility:
//
// - an edit box or a button: the system's accessible object of the control, named as on Linux (a box
//   by the label beside it, a button by its caption) and described by its calculator's heading
//   (shell::accessible_name, accessible_description); the control answers WM_GETOBJECT with it;
// - the tab control: a page tab list whose first two children are its page tabs, named by their
//   captions without the spaces around them, the selected one marked, each pressed by its default
//   action; the controls of the pages follow as further children, as the system's object has them.
// Labels are named by their texts by the system itself.

#include <windows.h>

#include <string>

#include "shell/tab_strip.h"

namespace win32_shell {

// What the tab control's accessible object reads of the control, which answers page_tabs_message with
// a pointer to it.
class PageTabs {
public:
    virtual const std::wstring& caption(int page) const = 0;
    virtual const shell::TabLayout& layout() const = 0;
    virtual const shell::TabStates& states() const = 0;

protected:
    ~PageTabs() = default;
};

inline constexpr UINT page_tabs_message = WM_APP + 2;

void name_for_accessibility(HWND control);

// The answer to WM_GETOBJECT for the tab control.
LRESULT tab_control_accessible_object(HWND tab_control, WPARAM wparam, LPARAM lparam);

// Tells accessibility clients that the selected tab changed.
void report_tab_selected(HWND tab_control, int page);

// The tab control's message for a page tab's default action: selects page wparam, as a press does.
inline constexpr UINT select_page_message = WM_APP + 1;

}  // namespace win32_shell

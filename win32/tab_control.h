#pragma once

// The tab control, a window class of the program's own that paints by the shell's tab rules into an
// off-screen bitmap copied in one step. It follows the mouse (the tab under it is highlighted, and the
// highlight goes when the pointer leaves), and a press of the left button on the tab of a page not shown
// selects that page. It never takes the focus. The form's controls are its children: their notifications
// and colour requests go on to the main window.

#include <windows.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "shell/form.h"
#include "shell/tab_strip.h"
#include "shell/toolkit.h"
#include "win32/accessibility.h"

namespace win32_shell {

inline constexpr wchar_t tab_control_class[] = L"QuellmarTabControl";

void register_tab_control_class(HINSTANCE instance);

class TabControl final : public PageTabs {
public:
    // Creates the window as a child of `parent` at the form's place, showing the form's first page.
    TabControl(shell::Toolkit& toolkit, HWND parent, HFONT caption_font);
    TabControl(const TabControl&) = delete;
    TabControl& operator=(const TabControl&) = delete;

    HWND window() const { return window_; }
    const shell::TabLayout& layout() const override { return layout_; }
    const shell::TabStates& states() const override { return states_; }
    const std::wstring& caption(int page) const override { return captions_[static_cast<std::size_t>(page)]; }

    // Selects a page as a press on its tab does: the highlight is cleared until the pointer moves from
    // where it is (`pointer`, in the control's coordinates), the control repaints and the shell shows the
    // page. Nothing happens for the page shown.
    void select(int page, POINT pointer);
    // The same from the keyboard, with the pointer wherever it is.
    void select(int page);

    // For the window procedure.
    void attach(HWND window) { window_ = window; }
    LRESULT handle(UINT message, WPARAM wparam, LPARAM lparam);

private:
    std::vector<shell::PaintStep> picture() const;
    void paint();
    void on_pointer_moved(POINT point);
    void on_pointer_left();
    void repaint_if(bool changed);

    shell::Toolkit& toolkit_;
    HWND window_ = nullptr;
    HFONT caption_font_;
    std::array<std::wstring, shell::page_count> captions_;
    shell::TabLayout layout_;
    shell::TabStates states_;
    bool tracking_leave_ = false;
    // Where the pointer was when a page was selected: no tab is highlighted until it moves from there.
    std::optional<POINT> pointer_at_selection_;
};

}  // namespace win32_shell

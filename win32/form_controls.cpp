/*
 * Creates the window for one form row. control_class picks class and styles from the control's
 * kind, and made_height grows edit boxes to fit their font. create_control then makes the child
 * with the row's id, gives it the shared font and hooks edit boxes and buttons up for
 * accessibility.
 */
#include "win32/form_controls.h"

#include "shell/control_rules.h"
#include "shell/fatal_error.h"
#include "win32/accessibility.h"
#include "win32/form_label.h"
#include "win32/wide_text.h"

namespace win32_shell {
namespace {

constexpr DWORD every_control = WS_CHILD | WS_CLIPSIBLINGS;

}  // namespace

ControlClass control_class(const shell::Control& control) {
    // Only controls that take the focus get WS_TABSTOP, and labels never do.
    const DWORD focus = control.takes_focus ? WS_TABSTOP : 0;
    switch (control.kind) {
        case shell::Kind::label: return {label_class, every_control, 0};
        case shell::Kind::edit_box:
            return {L"EDIT", every_control | focus | ES_CENTER | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
        case shell::Kind::button:
            return {L"BUTTON", every_control | focus | BS_PUSHBUTTON | BS_CENTER | BS_VCENTER | BS_MULTILINE, 0};
    }
    // Reached only for a kind outside the switch, which falls back to a label.
    return {label_class, every_control, 0};
}

int made_height(const shell::Control& control, HFONT font) {
    // Only edit boxes can grow, and every other kind keeps the form's height.
    if (control.kind != shell::Kind::edit_box) return control.rect.height;
    return shell::edit_box_height(control.rect.height, line_height(font), GetSystemMetrics(SM_CYEDGE));
}

HWND create_control(shell::Row row, HWND parent, Fonts& fonts) {
    const shell::Control& control = shell::controls[row];
    const ControlClass made = control_class(control);
    // Controls of the tab control's first page start visible, and those of every other page start
    // hidden.
    const DWORD shown = control.page == shell::tab_control.first_page ? WS_VISIBLE : 0;
    const HFONT font = fonts.get(control.font);
    const std::wstring text = widen(control.text);
    // A child window is made below the siblings made before it, so the rows made in the form's order
    // lie in its stacking order, the first on top.
    HWND window = CreateWindowExW(made.extended_style, made.name, text.c_str(), made.style | shown, control.rect.left,
                                  control.rect.top, control.rect.width, made_height(control, font), parent,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(control_id(row))),
                                  GetModuleHandleW(nullptr), nullptr);
    if (window == nullptr) shell::fatal_error("无法创建控件“" + std::string(control.name) + "”。");
    // FALSE asks the control not to redraw at once.
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // No length limit: the single-line box's largest, instead of the default 32,767 characters.
    if (control.kind == shell::Kind::edit_box) SendMessageW(window, EM_SETLIMITTEXT, 0, 0);
    // Labels are left to the system, which names them by their text. Edit boxes and buttons get a
    // NamedControl.
    if (control.kind != shell::Kind::label) name_for_accessibility(window);
    return window;
}

}  // namespace win32_shell

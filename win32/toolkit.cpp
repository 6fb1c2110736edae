/*
 * Implements the shell's toolkit on Win32. initialise registers the window classes and makes the
 * edit box brush; create_main_window then places and creates the main window, the tab control and
 * the form's controls, whose handles controls_ keeps by row. Messages go through run_message_loop
 * or deliver_waiting_messages, where key presses inside the main window are offered to the shell
 * first. The main window's procedure calls back for control notifications, edit colours and
 * destruction, which clears window_, controls_ and the tab control. The row queries and commands
 * read and write the control windows directly.
 */
#include "win32/toolkit.h"

#include <commctrl.h>

#include "shell/event_dispatch.h"
#include "shell/fatal_error.h"
#include "shell/keys.h"
#include "shell/placement.h"
#include "shell/program.h"
#include "win32/colours.h"
#include "win32/form_controls.h"
#include "win32/form_label.h"
#include "win32/gbk_code_page.h"
#include "win32/keys.h"
#include "win32/main_window.h"
#include "win32/tab_control.h"
#include "win32/wide_text.h"

namespace win32_shell {
namespace {

shell::FrameExtents frame_of(DWORD style, DWORD extended_style) {
    RECT outer{0, 0, 0, 0};
    AdjustWindowRectEx(&outer, style, FALSE, extended_style);
    // AdjustWindowRectEx on an empty client rectangle leaves the frame as negative left and top
    // and positive right and bottom: {-3, -26, 3, 3} gives frames of 3, 3, 26 and 3.
    return {-outer.left, outer.right, -outer.top, outer.bottom};
}

// The frame the window really has, measured once it exists.
shell::FrameExtents measured_frame(HWND window) {
    RECT outer, client;
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    // For example, a window with its outer rectangle at (100, 50) and its client origin at (103,
    // 76) has a left frame of 3 and a top frame of 26.
    return {origin.x - outer.left, outer.right - origin.x - client.right, origin.y - outer.top,
            outer.bottom - origin.y - client.bottom};
}

// Placement uses the whole primary screen, not its work area or other monitors.
shell::Rect primary_screen() { return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

shell::WindowPlacement placement_for(const shell::FrameExtents& frame) {
    return shell::place_window(shell::main_window.outer_size, shell::main_window.minimum_client_size, frame,
                               primary_screen());
}

}  // namespace

Toolkit::Toolkit(RaiseEvent raise_event) : raise_event_(raise_event) {}

void Toolkit::dispatch_control_event(shell::Row owner, int event_number) { shell::dispatch_event(owner, event_number); }

Toolkit::~Toolkit() {
    if (window_ != nullptr) DestroyWindow(window_);
    // The brush is deleted after the window because edit boxes paint with it until they are
    // destroyed.
    if (edit_box_brush_ != nullptr) DeleteObject(edit_box_brush_);
}

void Toolkit::initialise() {
    // ICC_STANDARD_CLASSES covers the button, edit and static classes the form's controls use.
    const INITCOMMONCONTROLSEX common{sizeof common, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&common);
    HINSTANCE instance = GetModuleHandleW(nullptr);
    register_main_window_class(instance);
    register_tab_control_class(instance);
    register_label_class(instance);
    // The brush is made once, even if initialise runs again.
    if (edit_box_brush_ == nullptr) edit_box_brush_ = CreateSolidBrush(colour_ref(shell::edit_box_background));
}

void Toolkit::deliver_waiting_messages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        // WM_QUIT is posted again so that run_message_loop's GetMessageW sees it and returns its
        // exit code.
        if (message.message == WM_QUIT) {  // for the loop to take
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        // A key the shell has taken skips TranslateMessage, so it produces no WM_CHAR.
        if (pre_translate(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void Toolkit::create_main_window() {
    // The first placement uses the frame computed from the styles, since no window exists yet to
    // measure.
    const shell::WindowPlacement planned = placement_for(frame_of(main_window_style, main_window_extended_style));
    window_ = win32_shell::create_main_window(*this, {planned.frame_position.x, planned.frame_position.y},
                                              {planned.client_size.width, planned.client_size.height});
    if (window_ == nullptr) shell::fatal_error("无法创建主窗口。");

    // Where the real frame differs from the computed one (a caption wrapped, a theme), the window is
    // placed again by it.
    const shell::FrameExtents frame = measured_frame(window_);
    const shell::WindowPlacement placed = placement_for(frame);
    if (placed != planned) {
        // SetWindowPos takes the outer size: a 400 x 300 client area with frames of 3, 3, 26 and 3
        // gives 406 x 329.
        SetWindowPos(window_, nullptr, placed.frame_position.x, placed.frame_position.y,
                     placed.client_size.width + frame.left + frame.right,
                     placed.client_size.height + frame.top + frame.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // The tab control comes before the controls because it is their parent window.
    tab_control_ = std::make_unique<TabControl>(*this, window_, fonts_.get(shell::tab_control.caption_font));
    create_controls();
}

void Toolkit::create_controls() {
    // controls_ is indexed by the same row numbers as shell::controls.
    for (shell::Row row = 0; row < shell::controls.size(); ++row)
        controls_[row] = create_control(row, tab_control_->window(), fonts_);
}

bool Toolkit::main_window_exists() const { return window_ != nullptr; }

void Toolkit::show_main_window() {
    ShowWindow(window_, SW_SHOWNORMAL);
    SetForegroundWindow(window_);
    // UpdateWindow paints the window at once rather than waiting for the message loop.
    UpdateWindow(window_);
}

void Toolkit::close_main_window() {
    // The default procedure turns SC_CLOSE into WM_CLOSE, the same path as the close box.
    if (window_ != nullptr) SendMessageW(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
}

int Toolkit::run_message_loop() {
    MSG message;
    for (;;) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        // GetMessageW returns 0 for WM_QUIT, whose wParam is the exit code, and -1 on failure.
        if (got == 0) return static_cast<int>(message.wParam);
        if (got == -1) shell::fatal_error("无法取得窗口消息。");
        if (pre_translate(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void Toolkit::post_quit(int code) { PostQuitMessage(code); }

bool Toolkit::pre_translate(const MSG& message) {
    // Only key-down messages aimed at the main window or one of its descendants are offered to the
    // shell.
    if (!is_key_press(message) || window_ == nullptr) return false;
    if (message.hwnd != window_ && !IsChild(window_, message.hwnd)) return false;
    // A true result from on_key means the shell used the key and it is not translated or
    // dispatched.
    return shell::on_key(*this, shell_key(message.wParam), held_modifiers());
}

std::u16string Toolkit::text(shell::Row row) const { return to_u16(window_text(controls_[row])); }

void Toolkit::set_text(shell::Row row, std::u16string_view text) {
    // The edit box reports a program's write as a change too; the shell raises that event itself.
    writing_text_ = true;
    SetWindowTextW(controls_[row], to_wide(text).c_str());
    writing_text_ = false;
}

// This reads the control's own WS_VISIBLE bit, so a control of the shown page counts as visible
// even while the main window is hidden.
bool Toolkit::is_visible(shell::Row row) const { return (GetWindowLongW(controls_[row], GWL_STYLE) & WS_VISIBLE) != 0; }

bool Toolkit::is_enabled(shell::Row row) const { return IsWindowEnabled(controls_[row]) != FALSE; }

shell::Focus Toolkit::focus() const {
    HWND focused = GetFocus();
    if (focused == nullptr || window_ == nullptr) return {};
    // A focused child that is neither the tab control nor a form control counts as focus on the
    // window; a window outside the main window counts as no focus.
    if (focused == window_) return {shell::Focus::On::window};
    if (tab_control_ && focused == tab_control_->window()) return {shell::Focus::On::tab_control};
    if (const std::optional<shell::Row> row = row_of(focused)) return shell::Focus::on_control(*row);
    return IsChild(window_, focused) ? shell::Focus{shell::Focus::On::window} : shell::Focus{};
}

void Toolkit::set_focus(shell::Row row, shell::FocusReason reason) {
    HWND control = controls_[row];
    SetFocus(control);
    // Along the focus cycle an edit box without a selection is entered with its whole text selected.
    const bool along_cycle = reason == shell::FocusReason::forward || reason == shell::FocusReason::backward;
    if (along_cycle && shell::controls[row].kind == shell::Kind::edit_box) {
        DWORD start = 0, end = 0;
        SendMessageW(control, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        // Caret at 5 with nothing selected gives start == end == 5, and the whole text is
        // selected; an existing selection such as 2 to 5 is kept.
        if (start == end) SendMessageW(control, EM_SETSEL, 0, -1);
    }
}

// This needs the tab control, which exists only after create_main_window.
int Toolkit::shown_page() const { return tab_control_->states().selected(); }

void Toolkit::show_page_controls(int page) {
    // The shown page's controls are hidden first, so that none of them keeps the focus.
    for (shell::Row row = 0; row < shell::controls.size(); ++row)
        if (shell::controls[row].page != page) ShowWindow(controls_[row], SW_HIDE);
    for (shell::Row row = 0; row < shell::controls.size(); ++row)
        if (shell::controls[row].page == page) ShowWindow(controls_[row], SW_SHOWNA);
}

void Toolkit::select_page(int page) { tab_control_->select(page); }

std::string Toolkit::encode_gbk(std::u16string_view text) const { return win32_shell::encode_gbk(text); }

std::u16string Toolkit::decode_gbk(std::string_view bytes) const { return win32_shell::decode_gbk(bytes); }

void Toolkit::show_fatal_box(std::string_view title, std::string_view message, std::string_view detail) {
    const std::wstring text = widen(message) + L"\n\n" + widen(detail);
    // With no owner, MB_TASKMODAL disables this thread's top-level windows while the box is open.
    MessageBoxW(nullptr, text.c_str(), widen(title).c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND);
}

HWND Toolkit::tab_control_window() const { return tab_control_ ? tab_control_->window() : nullptr; }

std::optional<shell::Row> Toolkit::row_of(HWND control) const {
    if (control == nullptr) return std::nullopt;
    // The control's ID gives a row, and the row's stored handle must be this window, so another
    // window with the same ID is no control.
    const std::optional<shell::Row> row = row_of_control_id(GetDlgCtrlID(control));
    if (!row || controls_[*row] != control) return std::nullopt;
    return row;
}

void Toolkit::on_control_notification(HWND control, int code) {
    const std::optional<shell::Row> row = row_of(control);
    if (!row) return;
    switch (shell::controls[*row].kind) {
        case shell::Kind::button:
            if (code == BN_CLICKED) raise_event_(*row, shell::button_event::click);
            break;
        case shell::Kind::edit_box:
            // Changes made through set_text raise no event here.
            if (code == EN_CHANGE && !writing_text_) raise_event_(*row, shell::edit_box_event::content_changed);
            break;
        case shell::Kind::label: break;
    }
}

LRESULT Toolkit::edit_box_colours(HDC dc, HWND control) const {
    const std::optional<shell::Row> row = row_of(control);
    // A row without its own text colour, and any window that is no form control, gets black text.
    const shell::Rgb text_colour = row ? shell::controls[*row].text_colour.value_or(shell::black) : shell::black;
    SetTextColor(dc, colour_ref(text_colour));
    SetBkColor(dc, colour_ref(shell::edit_box_background));
    // The text colours the glyph cells; the returned brush paints the rest of the edit box.
    return reinterpret_cast<LRESULT>(edit_box_brush_);
}

void Toolkit::on_main_window_destroyed() {
    window_ = nullptr;
    // The handles are cleared before the shell is told, so later queries find no windows; the tab
    // control's window has already gone with its parent.
    controls_.fill(nullptr);
    tab_control_.reset();
    shell::on_main_window_destroyed(*this);
}

}  // namespace win32_shell

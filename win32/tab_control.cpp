/*
 * Implements the tab control window. The constructor lays out the tabs from the captions' measured
 * widths, then creates the window with itself as the create parameter, which the procedure
 * attaches at WM_NCCREATE. Mouse moves, leaves and presses update the hover and selection held in
 * states_, and the control repaints only when that state changed. Painting draws the picture
 * computed from the layout and the states. Selecting a page updates the states, repaints, reports
 * the selection with report_tab_selected and tells the shell, which shows the page's controls.
 */
#include "win32/tab_control.h"

#include <windowsx.h>

#include "shell/fatal_error.h"
#include "shell/pages.h"
#include "win32/fonts.h"
#include "win32/tab_painting.h"
#include "win32/wide_text.h"

namespace win32_shell {
namespace {

LRESULT CALLBACK tab_control_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
        auto* control = static_cast<TabControl*>(create->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(control));
        // Attaching here, rather than after CreateWindowExW returns, lets window() match during
        // WM_CREATE and the other creation messages.
        control->attach(window);
    }
    auto* control = reinterpret_cast<TabControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages before WM_NCCREATE find no user data and get default handling.
    if (control == nullptr || control->window() != window) return DefWindowProcW(window, message, wparam, lparam);
    return control->handle(message, wparam, lparam);
}

std::array<std::wstring, shell::page_count> wide_captions() {
    std::array<std::wstring, shell::page_count> captions;
    for (std::size_t i = 0; i < captions.size(); ++i) captions[i] = widen(shell::tab_control.captions[i]);
    return captions;
}

bool operator==(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

}  // namespace

void register_tab_control_class(HINSTANCE instance) {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = tab_control_procedure;
    window_class.hInstance = instance;
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.lpszClassName = tab_control_class;
    RegisterClassExW(&window_class);
}

TabControl::TabControl(shell::Toolkit& toolkit, HWND parent, HFONT caption_font)
    : toolkit_(toolkit),
      caption_font_(caption_font),
      captions_(wide_captions()),
      states_(shell::page_count, shell::tab_control.first_page) {
    const shell::Size size = shell::tab_control.size;
    // The layout is computed before the window exists, so the first paint and hit tests already
    // have it.
    layout_ = shell::layout_tabs(caption_widths(caption_font_, captions_), size.width,
                                 shell::tab_row_height(line_height(caption_font_)));
    const shell::Point place = shell::tab_control.place;
    // The window procedure attaches the window to this object at its first message.
    window_ =
        CreateWindowExW(0, tab_control_class, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, place.x,
                        place.y, size.width, size.height, parent, nullptr, GetModuleHandleW(nullptr), this);
    // A failed creation goes to shell::fatal_error.
    if (window_ == nullptr) shell::fatal_error("无法创建选项卡控件。");
}

void TabControl::select(int page) {
    POINT pointer{};
    GetCursorPos(&pointer);
    ScreenToClient(window_, &pointer);
    select(page, pointer);
}

void TabControl::select(int page, POINT pointer) {
    // select on states_ returns false for the page already shown, so a press on the selected tab
    // does nothing.
    if (!states_.select(page)) return;
    // Remembering the pointer lets on_pointer_moved keep the highlight off until the pointer
    // really moves.
    pointer_at_selection_ = pointer;
    InvalidateRect(window_, nullptr, FALSE);
    report_tab_selected(window_, page);
    shell::on_page_selected(toolkit_, page);
}

void TabControl::repaint_if(bool changed) {
    if (changed) InvalidateRect(window_, nullptr, FALSE);
}

void TabControl::on_pointer_moved(POINT point) {
    if (!tracking_leave_) {
        // TME_LEAVE is requested once per stay inside the control; the request ends with each
        // WM_MOUSELEAVE, which clears the flag so the next move asks again.
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window_, 0};
        tracking_leave_ = TrackMouseEvent(&track) != FALSE;
    }
    if (pointer_at_selection_) {
        // A move reported at the very point of selection leaves the highlight off; a move anywhere
        // else ends that and hovering works as usual.
        if (*pointer_at_selection_ == point) return;
        pointer_at_selection_.reset();
    }
    // tab_at gives a negative value away from every tab; pointer_over reports whether the hovered
    // tab changed, so a move within one tab does not repaint.
    repaint_if(states_.pointer_over(shell::tab_at(layout_, {point.x, point.y})));
}

void TabControl::on_pointer_left() {
    tracking_leave_ = false;
    pointer_at_selection_.reset();
    // -1 is no tab, clearing the highlight.
    repaint_if(states_.pointer_over(-1));
}

std::vector<shell::PaintStep> TabControl::picture() const {
    return shell::tab_control_picture(shell::tab_control.size, layout_, states_.selected(), states_.hovered(),
                                      states_.enabled());
}

void TabControl::paint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window_, &paint);
    // The picture is built off screen and copied in one step, and WM_ERASEBKGND erases nothing, so
    // the control does not flicker between the erase and the paint.
    draw_picture_off_screen(dc, shell::tab_control.size, picture(), caption_font_, captions_);
    EndPaint(window_, &paint);
}

LRESULT TabControl::handle(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_PAINT: paint(); return 0;
        // WM_PRINTCLIENT draws straight into the caller's DC without the off-screen bitmap.
        case WM_PRINTCLIENT: draw_picture(reinterpret_cast<HDC>(wparam), picture(), caption_font_, captions_); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_MOUSEMOVE: on_pointer_moved({GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)}); return 0;
        case WM_MOUSELEAVE: on_pointer_left(); return 0;
        case WM_LBUTTONDOWN: {
            const POINT pointer{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
            const int tab = shell::tab_at(layout_, {pointer.x, pointer.y});
            // A press outside every tab selects nothing.
            if (tab >= 0) select(tab, pointer);
            return 0;
        }
        case WM_GETOBJECT: return tab_control_accessible_object(window_, wparam, lparam);
        // The message returns this object's PageTabs interface as the result, so only code in this
        // process can use it.
        case page_tabs_message: return reinterpret_cast<LRESULT>(static_cast<const PageTabs*>(this));
        // The keyboard path: wparam is the page, and the pointer is taken from wherever the cursor
        // is.
        case select_page_message: select(static_cast<int>(wparam)); return 0;
        // The controls' notifications and colour requests are the main window's business.
        case WM_COMMAND:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
        // The form's controls are children of this window, so their WM_COMMAND and colour messages
        // arrive here first and are sent on to the main window.
        case WM_CTLCOLORBTN: return SendMessageW(GetParent(window_), message, wparam, lparam);
        default: return DefWindowProcW(window_, message, wparam, lparam);
    }
}

}  // namespace win32_shell

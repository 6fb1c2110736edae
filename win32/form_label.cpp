/*
 * Implements the label window class. A label paints itself: it fills with the button-face colour
 * and draws its text on one line, centred vertically, in the row's text colour. WM_SETFONT keeps
 * the font in the window's extra bytes, paint reads it back, and a text change repaints.
 * register_label_class must run before any label is created.
 */
#include "win32/form_label.h"

#include <string>

#include "shell/control_rules.h"
#include "shell/form.h"
#include "win32/colours.h"
#include "win32/control_ids.h"
#include "win32/wide_text.h"

namespace win32_shell {
namespace {

constexpr int font_slot = 0;  // window extra bytes: the label's font

HFONT label_font(HWND label) { return reinterpret_cast<HFONT>(GetWindowLongPtrW(label, font_slot)); }

shell::Rgb text_colour(HWND label) {
    const std::optional<shell::Row> row = row_of_control_id(GetDlgCtrlID(label));
    // Black is used when the id is not a form row or the row sets no text colour.
    return row ? shell::controls[*row].text_colour.value_or(shell::black) : shell::black;
}

LRESULT CALLBACK label_procedure(HWND label, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(label, &paint);
            draw_label(label, dc);
            EndPaint(label, &paint);
            return 0;
        }
        case WM_PRINTCLIENT: draw_label(label, reinterpret_cast<HDC>(wparam)); return 0;
        case WM_ERASEBKGND: return 1;  // the whole rectangle is filled in WM_PAINT
        case WM_SETFONT:
            SetWindowLongPtrW(label, font_slot, static_cast<LONG_PTR>(wparam));
            // The low word of lparam is WM_SETFONT's redraw flag.
            if (LOWORD(lparam)) InvalidateRect(label, nullptr, TRUE);
            return 0;
        case WM_GETFONT: return static_cast<LRESULT>(GetWindowLongPtrW(label, font_slot));
        case WM_SETTEXT: {
            // The default procedure stores the text, and the label is then invalidated because it
            // paints its text itself.
            const LRESULT result = DefWindowProcW(label, message, wparam, lparam);
            InvalidateRect(label, nullptr, TRUE);
            return result;
        }
        default: return DefWindowProcW(label, message, wparam, lparam);
    }
}

}  // namespace

void register_label_class(HINSTANCE instance) {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = label_procedure;
    // Room for one LONG_PTR at offset font_slot, holding the font handle.
    window_class.cbWndExtra = sizeof(LONG_PTR);
    window_class.hInstance = instance;
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.lpszClassName = label_class;
    RegisterClassExW(&window_class);
}

void draw_label(HWND label, HDC dc) {
    RECT rect;
    GetClientRect(label, &rect);
    // The fill comes first, so an empty text still paints the background.
    FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));

    const std::wstring text = window_text(label);
    if (text.empty()) return;

    // SaveDC and RestoreDC undo the clip, font, colour and mode changes, so the caller's DC, such
    // as WM_PRINTCLIENT's, comes back as it was given.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
    SelectObject(dc, label_font(label));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SetTextColor(dc, colour_ref(text_colour(label)));
    SetBkMode(dc, TRANSPARENT);
    const shell::Rect box{0, 0, rect.right, rect.bottom};
    RECT line = rect;
    // Only the top moves, centred by the font's full line height. DT_SINGLELINE with DT_TOP then
    // draws from there.
    line.top = shell::centred_line_top(box, metrics.tmHeight);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &line, DT_SINGLELINE | DT_LEFT | DT_TOP | DT_NOPREFIX);
    RestoreDC(dc, saved);
}

}  // namespace win32_shell

/*
 * Draws the tab control's paint steps with GDI and measures its captions. Fills use the stock DC
 * brush recoloured for each step; captions are drawn with ExtTextOutW, clipped to their rectangle.
 * Each function restores the objects it selected into a DC before returning.
 */
#include "win32/tab_painting.h"

#include "shell/control_rules.h"
#include "win32/colours.h"

namespace win32_shell {

void draw_picture(HDC dc, std::span<const shell::PaintStep> picture, HFONT caption_font,
                  std::span<const std::wstring> captions) {
    const HGDIOBJ font_before = SelectObject(dc, caption_font);
    // The stock DC brush takes its colour from SetDCBrushColor, so no brush is created or deleted
    // per step.
    const HGDIOBJ brush = GetStockObject(DC_BRUSH);
    TEXTMETRICW metrics{};
    // The metrics are read after selecting the caption font, so tmHeight is that font's line
    // height.
    GetTextMetricsW(dc, &metrics);
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    for (const shell::PaintStep& step : picture) {
        const RECT rect = win32_rect(step.rect);
        if (step.kind == shell::PaintStep::Kind::fill) {
            SetDCBrushColor(dc, colour_ref(step.colour));
            FillRect(dc, &rect, static_cast<HBRUSH>(brush));
        } else if (step.tab >= 0 && step.tab < static_cast<int>(captions.size())) {
            const std::wstring& caption = captions[static_cast<std::size_t>(step.tab)];
            SetTextColor(dc, colour_ref(step.colour));
            ExtTextOutW(dc, step.rect.left, shell::centred_line_top(step.rect, metrics.tmHeight), ETO_CLIPPED, &rect,
                        caption.c_str(), static_cast<UINT>(caption.size()), nullptr);
        }
    }
    SelectObject(dc, font_before);
}

void draw_picture_off_screen(HDC dc, shell::Size size, std::span<const shell::PaintStep> picture, HFONT caption_font,
                             std::span<const std::wstring> captions) {
    HDC memory = CreateCompatibleDC(dc);
    // The bitmap is made compatible with the target DC, not the memory DC, whose default bitmap is
    // one monochrome pixel.
    HBITMAP bitmap = CreateCompatibleBitmap(dc, size.width, size.height);
    const HGDIOBJ bitmap_before = SelectObject(memory, bitmap);
    draw_picture(memory, picture, caption_font, captions);
    BitBlt(dc, 0, 0, size.width, size.height, memory, 0, 0, SRCCOPY);
    // The old bitmap goes back in first, because a bitmap still selected into a DC cannot be
    // deleted.
    SelectObject(memory, bitmap_before);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

std::vector<int> caption_widths(HFONT caption_font, std::span<const std::wstring> captions) {
    // The screen DC serves for measuring, since this runs before the tab control's window exists.
    HDC dc = GetDC(nullptr);
    const HGDIOBJ before = SelectObject(dc, caption_font);
    std::vector<int> widths;
    for (const std::wstring& caption : captions) {
        SIZE extent{};
        GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
        widths.push_back(extent.cx);
    }
    SelectObject(dc, before);
    ReleaseDC(nullptr, dc);
    return widths;
}

}  // namespace win32_shell

/*
 * Turns the shell's font specs into GDI fonts. Each made font is cached with its spec, so equal
 * specs share one HFONT, which lives until the Fonts object is destroyed.
 */
#include "win32/fonts.h"

#include <algorithm>
#include <cstdlib>
#include <cwchar>

#include "shell/fatal_error.h"
#include "win32/wide_text.h"

namespace win32_shell {

LOGFONTW font_description(const shell::FontSpec& spec) {
    LOGFONTW font{};
    if (spec.face == shell::FontFace::default_gui) {
        // The stock font's description is copied and only its quality changed. Its height may be
        // negative, hence abs before the smoothing test.
        GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
        font.lfQuality = shell::smoothed(std::abs(font.lfHeight)) ? ANTIALIASED_QUALITY : NONANTIALIASED_QUALITY;
        return font;
    }
    // A negative height asks for that em height in pixels.
    font.lfHeight = -spec.pixel_size;
    font.lfWeight = spec.weight;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = shell::smoothed(spec.pixel_size) ? ANTIALIASED_QUALITY : NONANTIALIASED_QUALITY;
    font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    if (spec.face == shell::FontFace::song) {
        const std::wstring face = widen(shell::song_family);
        // At most LF_FACESIZE − 1 characters are copied, so the zeroed LOGFONTW keeps its last
        // character as the terminator.
        wcsncpy(font.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    }
    return font;
}

Fonts::~Fonts() {
    for (const Made& made : made_) DeleteObject(made.font);
}

HFONT Fonts::get(const shell::FontSpec& spec) {
    // A linear search by spec. On a miss the font is made and recorded, so each spec is created
    // once.
    const auto found = std::ranges::find(made_, spec, &Made::spec);
    if (found != made_.end()) return found->font;
    const LOGFONTW description = font_description(spec);
    HFONT font = CreateFontIndirectW(&description);
    if (font == nullptr) shell::fatal_error("无法创建字体。");
    made_.push_back({spec, font});
    return font;
}

int line_height(HFONT font) {
    HDC dc = GetDC(nullptr);
    const HGDIOBJ before = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // The previous font is selected back in before the screen DC is released.
    SelectObject(dc, before);
    ReleaseDC(nullptr, dc);
    return metrics.tmHeight;
}

}  // namespace win32_shell

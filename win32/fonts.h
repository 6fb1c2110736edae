#pragma once

// The window's fonts as GDI fonts, made once and shared by every control that uses the same face,
// size and weight.
//
// - Sizes are pixels: a negative lfHeight asks for that em height, without internal leading.
// - 宋体 is asked for by that name; every Chinese Windows has it.
// - A font with no face asks for none and takes what the font mapper gives at that size and weight.
// - The default GUI font is the system's DEFAULT_GUI_FONT, face and size: the dialog font that the
//   form's 13-pixel labels and buttons are laid out for (宋体 12 px on a Chinese Windows). The message
//   font of newer systems (Microsoft YaHei UI 9 pt there) is about 16 pixels high and would be cut off.
// - Text at or below the largest unsmoothed size is drawn without antialiasing, so the Song face's
//   built-in bitmaps show crisply; larger text is smoothed in grey.

#include <windows.h>

#include <vector>

#include "shell/fonts.h"

namespace win32_shell {

LOGFONTW font_description(const shell::FontSpec& spec);

class Fonts {
public:
    Fonts() = default;
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    HFONT get(const shell::FontSpec& spec);

private:
    struct Made {
        shell::FontSpec spec;
        HFONT font;
    };
    std::vector<Made> made_;
};

// The height of one line of text in a font: ascent plus descent.
int line_height(HFONT font);

}  // namespace win32_shell

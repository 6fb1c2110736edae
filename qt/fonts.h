#pragma once

// The form's fonts as Qt fonts. 宋体 is mapped to the Song face installed on this machine, and the
// default GUI font is that face at 12 pixels: the form's 13-pixel labels were laid out for it.

#include <QFont>

#include "shell/fonts.h"

namespace qt_shell {

inline constexpr int default_gui_pixel_size = 12;

// Maps 宋体 to the installed Song face (or, when it is missing, to a Chinese face the platform has),
// remembers the platform's default face and makes the default GUI font the application font. Call once,
// after the QApplication exists.
void install_fonts();

// The font's pixel size as drawn here: the form's, or for the default GUI font default_gui_pixel_size.
int pixel_size(const shell::FontSpec& spec);

QFont make_font(const shell::FontSpec& spec);

}  // namespace qt_shell

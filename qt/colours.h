#pragma once

// The form's colours as Qt colours, and the one colour that is not the form's: the platform's button face.

#include <QColor>

#include "shell/geometry.h"

namespace qt_shell {

constexpr QColor to_qcolor(shell::Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// The platform's standard colour of window and button backgrounds; labels and the window's client area
// are filled with it.
QColor button_face();

}  // namespace qt_shell

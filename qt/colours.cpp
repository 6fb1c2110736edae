/*
 * Reads the active button colour of the application's current palette.
 */
#include "qt/colours.h"

#include <QApplication>
#include <QPalette>

namespace qt_shell {

QColor button_face() { return QApplication::palette().color(QPalette::Active, QPalette::Button); }

}  // namespace qt_shell

#pragma once

// The controls of the form as Qt widgets: making one from its row of the form, and reading and replacing
// its text whatever its kind.

#include <QString>
#include <QWidget>

#include "shell/form.h"

namespace qt_shell {

// Makes the control of `row` as a hidden child of `parent`, with the settings of its kind and its own
// row. A button's click and a user's edit of a box raise the row's events through shell::dispatch_event.
QWidget* make_control(shell::Row row, QWidget* parent);

QString control_text(const shell::Control& spec, const QWidget& control);

// Replaces the text; raises no event.
void set_control_text(const shell::Control& spec, QWidget& control, const QString& text);

}  // namespace qt_shell

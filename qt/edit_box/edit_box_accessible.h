#pragma once

// What assistive technologies see of an edit box: editable text named by its accessible name and
// labelled by the labels beside it that say they name it, with its text, cursor, selection and the
// places of its characters readable, its text editable through the editable-text interface, and
// every change announced.

#include <vector>

#include "qt/edit_box/edit_line.h"

namespace qt_shell {

class EditBox;

// Registers the factory with Qt's accessibility; safe to call more than once.
void install_edit_box_accessibility();

// Tells an active screen reader what changed in the box since the last call: each change of the text
// (what was removed, what was inserted, where), then the selection and the cursor if they moved.
void notify_accessibility(EditBox& box, const std::vector<EditLine::Change>& text_changes);

}  // namespace qt_shell

#pragma once

// What assistive technologies see of an edit box: editable text named by its accessible name and
// labelled by the labels beside it that say they name it, with its text, cursor, selection and the
// places of its characters readable, its text editable through the editable-text interface, and
// every change announced (text_announcer.h).

namespace qt_shell {

class EditBox;

// Registers the factory with Qt's accessibility; safe to call more than once.
void install_edit_box_accessibility();

}  // namespace qt_shell

#pragma once

// What assistive technologies see of a form label: a label named by its text without the trailing
// spaces, read-only like the platform's labels, and the label of the control it names.

namespace qt_shell {

// Registers the factory with Qt's accessibility; safe to call more than once.
void install_form_label_accessibility();

}  // namespace qt_shell

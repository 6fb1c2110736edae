#pragma once

// What assistive technologies see of the main window: a frame named by its title, like the platform's
// other top-level windows, so that a screen reader announces it when it becomes active and measures
// window coordinates from it.

namespace qt_shell {

// Registers the factory with Qt's accessibility; safe to call more than once.
void install_main_window_accessibility();

}  // namespace qt_shell

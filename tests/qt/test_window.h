#pragma once

// The Qt shell set up in a test as the program sets it up: one toolkit, initialised once, whose boxes the
// handlers reach; each test builds and closes main windows of its own on it.

#include <QTest>

#include "qt/main_window.h"
#include "qt/qt_toolkit.h"
#include "shell/program.h"

namespace qt_test {

inline qt_shell::QtToolkit& toolkit() {
    static qt_shell::QtToolkit instance;
    return instance;
}

// The main window while it exists, nullptr before and after.
inline qt_shell::MainWindow* main_window() { return toolkit().window(); }

inline void initialise_shell() {
    toolkit().initialise();
    static const shell::InstalledToolkit installed(toolkit());
}

inline void load_main_window() { shell::load_main_window(toolkit()); }

}  // namespace qt_test

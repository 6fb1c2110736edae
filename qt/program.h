#pragma once

// The program on Qt: prepares the platform, makes the QApplication and runs the shell's program on the
// Qt toolkit. Returns the process's exit status: 0 after the main window has closed, 255 when no
// display can be opened.

namespace qt_shell {

int run_program(int argc, char** argv);

}  // namespace qt_shell

/*
 * Keeps the order the platform needs: setup before the QApplication, the held start messages
 * passed on after it, then the shell's program on the toolkit.
 */
#include "qt/program.h"

#include <QApplication>

#include "qt/platform/platform_setup.h"
#include "qt/qt_toolkit.h"
#include "shell/fatal_error.h"
#include "shell/program.h"

namespace qt_shell {

int run_program(int argc, char** argv) {
    if (!prepare_platform()) return shell::fatal_exit_status;
    QApplication application(argc, argv);
    platform_started();
    QtToolkit toolkit;
    return shell::run_program(toolkit);
}

}  // namespace qt_shell

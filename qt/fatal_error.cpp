/*
 * Shows a modal critical message with the given details, then ends the process.
 */
#include "qt/fatal_error.h"

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QMessageBox>

#include "qt/event_dispatch.h"
#include "qt/main_window.h"
#include "qt/program.h"

namespace qt_shell {

void fatal_error(const QString& what) {
    hold_events_for_good();
    forget_end_of_program_routine();
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Quellmar"), QStringLiteral("程序发生严重错误，必须退出。"),
                    QMessageBox::Ok, main_window());
    box.setInformativeText(what);
    box.exec();
    // _Exit skips atexit handlers and stream flushing, so every C stream is flushed first.
    std::fflush(nullptr);
    std::_Exit(fatal_exit_status);
}

}  // namespace qt_shell

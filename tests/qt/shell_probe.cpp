// Starts the shell as the program does and, once the main window is shown, does what its one argument
// says, so that a test can watch the process's output and exit status:
//   escape           presses Esc in the focused box
//   unknown-control  reads a box name the form does not have, and dismisses the error box when it shows,
//                    printing "box: <its texts>"; prints "returned" should the read ever return
//   terminate        sends itself SIGTERM, then types into the focused box, which must still happen

#include <csignal>
#include <cstdio>

#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "calc/control_text.h"
#include "qt/edit_box/edit_box.h"
#include "qt/platform/platform_setup.h"
#include "qt/qt_toolkit.h"
#include "shell/program.h"

namespace {

void dismiss_error_box_when_shown() {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        poll->stop();
        std::printf("box: %s %s\n", qPrintable(box->text()), qPrintable(box->informativeText()));
        std::fflush(stdout);
        box->accept();
    });
    poll->start(10);
}

void act(const QString& action) {
    if (action == QLatin1String("escape")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else if (action == QLatin1String("unknown-control")) {
        dismiss_error_box_when_shown();
        calc::get_control_text("不存在的编辑框");
        std::printf("returned\n");
    } else if (action == QLatin1String("terminate")) {
        ::kill(::getpid(), SIGTERM);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
        if (auto* box = qobject_cast<qt_shell::EditBox*>(QApplication::focusWidget()))
            std::printf("typed %s\n", qPrintable(box->text()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (!qt_shell::prepare_platform()) return 255;
    QApplication application(argc, argv);
    qt_shell::platform_started();
    const QString action = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    qt_shell::QtToolkit toolkit;
    const shell::InstalledToolkit installed(toolkit);
    QTimer wait_for_window;
    QObject::connect(&wait_for_window, &QTimer::timeout, [&] {
        qt_shell::MainWindow* window = toolkit.window();
        if (window == nullptr || !window->isActiveWindow()) return;
        wait_for_window.stop();
        act(action);
    });
    wait_for_window.start(10);
    shell::program_start(toolkit);
    std::printf("loop ended\n");
    return shell::end_program(shell::loop_exit_code());
}

/*
 * Turns SIGTERM, SIGINT and SIGHUP into an orderly close. The handler writes one byte into a
 * non-blocking pipe, a QSocketNotifier on its read end wakes the message loop, and the slot
 * empties the pipe, then closes the main window or, when none exists, posts a quit with status 0.
 */
#include "qt/platform/termination_signals.h"

#include <cerrno>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

namespace qt_shell {
namespace {

int signal_pipe[2] = {-1, -1};
shell::Toolkit* signalled_toolkit = nullptr;

// Only async-signal-safe calls here, and errno as the interrupted code left it.
void on_termination_signal(int) {
    const int saved_errno = errno;
    const char byte = 1;
    // The write end is non-blocking, so a full pipe makes the write fail instead of stalling the
    // handler; a byte already waiting still wakes the loop.
    [[maybe_unused]] const ssize_t written = ::write(signal_pipe[1], &byte, 1);
    errno = saved_errno;
}

void end_as_if_closed() {
    char bytes[16];
    // Several signals can leave several bytes for one notification, so all of them are read; the
    // non-blocking read end returns -1 once it is empty instead of waiting.
    while (::read(signal_pipe[0], bytes, sizeof bytes) > 0) {}
    if (signalled_toolkit->main_window_exists())
        signalled_toolkit->close_main_window();
    else
        signalled_toolkit->post_quit(0);
}

}  // namespace

void end_on_termination_signals(shell::Toolkit& toolkit) {
    signalled_toolkit = &toolkit;
    // A second call only points the handler at the new toolkit; the pipe, notifier and handlers
    // from the first call stay.
    if (signal_pipe[0] >= 0) return;
    if (::pipe2(signal_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;  // the signals keep their default action
    auto* notifier = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, &end_as_if_closed);

    struct sigaction action = {};
    action.sa_handler = on_termination_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal_number : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal_number, &action, nullptr);
}

}  // namespace qt_shell

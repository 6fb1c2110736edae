/*
 * Ends the process on a fatal error: events are held for good and the end routine is forgotten,
 * then the error is reported in the toolkit's box or on the standard error stream.
 */
#include "shell/fatal_error.h"

#include <cstdio>
#include <cstdlib>

#include "shell/end_routine.h"
#include "shell/event_hold.h"
#include "shell/toolkit.h"

namespace shell {
namespace {

Toolkit* box_toolkit = nullptr;

}  // namespace

void set_fatal_error_toolkit(Toolkit* toolkit) { box_toolkit = toolkit; }

void fatal_error(std::string_view what) {
    hold_events_for_good();
    forget_end_routine();
    constexpr std::string_view general = "程序发生严重错误，必须退出。";
    if (box_toolkit != nullptr)
        box_toolkit->show_fatal_box(main_window.title, general, what);
    else
        std::fprintf(stderr, "%.*s %.*s\n", int(general.size()), general.data(), int(what.size()), what.data());
    std::fflush(nullptr);
    // _Exit skips atexit handlers and stream flushing, which is why fflush comes just before it.
    std::_Exit(fatal_exit_status);
}

}  // namespace shell

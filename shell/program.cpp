/*
 * Runs the program's life on one toolkit. It installs the box access and fatal-error toolkit,
 * builds the main window with events held and runs the loop. It then ends through the end routine.
 * loop_running and quit_code tie the loop's start and result to the destroy handler and the exit
 * status.
 */
#include "shell/program.h"

#include <cfenv>
#include <new>

#include "shell/end_routine.h"
#include "shell/event_dispatch.h"
#include "shell/fatal_error.h"
#include "shell/focus.h"
#include "shell/program_routines.h"

namespace shell {
namespace {

// Set only once the loop starts, so a window destroyed while it is being built posts no quit
// request.
bool loop_running = false;
int quit_code = 0;

}  // namespace

// boxes_ is declared before boxes_before_, so it already exists when its address is installed. The
// previous control texts are kept and put back by the destructor.
InstalledToolkit::InstalledToolkit(Toolkit& toolkit)
    : boxes_(toolkit), boxes_before_(calc::install_control_texts(&boxes_)) {
    set_fatal_error_toolkit(&toolkit);
}

InstalledToolkit::~InstalledToolkit() {
    calc::install_control_texts(boxes_before_);
    set_fatal_error_toolkit(nullptr);
}

int run_program(Toolkit& toolkit) {
    const InstalledToolkit installed(toolkit);
    try {
        program_start(toolkit);
    } catch (const std::bad_alloc&) {
        fatal_error("内存不足。");
    }
    // program_start's own return value is ignored; the exit status is the loop's quit code, which
    // stays 0 when no loop ran.
    return end_program(quit_code);
}

int program_start(Toolkit& toolkit) {
    toolkit.initialise();
    reset_floating_point();
    prepare_program();
    register_end_routine(on_program_end);
    load_main_window(toolkit);
    quit_code = run_message_loop(toolkit);
    return 0;
}

void reset_floating_point() {
    // The default environment: round to nearest, all exceptions masked (and on x87, 64-bit precision).
    std::fesetenv(FE_DFL_ENV);
    // Rounding and the exception flags are set again explicitly after loading the default
    // environment.
    std::fesetround(FE_TONEAREST);
    std::feclearexcept(FE_ALL_EXCEPT);
}

void load_main_window(Toolkit& toolkit) {
    // Messages already waiting are delivered before the hold, so only what window creation
    // produces is held until lower_event_hold.
    toolkit.deliver_waiting_messages();
    raise_event_hold();
    forget_remembered_focus();
    toolkit.create_main_window();
    toolkit.deliver_waiting_messages();
    lower_event_hold();

    // Existence is checked before each event because a handler may close the window, and after the
    // loop nothing is shown if it did.
    for (int event : {window_event::created, window_event::moved, window_event::resized})
        if (toolkit.main_window_exists()) dispatch_event(main_window, event);
    if (!toolkit.main_window_exists()) return;

    toolkit.show_main_window();
    // The activation reason leaves an edit box's selection as it is, unlike a move along the focus
    // cycle.
    if (const std::optional<Row> first = first_in_focus_cycle(toolkit))
        toolkit.set_focus(*first, FocusReason::activation);
}

int run_message_loop(Toolkit& toolkit) {
    if (!toolkit.main_window_exists()) return 0;
    loop_running = true;
    return toolkit.run_message_loop();
}

void on_main_window_destroyed(Toolkit& toolkit) {
    dispatch_event(main_window, window_event::destroyed);
    // Outside a running loop there is nothing to quit, so no request is posted.
    if (loop_running) toolkit.post_quit(0);
}

int loop_exit_code() { return quit_code; }

int end_program(int exit_code) {
    // Events are held first, so no handler runs during or after the end routine.
    hold_events_for_good();
    run_end_routine();
    return exit_code;
}

}  // namespace shell

#pragma once

// The program's life, the same under every toolkit:
//
//   run_program -> program_start -> (the toolkit's initialise, reset_floating_point) -> prepare_program
//               -> on_program_end registered -> load_main_window
//               -> run_message_loop (the handlers run inside it) -> end_program(the loop's quit code)
//
// The toolkit calls on_main_window_destroyed when the window has gone.

#include "calc/control_text.h"
#include "shell/box_access.h"
#include "shell/toolkit.h"

namespace shell {

// While it lives, the handlers reach the boxes of this toolkit's window and a fatal error shows this
// toolkit's message box. run_program makes one; a test that builds windows of its own makes its own.
class InstalledToolkit {
public:
    explicit InstalledToolkit(Toolkit& toolkit);
    ~InstalledToolkit();
    InstalledToolkit(const InstalledToolkit&) = delete;
    InstalledToolkit& operator=(const InstalledToolkit&) = delete;

private:
    BoxAccess boxes_;
    calc::ControlTexts* boxes_before_;
};

// The whole program on one toolkit; returns the process's exit status: the quit request's code, 0 once
// the main window has closed. Running out of memory is a fatal error.
int run_program(Toolkit& toolkit);

// Initialises the shell, resets the floating-point state, prepares, builds the window and runs the loop.
// Returns 0 once the loop has ended.
int program_start(Toolkit& toolkit);

// Rounding to nearest, every floating-point exception masked (on x87, 64-bit precision).
void reset_floating_point();

// Builds the main window from its form with events held, raises its created, moved and resized events,
// shows it and puts the focus on the first control of its focus cycle.
void load_main_window(Toolkit& toolkit);

// Delivers messages until the quit request; returns its code. A window closed while it was being built
// leaves nothing to run: 0 at once.
int run_message_loop(Toolkit& toolkit);

// The main window has been destroyed: raises its destroyed event and, while the loop runs, posts the
// quit request with code 0.
void on_main_window_destroyed(Toolkit& toolkit);

// The code of the quit request that ended the message loop.
int loop_exit_code();

// Holds events for good and calls the registered end-of-program routine once. Returns the exit code.
int end_program(int exit_code);

}  // namespace shell

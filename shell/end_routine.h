#pragma once

// The end-of-program routine: registered when the program starts, called exactly once at a normal end,
// never after a fatal error.

namespace shell {

using Routine = void (*)();

void register_end_routine(Routine routine);
void forget_end_routine();
// Calls the registered routine, if any, and forgets it.
void run_end_routine();

}  // namespace shell

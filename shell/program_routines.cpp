/*
 * Hooks at the program's start, end and window creation, all with empty bodies.
 */
#include "shell/program_routines.h"

namespace shell {

void prepare_program() {}

void on_program_end() {}

void on_main_window_created() {}

}  // namespace shell

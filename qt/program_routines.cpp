/*
 * Each routine has an empty body and does nothing on Qt.
 */
#include "qt/program_routines.h"

namespace qt_shell {

void prepare_program() {}

void on_program_end() {}

void on_main_window_created() {}

}  // namespace qt_shell

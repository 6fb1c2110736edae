#pragma once

// Fatal errors of the shell: events held for good, the end-of-program routine forgotten, a modal message
// box, and once the user has dismissed it the end of the process with status -1 (255 where statuses
// are bytes).

#include <string_view>

namespace shell {

class Toolkit;

inline constexpr int fatal_exit_status = -1;

// The toolkit that shows the box: set while the program runs. Without one the message goes to the
// standard error stream.
void set_fatal_error_toolkit(Toolkit* toolkit);

// `what` says what went wrong, in UTF-8. Never returns.
[[noreturn]] void fatal_error(std::string_view what);

}  // namespace shell

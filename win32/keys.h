#pragma once

// Key presses as the shell's key table names them.

#include <windows.h>

#include "shell/keys.h"

namespace win32_shell {

// WM_KEYDOWN, or WM_SYSKEYDOWN (a key pressed with Alt held, or F10).
bool is_key_press(const MSG& message);

shell::Key shell_key(WPARAM virtual_key);

// The modifiers held when the message being handled was posted.
shell::Modifiers held_modifiers();

}  // namespace win32_shell

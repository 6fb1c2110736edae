/*
 * Turns Win32 keyboard messages into the shell's key and modifier values; the toolkit uses them to
 * offer each key press to the shell before normal translation.
 */
#include "win32/keys.h"

namespace win32_shell {

bool is_key_press(const MSG& message) { return message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN; }

shell::Key shell_key(WPARAM virtual_key) {
    switch (virtual_key) {
        case VK_TAB: return shell::Key::tab;
        case VK_RETURN: return shell::Key::enter;  // the main Enter and the keypad's
        case VK_ESCAPE: return shell::Key::escape;
        case VK_PRIOR: return shell::Key::page_up;
        case VK_NEXT: return shell::Key::page_down;
        default: return shell::Key::other;
    }
}

shell::Modifiers held_modifiers() {
    // GetKeyState returns a SHORT whose high bit is set, making it negative, while the key is
    // down.
    const auto held = [](int key) { return GetKeyState(key) < 0; };
    return {.ctrl = held(VK_CONTROL), .alt = held(VK_MENU), .shift = held(VK_SHIFT)};
}

}  // namespace win32_shell

#pragma once

// The main window's key handling, ahead of the focused control. Tab, Enter and Esc count only while none
// of Ctrl, Alt and Shift is held:
//
//   Tab              the focus moves forward along the focus cycle
//   Shift+Tab        the focus moves backward (X delivers it as Backtab)
//   Enter            the focus moves forward like Tab: no control of the form takes Enter itself and no
//                    button is the default button, so Enter never presses a button
//   Esc              the window closes as its close box closes it
//   Ctrl+Tab,        the next page is shown, round the end, as a press on its tab shows it
//   Ctrl+PageDown
//   Ctrl+Shift+Tab,  the previous page
//   Ctrl+PageUp
//   any other key    goes on to the focused control
//
// The tab control never takes the focus, so the Ctrl keys are how the keyboard reaches the other page.

#include "shell/toolkit.h"

namespace shell {

enum class Key { tab, backtab, enter, escape, page_up, page_down, other };

struct Modifiers {
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
};

enum class KeyAction { none, focus_forward, focus_backward, enter, close_window, next_page, previous_page };

KeyAction key_action(Key key, Modifiers held);

// Carries out the key's action in the main window. Returns true when the key is used up, false when it
// goes on to the focused control.
bool on_key(Toolkit& toolkit, Key key, Modifiers held);

}  // namespace shell

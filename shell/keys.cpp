/*
 * key_action maps a key and the held modifiers to a KeyAction without touching any state, and
 * on_key carries that action out on the toolkit. Focus actions go through move_focus, and page
 * actions go through neighbour_page and select_page. The main_window settings enter_moves_focus
 * and escape_closes change only what Enter and Esc do.
 */
#include "shell/keys.h"

#include "shell/focus.h"
#include "shell/pages.h"

namespace shell {

KeyAction key_action(Key key, Modifiers held) {
    // At most one of these four flags is true, and a held Alt makes all four false, so any Alt
    // combination maps to none.
    const bool none = !held.ctrl && !held.alt && !held.shift;
    const bool shift_only = !held.ctrl && !held.alt && held.shift;
    const bool ctrl_only = held.ctrl && !held.alt && !held.shift;
    const bool ctrl_shift = held.ctrl && !held.alt && held.shift;
    switch (key) {
        case Key::tab:
            if (none) return KeyAction::focus_forward;
            if (shift_only) return KeyAction::focus_backward;
            if (ctrl_only) return KeyAction::next_page;
            if (ctrl_shift) return KeyAction::previous_page;
            return KeyAction::none;
        case Key::backtab:
            // Backtab counts only with Shift held, either alone or with Ctrl; a bare Backtab goes
            // on to the control.
            if (shift_only) return KeyAction::focus_backward;
            if (ctrl_shift) return KeyAction::previous_page;
            return KeyAction::none;
        case Key::enter: return none ? KeyAction::enter : KeyAction::none;
        case Key::escape: return none ? KeyAction::close_window : KeyAction::none;
        case Key::page_down: return ctrl_only ? KeyAction::next_page : KeyAction::none;
        case Key::page_up: return ctrl_only ? KeyAction::previous_page : KeyAction::none;
        case Key::other: return KeyAction::none;
    }
    // Reached only for a value outside the enumerators.
    return KeyAction::none;
}

bool on_key(Toolkit& toolkit, Key key, Modifiers held) {
    switch (key_action(key, held)) {
        case KeyAction::none: return false;
        case KeyAction::focus_forward: move_focus(toolkit, true); return true;
        case KeyAction::focus_backward: move_focus(toolkit, false); return true;
        case KeyAction::enter:
            // Enter is used up even when enter_moves_focus is off, so the focused control never
            // receives it.
            if (main_window.enter_moves_focus) move_focus(toolkit, true);
            return true;
        case KeyAction::close_window:
            // With escape_closes off, returning false passes Esc on to the focused control.
            if (!main_window.escape_closes) return false;
            toolkit.close_main_window();
            return true;
        // neighbour_page wraps, so from the last page +1 gives page 0.
        case KeyAction::next_page: toolkit.select_page(neighbour_page(toolkit.shown_page(), +1)); return true;
        case KeyAction::previous_page: toolkit.select_page(neighbour_page(toolkit.shown_page(), -1)); return true;
    }
    return false;
}

}  // namespace shell

#pragma once

// The keyboard focus of the main window.
//
// The focus cycle is made afresh at every move: the controls that are at this moment visible and enabled
// and that may take the focus, by ascending tab number; of two with the same tab number the one later in
// the form comes first. The tab control is never in it.
//
// When the window is deactivated, the focused control is remembered; when it is activated again, that
// control gets the focus back if it is still visible, or else the first control of the cycle does.

#include <optional>
#include <vector>

#include "shell/toolkit.h"

namespace shell {

std::vector<Row> focus_cycle(const Toolkit& toolkit);
std::optional<Row> first_in_focus_cycle(const Toolkit& toolkit);

// Moves the focus from the focused control to the next (forward) or previous control of the cycle,
// round the ends. A focus on the tab control, or on a control outside the cycle, moves to the cycle's
// first (forward) or last control; with the focus on no control of the window, nothing moves.
void move_focus(Toolkit& toolkit, bool forward);

// The control that gets the focus when a page is shown: of the page's enabled controls that are not
// labels, the one with the lowest tab number, the first in the form on a tie.
std::optional<Row> page_focus_control(const Toolkit& toolkit, int page);

// The toolkit reports each change of the main window's activation.
void on_activation_changed(Toolkit& toolkit, bool active);

// A new window remembers nothing of an earlier one.
void forget_remembered_focus();

}  // namespace shell

#pragma once

// Showing another page: the user presses the tab of a page that is not shown (or a key that does the
// same); the tab control clears its highlight and repaints, then calls on_page_selected, which shows the
// page's controls, hides the others' and puts the focus on the page's first control.

#include "shell/toolkit.h"

namespace shell {

// The page `step` pages after `page`, round the ends.
int neighbour_page(int page, int step);

void on_page_selected(Toolkit& toolkit, int page);

}  // namespace shell

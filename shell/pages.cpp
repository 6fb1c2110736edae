/*
 * neighbour_page steps a page index round the ends, and on_page_selected shows a page's controls,
 * then focuses its first focus control.
 */
#include "shell/pages.h"

#include "shell/focus.h"

namespace shell {

// The second modulo undoes C++'s sign-keeping %: with page_count 2, page 0 and step -1 give (-1 +
// 2) % 2 = 1.
int neighbour_page(int page, int step) { return ((page + step) % page_count + page_count) % page_count; }

void on_page_selected(Toolkit& toolkit, int page) {
    toolkit.show_page_controls(page);
    // A page without a focus control leaves the focus where it was.
    if (const std::optional<Row> first = page_focus_control(toolkit, page))
        toolkit.set_focus(*first, FocusReason::other);
}

}  // namespace shell

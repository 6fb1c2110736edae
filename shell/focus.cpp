/*
 * Builds the focus cycle afresh from the form table and the toolkit's current visibility and
 * enabled state, and moves the focus along it. Moves and activations read the toolkit's focus,
 * pick a target row and call set_focus only when the target differs from the current focus.
 * remembered_focus is the only state: it is set on deactivation, taken on the next activation and
 * cleared by forget_remembered_focus.
 */
#include "shell/focus.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace shell {
namespace {

std::optional<Row> remembered_focus;

struct Candidate {
    Row row;
    int tab_number;
};

}  // namespace

std::vector<Row> focus_cycle(const Toolkit& toolkit) {
    std::vector<Candidate> candidates;
    // Walks the rows from last to first; the unsigned row-- > 0 test stops after row 0 without
    // wrapping.
    for (Row row = controls.size(); row-- > 0;)
        if (controls[row].takes_focus && toolkit.is_visible(row) && toolkit.is_enabled(row))
            candidates.push_back({row, controls[row].tab_number});
    // Collected from the end of the form, so a stable sort puts the later of equal tab numbers first.
    std::ranges::stable_sort(candidates, {}, &Candidate::tab_number);
    std::vector<Row> cycle;
    cycle.reserve(candidates.size());
    for (const Candidate& c : candidates) cycle.push_back(c.row);
    return cycle;
}

std::optional<Row> first_in_focus_cycle(const Toolkit& toolkit) {
    const std::vector<Row> cycle = focus_cycle(toolkit);
    if (cycle.empty()) return std::nullopt;
    return cycle.front();
}

void move_focus(Toolkit& toolkit, bool forward) {
    const Focus focused = toolkit.focus();
    if (focused.on != Focus::On::control && focused.on != Focus::On::tab_control) return;
    const std::vector<Row> cycle = focus_cycle(toolkit);
    if (cycle.empty()) return;
    const auto at = focused.on == Focus::On::control ? std::ranges::find(cycle, focused.row) : cycle.end();
    Row target = 0;
    // Example: with the cycle {4, 7, 9}, moving forward from 9 wraps to 4, and moving backward
    // from 4 wraps to 9.
    if (at == cycle.end())
        target = forward ? cycle.front() : cycle.back();
    else if (forward)
        target = std::next(at) == cycle.end() ? cycle.front() : *std::next(at);
    else
        target = at == cycle.begin() ? cycle.back() : *std::prev(at);
    if (focused != Focus::on_control(target))
        toolkit.set_focus(target, forward ? FocusReason::forward : FocusReason::backward);
}

std::optional<Row> page_focus_control(const Toolkit& toolkit, int page) {
    std::optional<Row> best;
    for (Row row = 0; row < controls.size(); ++row) {
        const Control& control = controls[row];
        if (control.page != page || control.kind == Kind::label || !toolkit.is_enabled(row)) continue;
        // Strict less-than keeps the earlier row when tab numbers are equal.
        if (!best || control.tab_number < controls[*best].tab_number) best = row;
    }
    return best;
}

void on_activation_changed(Toolkit& toolkit, bool active) {
    const Focus focused = toolkit.focus();
    if (!active) {
        if (focused.on == Focus::On::control) remembered_focus = focused.row;
        return;
    }
    std::optional<Row> target = std::exchange(remembered_focus, std::nullopt);
    // With nothing remembered, or with the remembered control hidden, the first control of the
    // cycle is used; if the cycle is empty, nothing gets the focus.
    if (!target || !toolkit.is_visible(*target)) target = first_in_focus_cycle(toolkit);
    if (target && focused != Focus::on_control(*target)) toolkit.set_focus(*target, FocusReason::activation);
}

void forget_remembered_focus() { remembered_focus.reset(); }

}  // namespace shell

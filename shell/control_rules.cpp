/*
 * Derives a control's accessible name and description from the form's table by looking up the
 * named label beside it or its heading, and trims trailing spaces.
 */
#include "shell/control_rules.h"

namespace shell {
namespace {

std::string_view text_of_label(std::string_view name) {
    const std::optional<Row> row = find_control(name);
    // A name that is not found in the form gives an empty view rather than an error.
    return row ? without_trailing_spaces(controls[*row].text) : std::string_view();
}

}  // namespace

std::string_view without_trailing_spaces(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

std::string_view accessible_name(const Control& control) {
    if (control.kind == Kind::edit_box) return text_of_label(control.label_beside);
    return without_trailing_spaces(control.text);
}

std::string_view accessible_description(const Control& control) {
    return control.kind == Kind::label ? std::string_view() : text_of_label(control.heading);
}

}  // namespace shell

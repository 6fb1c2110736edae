#pragma once

// Rules of the controls that every toolkit applies alike.

#include <string_view>

#include "shell/form.h"

namespace shell {

// A single-line edit box is never lower than one line of its font plus its sunken edge, top and
// bottom; it is never made lower than the form says.
constexpr int edit_box_height(int form_height, int font_line_height, int edge_thickness) {
    return form_height < font_line_height + 2 * edge_thickness ? font_line_height + 2 * edge_thickness : form_height;
}

// One line of text `line_height` high, vertically centred in `box` (rounding toward the top): the top
// of its line box. Labels and tab captions place their text so.
constexpr int centred_line_top(const Rect& box, int line_height) { return box.top + (box.height - line_height) / 2; }

// What a screen reader calls a control: a label or a button by its text, an edit box by the text of the
// label beside it, each without trailing spaces. The description of an edit box or a button is the
// heading of its calculator, which tells apart two boxes with the same label and the three 计算等于
// and 清空数值 buttons; labels have none.
std::string_view accessible_name(const Control& control);
std::string_view accessible_description(const Control& control);

// Text without its trailing spaces.
std::string_view without_trailing_spaces(std::string_view text);

}  // namespace shell

#pragma once

// The form of the main window: its settings, the tab control's settings and every control of the two
// pages, in stacking order (a control covers every later control of the list that it overlaps). Both
// toolkits build the window from this table and nothing else; names and texts are UTF-8.
//
// A control is its row in the table: the shell and the toolkits address it by that index.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "shell/fonts.h"
#include "shell/geometry.h"

namespace shell {

using Row = std::size_t;
using Handler = void (*)();

enum class Kind { label, edit_box, button };

struct Control {
    Kind kind;
    std::string_view name;  // unique in the form
    int page;               // 0: first page, 1: second page
    Rect rect;              // from the tab control's top-left corner
    std::string_view text;
    FontSpec font;
    std::optional<Rgb> text_colour;  // none: the platform's button text colour
    bool takes_focus;                // part of the focus cycle
    int tab_number;                  // 0 for controls that do not take the focus
    Handler on_click;                // buttons only; nullptr for none
    // Edit boxes: the label beside the box, which says what it holds; edit boxes and buttons: the heading
    // of the calculator they belong to (names of labels).
    std::string_view label_beside = {};
    std::string_view heading = {};
};

struct Window {
    std::string_view title;
    Size outer_size;           // title bar and frame included
    Point stored_position;     // not used: the window is centred on the screen
    Size minimum_client_size;  // the tab control's right and bottom edges plus a 7-pixel margin
    bool enter_moves_focus;
    bool escape_closes;
    bool f1_opens_help;
    Handler on_created;
};

struct TabControlSettings {
    Point place;  // in the window's client area
    Size size;
    std::array<std::string_view, 2> captions;
    FontSpec caption_font;
    int first_page;
};

inline constexpr Rgb black{0, 0, 0};
inline constexpr Rgb red{255, 0, 0};
inline constexpr Rgb white{255, 255, 255};

// Edit boxes: white with the form's text colour.
inline constexpr Rgb edit_box_background = white;

// Event numbers within each kind of owner.
namespace window_event {
inline constexpr int created = 0;
inline constexpr int moved = 1;
inline constexpr int resized = 2;
inline constexpr int close_query = 3;
inline constexpr int destroyed = 4;
}  // namespace window_event
namespace button_event {
inline constexpr int click = 0;
}
namespace edit_box_event {
inline constexpr int content_changed = 0;
}

extern const Window main_window;
extern const TabControlSettings tab_control;
extern const std::array<Control, 49> controls;

inline constexpr int page_count = 2;

// The handler bound to an event of an owner, nullptr when none is.
Handler bound_handler(const Window& owner, int event_number);
Handler bound_handler(const Control& owner, int event_number);

// The row of the control with this name, none for an unknown name.
std::optional<Row> find_control(std::string_view name);

}  // namespace shell

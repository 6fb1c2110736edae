#pragma once

// The tab control that the program paints itself: its colours, the layout of its tabs, the tabs' states
// and the picture of one repaint as a list of steps. Everything here is whole pixels; only the captions'
// text goes through a toolkit's font rasteriser.

#include <span>
#include <vector>

#include "shell/geometry.h"

namespace shell {

namespace tab_look {

// Colours of one tab in one state.
struct TabColours {
    Rgb fill;
    Rgb caption;
    friend constexpr bool operator==(const TabColours&, const TabColours&) = default;
};

inline constexpr TabColours normal_tab{{255, 255, 255}, {0, 0, 0}};
inline constexpr TabColours hovered_tab{{255, 255, 215}, {255, 0, 0}};  // wins over selected
inline constexpr TabColours selected_tab{{236, 236, 236}, {0, 0, 255}};
inline constexpr Rgb disabled_caption{128, 128, 128};

inline constexpr Rgb background{255, 255, 238};  // the whole control, around and behind the tabs
inline constexpr Rgb page_fill{236, 236, 236};   // inside the page area's frame
inline constexpr Rgb line{192, 96, 0};           // tab outlines and the page area's frame

inline constexpr int first_tab_x = 1;
inline constexpr int first_row_y = 2;
inline constexpr int min_row_height = 20;
inline constexpr int caption_padding = 11;
inline constexpr int min_tab_width = 50;
inline constexpr int strip_right_margin = 3;

// Caption box inside a tab: the tab's rectangle with these insets; the caption is one line, left
// aligned and vertically centred in that box, cut off at its edges.
inline constexpr int caption_inset_left = 6;
inline constexpr int caption_inset_top = 2;
inline constexpr int caption_inset_right = 4;

// Cut top corners: the outline's top row runs from column corner_cut to column w - corner_cut, and the
// pixels (corner_cut, 1) and (w - corner_cut, 1) close the corners diagonally.
inline constexpr int corner_cut = 2;

}  // namespace tab_look

// What a tab shows, by its state: under the mouse wins over selected.
tab_look::TabColours tab_colours(bool selected, bool hovered);

// max(min_row_height, the caption font's character height: ascent + descent).
int tab_row_height(int font_height);

// Where the tabs of a control W pixels wide go, for captions c_0 .. c_{n-1} pixels wide and rows h
// pixels high:
//
//   w_i  = max(min_tab_width, min(c_i + caption_padding, W - strip_right_margin))
//   x_0  = first_tab_x,  r_0 = 0
//   x_i  = x_{i-1} + w_{i-1},  r_i = r_{i-1}          when x_{i-1} + w_{i-1} + w_i - 1 <= W - strip_right_margin
//   x_i  = first_tab_x,        r_i = r_{i-1} + 1      otherwise (the tab's last column would pass the limit)
//   tab_i = Rect(x_i, first_row_y + r_i * h, w_i, h)
//   page_top = first_row_y + rows * h,  rows = r_{n-1} + 1  (1 when there are no tabs)
//
// So the first tab of a row never wraps, tabs of one row touch, and a tab of the largest width fits a
// row by itself exactly. The page area runs from page_top to the control's bottom over its full width.
struct TabLayout {
    std::vector<Rect> tabs;  // one per caption, in page order
    int rows = 1;
    int page_top = 0;
};

TabLayout layout_tabs(std::span<const int> caption_widths, int control_width, int row_height);

// The tab that holds the point, -1 for none.
int tab_at(const TabLayout& layout, Point point);

// The caption box of a tab: its rectangle less the caption insets.
Rect caption_box(const Rect& tab);

// One step of painting the control: fill a rectangle with a colour, or draw the caption of tab `tab` in
// a colour, on one line, starting at the box's left edge, its line box vertically centred in the box
// (centred_line_top), cut off at the box.
struct PaintStep {
    enum class Kind { fill, caption };
    Kind kind;
    Rect rect;
    Rgb colour;
    int tab = -1;
    friend constexpr bool operator==(const PaintStep&, const PaintStep&) = default;
};

// Everything one repaint of a control of `size` draws, in order: the background, each tab but the
// selected one in page order, then the selected one (each filled, outlined with cut corners, then its
// caption), then the framed page area, opening under the selected tab. `selected` and `hovered` are tab
// indexes, -1 (or any index out of range) for none. A tab whose entry in `enabled` is false shows a grey
// caption; missing entries count as enabled. Meant to be drawn off-screen and copied in one step.
std::vector<PaintStep> tab_control_picture(Size size, const TabLayout& layout, int selected, int hovered,
                                           const std::vector<bool>& enabled = {});

// The states of the tabs: which page is selected, which tab is under the mouse. Each call returns true
// when the picture changes.
class TabStates {
public:
    explicit TabStates(int count, int selected = 0);

    int count() const { return static_cast<int>(enabled_.size()); }
    int selected() const { return selected_; }
    int hovered() const { return hovered_; }
    const std::vector<bool>& enabled() const { return enabled_; }
    bool is_enabled(int tab) const;

    // A disabled tab shows a grey caption, is never under the mouse and cannot be selected.
    bool set_enabled(int tab, bool enabled);
    // The pointer is over tab `tab` (-1: over no tab, or off the control).
    bool pointer_over(int tab);
    // Selects the page of `tab` as a press of the left button on it does, unless it is the page shown or
    // its tab is disabled; the tab under the mouse is then cleared until the pointer moves again.
    bool select(int tab);

private:
    std::vector<bool> enabled_;
    int selected_;
    int hovered_ = -1;
};

}  // namespace shell

/*
 * layout_tabs places the tabs in rows and tab_at hit-tests that layout. tab_control_picture turns
 * a layout and the selected, hovered and enabled states into an ordered list of paint steps,
 * recorded through a private Picture. TabStates keeps those states and reports when one changes,
 * which tells the caller a new picture is needed. Later steps paint over earlier ones, so the
 * drawing order inside each routine decides what shows.
 */
#include "shell/tab_strip.h"

#include <algorithm>

namespace shell {

namespace look = tab_look;

look::TabColours tab_colours(bool selected, bool hovered) {
    // Hover is tested first, so a hovered selected tab shows the hovered colours.
    if (hovered) return look::hovered_tab;
    return selected ? look::selected_tab : look::normal_tab;
}

int tab_row_height(int font_height) { return std::max(look::min_row_height, font_height); }

TabLayout layout_tabs(std::span<const int> caption_widths, int control_width, int row_height) {
    const int limit = control_width - look::strip_right_margin;  // last column a tab may reach
    TabLayout layout;
    int x = look::first_tab_x;
    int row = 0;
    for (const int caption_width : caption_widths) {
        // max is outermost, so min_tab_width wins even over the limit: control width 40 gives
        // limit 37, and a 100-pixel caption gives min(111, 37) = 37, then 50.
        const int w = std::max(look::min_tab_width, std::min(caption_width + look::caption_padding, limit));
        // Example, control width 200 (limit 197): widths 111 and 90 put the first tab at x 1. The
        // second would end at 112 + 90 - 1 = 201, so it starts row 1 at x 1.
        if (x != look::first_tab_x && x + w - 1 > limit) {
            x = look::first_tab_x;
            ++row;
        }
        layout.tabs.push_back({x, look::first_row_y + row * row_height, w, row_height});
        x += w;
    }
    // row stays 0 with no captions, so an empty layout still has one row.
    layout.rows = row + 1;
    layout.page_top = look::first_row_y + layout.rows * row_height;
    return layout;
}

int tab_at(const TabLayout& layout, Point point) {
    for (std::size_t i = 0; i < layout.tabs.size(); ++i)
        if (layout.tabs[i].contains(point)) return static_cast<int>(i);
    return -1;
}

Rect caption_box(const Rect& tab) {
    return {tab.left + look::caption_inset_left, tab.top + look::caption_inset_top,
            tab.width - look::caption_inset_left - look::caption_inset_right, tab.height - look::caption_inset_top};
}

namespace {

// Records paint steps in call order; tab_control_picture calls take once, at the end.
class Picture {
public:
    void fill(int x, int y, int w, int h, Rgb colour) {
        steps_.push_back({PaintStep::Kind::fill, {x, y, w, h}, colour});
    }
    void pixel(int x, int y, Rgb colour) { fill(x, y, 1, 1, colour); }
    void caption(int tab, const Rect& box, Rgb colour) {
        steps_.push_back({PaintStep::Kind::caption, box, colour, tab});
    }
    std::vector<PaintStep> take() { return std::move(steps_); }

private:
    std::vector<PaintStep> steps_;
};

// A tab of width w and height h, in its own columns 0..w-1 and rows 0..h-1: filled, outlined on top
// (columns 2..w-2), left (column 1) and right (column w-1) from row 1 down, the two corner pixels
// (2,1) and (w-2,1) set, and column 0 and the pixels (1,0) and (w-1,0) in the background colour.
void draw_tab(Picture& picture, int index, const Rect& tab, Rgb fill, Rgb caption) {
    // Example with w = 50 and corner_cut 2: the top line covers columns 2..48, and the corner
    // pixels sit at (2,1) and (48,1). Column 0 is painted background last, so it separates this
    // tab from the neighbour it touches in its row.
    const int x = tab.left, y = tab.top, w = tab.width, h = tab.height;
    const int cut = look::corner_cut;
    picture.fill(x, y, w, h, fill);
    picture.fill(x + cut, y, w - 2 * cut + 1, 1, look::line);
    picture.fill(x + 1, y + 1, 1, h - 1, look::line);
    picture.fill(x + w - 1, y + 1, 1, h - 1, look::line);
    picture.pixel(x + cut, y + 1, look::line);
    picture.pixel(x + w - cut, y + 1, look::line);
    picture.fill(x, y, 1, h, look::background);
    picture.pixel(x + 1, y, look::background);
    picture.pixel(x + w - 1, y, look::background);
    picture.caption(index, caption_box(tab), caption);
}

// The page area: its inside filled, a one-pixel frame, and the frame's top line under the selected tab
// (over that tab's top-line columns) in the selected tab's fill, so that the tab opens into it.
void draw_page_area(Picture& picture, const Rect& area, const Rect* selected_tab, Rgb opening) {
    // An area with no height (page_top at or below the control's bottom) draws nothing.
    if (area.empty()) return;
    picture.fill(area.left + 1, area.top + 1, area.width - 2, area.height - 2, look::page_fill);
    picture.fill(area.left, area.top, area.width, 1, look::line);
    picture.fill(area.left, area.bottom(), area.width, 1, look::line);
    picture.fill(area.left, area.top, 1, area.height, look::line);
    picture.fill(area.right(), area.top, 1, area.height, look::line);
    if (selected_tab != nullptr) {
        const int cut = look::corner_cut;
        // Repaints the frame's top line over exactly the selected tab's top-line columns, so the
        // tab and page area join.
        picture.fill(selected_tab->left + cut, area.top, selected_tab->width - 2 * cut + 1, 1, opening);
    }
}

}  // namespace

std::vector<PaintStep> tab_control_picture(Size size, const TabLayout& layout, int selected, int hovered,
                                           const std::vector<bool>& enabled) {
    Picture picture;
    const int count = static_cast<int>(layout.tabs.size());
    // An out-of-range selected index, such as -1, means no tab is selected and no opening is
    // drawn.
    const bool has_selected = selected >= 0 && selected < count;
    picture.fill(0, 0, size.width, size.height, look::background);

    const auto draw = [&](int i) {
        const look::TabColours colours = tab_colours(i == selected, i == hovered);
        // Indexes past the end of enabled count as enabled, so the default empty vector enables
        // every tab.
        const bool is_enabled = i >= static_cast<int>(enabled.size()) || enabled[i];
        draw_tab(picture, i, layout.tabs[i], colours.fill, is_enabled ? colours.caption : look::disabled_caption);
    };
    // The selected tab is drawn last so that it overlaps its neighbours.
    for (int i = 0; i < count; ++i)
        if (i != selected) draw(i);
    if (has_selected) draw(selected);

    const Rect page_area{0, layout.page_top, size.width, size.height - layout.page_top};
    // The opening matches the selected tab's fill, hovered or not; Rgb{} is passed only when no
    // tab is selected and is then unused.
    const Rgb opening = has_selected ? tab_colours(true, selected == hovered).fill : Rgb{};
    draw_page_area(picture, page_area, has_selected ? &layout.tabs[selected] : nullptr, opening);
    return picture.take();
}

// Every tab starts enabled and none hovered; selected is stored as given.
TabStates::TabStates(int count, int selected) : enabled_(static_cast<std::size_t>(count), true), selected_(selected) {}

bool TabStates::is_enabled(int tab) const { return tab >= 0 && tab < count() && enabled_[tab]; }

bool TabStates::set_enabled(int tab, bool enabled) {
    // Returns false for an index out of range or an unchanged state, so no repaint is asked for.
    if (tab < 0 || tab >= count() || enabled_[tab] == enabled) return false;
    enabled_[tab] = enabled;
    // A tab being disabled loses the hover, since a disabled tab is never under the mouse.
    if (!enabled && hovered_ == tab) hovered_ = -1;
    return true;
}

bool TabStates::pointer_over(int tab) {
    // A disabled or out-of-range tab counts as no tab under the mouse.
    const int hovered = is_enabled(tab) ? tab : -1;
    if (hovered == hovered_) return false;
    hovered_ = hovered;
    return true;
}

bool TabStates::select(int tab) {
    if (!is_enabled(tab) || tab == selected_) return false;
    selected_ = tab;
    // The hover is cleared until the next pointer_over call.
    hovered_ = -1;
    return true;
}

}  // namespace shell

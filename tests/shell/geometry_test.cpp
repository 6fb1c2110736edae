// Window placement, the edit-box height rule and the tab strip's layout: pure arithmetic on pixels.

#include <vector>

#include <gtest/gtest.h>

#include "shell/control_rules.h"
#include "shell/placement.h"
#include "shell/tab_strip.h"

namespace {

using shell::Rect;

// The outer size is the form's; the platform's frame is 1 pixel at the sides and bottom and
// `frame_top` on top (-1: no frame at all).
struct PlacementCase {
    const char* name;
    Rect screen;
    int frame_top;
    shell::Point corner;
    shell::Size client;
};

const PlacementCase placement_cases[] = {
    {"1024x768", {0, 0, 1024, 768}, 20, {237, 207}, {547, 333}},
    {"1920x1080", {0, 0, 1920, 1080}, 20, {685, 363}, {547, 333}},
    {"smaller than the window", {0, 0, 500, 300}, 20, {-24, -27}, {547, 333}},
    {"odd difference rounds toward zero", {0, 0, 500, 301}, 20, {-24, -26}, {547, 333}},
    {"second screen", {1024, 0, 1024, 768}, 20, {1261, 207}, {547, 333}},
    {"tall title bar grows the window", {0, 0, 1024, 768}, 40, {237, 200}, {547, 327}},
    {"no frame", {0, 0, 1024, 768}, -1, {237, 207}, {549, 354}},
};

TEST(WindowPlacement, CentredByTheOuterSizeOnThePrimaryScreen) {
    for (const PlacementCase& c : placement_cases) {
        const shell::FrameExtents frame =
            c.frame_top < 0 ? shell::FrameExtents{} : shell::FrameExtents{1, 1, c.frame_top, 1};
        const shell::WindowPlacement placed = shell::place_window({549, 354}, {543, 327}, frame, c.screen);
        EXPECT_EQ(placed.frame_position, c.corner) << c.name;
        EXPECT_EQ(placed.client_size, c.client) << c.name;
    }
}

TEST(EditBoxHeight, RaisedToOneLinePlusTheEdgesNeverLowered) {
    EXPECT_EQ(shell::edit_box_height(30, 26, 2), 30);  // a 26-pixel line fits a box 30 high
    EXPECT_EQ(shell::edit_box_height(30, 27, 2), 31);
    EXPECT_EQ(shell::edit_box_height(30, 12, 2), 30);
    EXPECT_EQ(shell::edit_box_height(13, 14, 1), 16);
}

TEST(CentredLine, TopOfALineBoxCentredInABox) {
    EXPECT_EQ(shell::centred_line_top({0, 4, 10, 18}, 12), 7);
    EXPECT_EQ(shell::centred_line_top({0, 4, 10, 18}, 13), 6);  // the odd pixel goes below
    EXPECT_EQ(shell::centred_line_top({0, 4, 10, 12}, 12), 4);
}

TEST(TabLayout, TheFormsCaptionsFitOneRow) {
    // Each caption is 246 pixels wide in the 12-pixel Song face: 31 spaces of 6 and 5 characters of 12.
    const shell::TabLayout layout = shell::layout_tabs(std::vector{246, 246}, 527, 20);
    EXPECT_EQ(layout.tabs, (std::vector<Rect>{{1, 2, 257, 20}, {258, 2, 257, 20}}));
    EXPECT_EQ(layout.tabs[1].right(), 514);
    EXPECT_EQ(layout.rows, 1);
    EXPECT_EQ(layout.page_top, 22);
}

struct LayoutCase {
    const char* name;
    std::vector<int> caption_widths;
    int control_width;
    std::vector<Rect> tabs;
    int page_top;
};

const LayoutCase layout_cases[] = {
    {"last column on the limit stays in the row", {0, 0}, 103, {{1, 2, 50, 20}, {51, 2, 50, 20}}, 22},
    {"last column one past the limit wraps", {0, 0}, 102, {{1, 2, 50, 20}, {1, 22, 50, 20}}, 42},
    {"width clamps up to 50 until the caption passes 39", {39, 40}, 527, {{1, 2, 50, 20}, {51, 2, 51, 20}}, 22},
    {"width clamps down to the control width minus 3, the next tab wraps",
     {1000, 0},
     527,
     {{1, 2, 524, 20}, {1, 22, 50, 20}},
     42},
    {"a widest tab after another starts its own row", {0, 1000}, 527, {{1, 2, 50, 20}, {1, 22, 524, 20}}, 42},
    {"a wrapped row fills up like the first",
     {200, 200, 200, 200},
     527,
     {{1, 2, 211, 20}, {212, 2, 211, 20}, {1, 22, 211, 20}, {212, 22, 211, 20}},
     42},
    {"three rows", {300, 300, 300}, 527, {{1, 2, 311, 20}, {1, 22, 311, 20}, {1, 42, 311, 20}}, 62},
    {"no tabs keep one empty row", {}, 527, {}, 22},
};

TEST(TabLayout, RowsWrapAndWidthsClamp) {
    for (const LayoutCase& c : layout_cases) {
        const shell::TabLayout layout = shell::layout_tabs(c.caption_widths, c.control_width, 20);
        EXPECT_EQ(layout.tabs, c.tabs) << c.name;
        EXPECT_EQ(layout.page_top, c.page_top) << c.name;
    }
}

TEST(TabLayout, RowsAreAsHighAsATallerCaptionFont) {
    EXPECT_EQ(shell::tab_row_height(12), 20);
    EXPECT_EQ(shell::tab_row_height(34), 34);
    const shell::TabLayout layout = shell::layout_tabs(std::vector{96}, 527, shell::tab_row_height(34));
    EXPECT_EQ(layout.tabs, (std::vector<Rect>{{1, 2, 107, 34}}));
    EXPECT_EQ(layout.page_top, 36);
}

TEST(TabLayout, TabAtAPointAndCaptionBoxes) {
    const shell::TabLayout layout = shell::layout_tabs(std::vector{246, 246}, 527, 20);
    EXPECT_EQ(shell::tab_at(layout, {1, 2}), 0);
    EXPECT_EQ(shell::tab_at(layout, {257, 21}), 0);
    EXPECT_EQ(shell::tab_at(layout, {258, 2}), 1);
    EXPECT_EQ(shell::tab_at(layout, {0, 10}), -1);
    EXPECT_EQ(shell::tab_at(layout, {515, 10}), -1);
    EXPECT_EQ(shell::tab_at(layout, {100, 22}), -1);  // the page area
    EXPECT_EQ(shell::caption_box(layout.tabs[1]), (Rect{264, 4, 247, 18}));
}

}  // namespace

// The tab control's picture and its tabs' states. The picture's fills are applied to a plain pixel
// buffer here, so the tests read pixels as a user sees them; captions are checked as boxes and colours.

#include <vector>

#include <gtest/gtest.h>

#include "shell/tab_strip.h"

namespace {

using shell::Rect;
using shell::Rgb;
namespace look = shell::tab_look;

constexpr shell::Size form_size{527, 313};
const shell::TabLayout form_layout = shell::layout_tabs(std::vector{246, 246}, form_size.width, 20);

struct Pixels {
    std::vector<Rgb> rgb;
    std::vector<shell::PaintStep> captions;

    Rgb at(int x, int y) const { return rgb[std::size_t(y) * form_size.width + x]; }
};

Pixels paint(int selected, int hovered, const std::vector<bool>& enabled = {}) {
    Pixels pixels{std::vector<Rgb>(std::size_t(form_size.width) * form_size.height, Rgb{1, 2, 3}), {}};
    for (const shell::PaintStep& step :
         shell::tab_control_picture(form_size, form_layout, selected, hovered, enabled)) {
        if (step.kind == shell::PaintStep::Kind::caption) {
            pixels.captions.push_back(step);
            continue;
        }
        for (int y = step.rect.top; y <= step.rect.bottom(); ++y)
            for (int x = step.rect.left; x <= step.rect.right(); ++x)
                pixels.rgb.at(std::size_t(y) * form_size.width + x) = step.colour;
    }
    return pixels;
}

TEST(TabPicture, EveryPixelIsPainted) {
    const Pixels pixels = paint(0, -1);
    for (const Rgb& rgb : pixels.rgb) ASSERT_NE(rgb, (Rgb{1, 2, 3}));
}

// The first tab spans columns 1..257, the second 258..514, rows 2..21; the page area starts at row 22.
TEST(TabPicture, OutlinesWithCutCornersOnTheBackground) {
    const Pixels pixels = paint(0, -1);
    for (const auto& [x, y] : {std::pair{0, 0}, {526, 10}, {515, 5}, {1, 5}, {2, 2}, {257, 2}, {258, 10}, {259, 2}})
        EXPECT_EQ(pixels.at(x, y), look::background) << x << "," << y;
    for (const auto& [x, y] : {std::pair{3, 2}, {256, 2}, {3, 3}, {256, 3}, {2, 10}, {257, 21}, {260, 2}, {514, 21}})
        EXPECT_EQ(pixels.at(x, y), look::line) << x << "," << y;
    EXPECT_EQ(pixels.at(100, 10), look::selected_tab.fill);
    EXPECT_EQ(pixels.at(400, 10), look::normal_tab.fill);
}

TEST(TabPicture, TheSelectedTabOpensIntoTheFramedPageArea) {
    for (const int selected : {0, 1}) {
        const Pixels pixels = paint(selected, -1);
        const Rect& tab = form_layout.tabs[selected];
        const Rect& other = form_layout.tabs[1 - selected];
        EXPECT_EQ(pixels.at(tab.left + 2, 22), look::selected_tab.fill);
        EXPECT_EQ(pixels.at(tab.right() - 1, 22), look::selected_tab.fill);
        EXPECT_EQ(pixels.at(tab.left + 1, 22), look::line);
        EXPECT_EQ(pixels.at(tab.right(), 22), look::line);
        EXPECT_EQ(pixels.at(other.left + 10, 22), look::line);  // the frame runs along the other tab
        EXPECT_EQ(pixels.at(0, 100), look::line);
        EXPECT_EQ(pixels.at(526, 100), look::line);
        EXPECT_EQ(pixels.at(100, 312), look::line);
        EXPECT_EQ(pixels.at(1, 23), look::page_fill);
        EXPECT_EQ(pixels.at(525, 311), look::page_fill);
    }
}

TEST(TabPicture, UnderTheMouseWinsOverSelected) {
    const struct {
        int selected, hovered;
        Rgb first_fill, second_fill, opening;
    } cases[] = {
        {0, -1, look::selected_tab.fill, look::normal_tab.fill, look::selected_tab.fill},
        {0, 1, look::selected_tab.fill, look::hovered_tab.fill, look::selected_tab.fill},
        {0, 0, look::hovered_tab.fill, look::normal_tab.fill, look::hovered_tab.fill},
        {1, 0, look::hovered_tab.fill, look::selected_tab.fill, look::selected_tab.fill},
    };
    for (const auto& c : cases) {
        const Pixels pixels = paint(c.selected, c.hovered);
        EXPECT_EQ(pixels.at(100, 10), c.first_fill);
        EXPECT_EQ(pixels.at(400, 10), c.second_fill);
        EXPECT_EQ(pixels.at(form_layout.tabs[c.selected].left + 100, 22), c.opening);
        ASSERT_EQ(pixels.captions.size(), 2u);
        for (const shell::PaintStep& caption : pixels.captions) {
            const Rgb expected = shell::tab_colours(caption.tab == c.selected, caption.tab == c.hovered).caption;
            EXPECT_EQ(caption.colour, expected) << caption.tab;
            EXPECT_EQ(caption.rect, shell::caption_box(form_layout.tabs[caption.tab]));
        }
        EXPECT_EQ(pixels.captions.back().tab, c.selected) << "the selected tab is drawn last";
    }
}

TEST(TabPicture, ADisabledTabHasAGreyCaption) {
    const Pixels pixels = paint(0, -1, {true, false});
    EXPECT_EQ(pixels.captions.at(0).tab, 1);
    EXPECT_EQ(pixels.captions.at(0).colour, look::disabled_caption);
    EXPECT_EQ(pixels.captions.at(1).colour, look::selected_tab.caption);
}

TEST(TabStates, TheHighlightFollowsThePointerAndAPressClearsIt) {
    shell::TabStates tabs(2);
    EXPECT_EQ(tabs.selected(), 0);
    EXPECT_EQ(tabs.hovered(), -1);
    EXPECT_TRUE(tabs.pointer_over(1));
    EXPECT_FALSE(tabs.pointer_over(1)) << "no change, no repaint";
    EXPECT_EQ(tabs.hovered(), 1);
    EXPECT_TRUE(tabs.select(1));
    EXPECT_EQ(tabs.selected(), 1);
    EXPECT_EQ(tabs.hovered(), -1) << "cleared until the pointer moves again";
    EXPECT_TRUE(tabs.pointer_over(1));
    EXPECT_FALSE(tabs.select(1)) << "the shown page's tab changes nothing";
    EXPECT_EQ(tabs.hovered(), 1);
    EXPECT_TRUE(tabs.pointer_over(-1));
    EXPECT_EQ(tabs.hovered(), -1);
    EXPECT_FALSE(tabs.select(-1));
    EXPECT_FALSE(tabs.select(2));
    EXPECT_EQ(tabs.selected(), 1);
}

TEST(TabStates, ADisabledTabIsNeverHighlightedNorSelected) {
    shell::TabStates tabs(2);
    EXPECT_TRUE(tabs.pointer_over(1));
    EXPECT_TRUE(tabs.set_enabled(1, false));
    EXPECT_EQ(tabs.hovered(), -1);
    EXPECT_FALSE(tabs.pointer_over(1));
    EXPECT_FALSE(tabs.select(1));
    EXPECT_EQ(tabs.selected(), 0);
    EXPECT_FALSE(tabs.set_enabled(1, false));
    EXPECT_TRUE(tabs.set_enabled(1, true));
    EXPECT_TRUE(tabs.select(1));
}

}  // namespace

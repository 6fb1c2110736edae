// The tab control's pixels in its states, and the labels', painted through WM_PRINTCLIENT.

#include <map>
#include <tuple>

#include "shell/tab_strip.h"
#include "win32/tab_control.h"
#include "window_fixture.h"

namespace win32_test {
namespace {

namespace look = shell::tab_look;

struct ByComponents {
    bool operator()(shell::Rgb a, shell::Rgb b) const {
        return std::tie(a.red, a.green, a.blue) < std::tie(b.red, b.green, b.blue);
    }
};
using ColourCounts = std::map<shell::Rgb, int, ByComponents>;

class TabControlTest : public WindowTest {
protected:
    const win32_shell::TabControl& tabs() const { return toolkit_.tab_control(); }
    shell::Rect tab(int i) const { return tabs().layout().tabs[static_cast<std::size_t>(i)]; }
    // The pointer itself goes there too: the tab control asks the system to report the pointer leaving
    // it, which it does at once for a pointer elsewhere.
    void pointer_to(int x, int y) {
        POINT screen{x, y};
        ClientToScreen(toolkit_.tab_control_window(), &screen);
        SetCursorPos(screen.x, screen.y);
        PostMessageW(toolkit_.tab_control_window(), WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
        pump();
    }
    void press_at(int x, int y) {
        PostMessageW(toolkit_.tab_control_window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        pump();
    }

    // Every pixel that a fill step of the shell's picture sets, and that no caption box holds, is as the
    // picture says.
    void expect_fills_as_pictured() {
        const shell::Size size = shell::tab_control.size;
        const auto steps = shell::tab_control_picture(size, tabs().layout(), tabs().states().selected(),
                                                      tabs().states().hovered(), tabs().states().enabled());
        std::vector<shell::Rgb> expected(static_cast<std::size_t>(size.width * size.height));
        std::vector<bool> caption(expected.size(), false);
        for (const shell::PaintStep& step : steps)
            for (int y = std::max(step.rect.top, 0); y <= std::min(step.rect.bottom(), size.height - 1); ++y)
                for (int x = std::max(step.rect.left, 0); x <= std::min(step.rect.right(), size.width - 1); ++x) {
                    const auto at = static_cast<std::size_t>(y * size.width + x);
                    if (step.kind == shell::PaintStep::Kind::fill)
                        expected[at] = step.colour;
                    else
                        caption[at] = true;
                }
        const Picture picture(toolkit_.tab_control_window(), size.width, size.height);
        int wrong = 0;
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x) {
                const auto at = static_cast<std::size_t>(y * size.width + x);
                if (caption[at] || picture.at(x, y) == expected[at]) continue;
                if (++wrong <= 5) ADD_FAILURE() << "pixel (" << x << ", " << y << ") differs from the picture";
            }
        EXPECT_EQ(wrong, 0);
    }

    // The colours of the pixels in a tab's caption box, with how many of each.
    ColourCounts caption_colours(int i) {
        const shell::Size size = shell::tab_control.size;
        const Picture picture(toolkit_.tab_control_window(), size.width, size.height);
        const shell::Rect box = shell::caption_box(tab(i));
        ColourCounts colours;
        for (int y = box.top; y <= box.bottom(); ++y)
            for (int x = box.left; x <= box.right(); ++x) ++colours[picture.at(x, y)];
        return colours;
    }

    // The caption shows in `colour` on `fill`, and nothing else: at 12 pixels it is drawn unsmoothed.
    void expect_caption(int i, shell::Rgb colour, shell::Rgb fill) {
        ColourCounts colours = caption_colours(i);
        EXPECT_GT(colours[colour], 20) << "caption pixels of tab " << i;
        EXPECT_GT(colours[fill], 0);
        EXPECT_EQ(colours.size(), 2u) << "tab " << i << " shows colours besides its fill and caption";
    }
};

TEST_F(TabControlTest, TheFirstPageSelectedWithNoTabUnderThePointer) {
    pointer_to(tab(1).right() + 5, tab(1).top + 5);  // off the tabs
    expect_fills_as_pictured();
    expect_caption(0, look::selected_tab.caption, look::selected_tab.fill);
    expect_caption(1, look::normal_tab.caption, look::normal_tab.fill);
}

TEST_F(TabControlTest, TheTabUnderThePointerIsHighlightedUntilThePointerLeavesIt) {
    for (int i : {1, 0}) {
        SCOPED_TRACE(i);
        pointer_to(tab(i).left + 20, tab(i).top + 5);
        expect_fills_as_pictured();
        expect_caption(i, look::hovered_tab.caption, look::hovered_tab.fill);
        expect_caption(1 - i, i == 1 ? look::selected_tab.caption : look::normal_tab.caption,
                       i == 1 ? look::selected_tab.fill : look::normal_tab.fill);
    }
    PostMessageW(toolkit_.tab_control_window(), WM_MOUSELEAVE, 0, 0);
    pump();
    expect_caption(0, look::selected_tab.caption, look::selected_tab.fill);
}

TEST_F(TabControlTest, APressSelectsThePageAndClearsTheHighlightUntilThePointerMoves) {
    const int x = tab(1).left + 20, y = tab(1).top + 5;
    pointer_to(x, y);
    press_at(x, y);
    pointer_to(x, y);  // a move report without a move
    expect_fills_as_pictured();
    expect_caption(1, look::selected_tab.caption, look::selected_tab.fill);
    expect_caption(0, look::normal_tab.caption, look::normal_tab.fill);
    pointer_to(x + 1, y);
    expect_caption(1, look::hovered_tab.caption, look::hovered_tab.fill);
}

// A label is filled with the button face and shows its text in its own colour, drawn unsmoothed at
// 14 pixels: no other colour appears.
TEST_F(TabControlTest, ALabelIsTheButtonFaceWithItsTextInItsColour) {
    const shell::Control& label = shell::controls[row("标签26")];
    const Picture picture(control("标签26"), label.rect.width, label.rect.height);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const shell::Rgb button_face{GetRValue(face), GetGValue(face), GetBValue(face)};
    ColourCounts colours;
    for (int y = 0; y < label.rect.height; ++y)
        for (int x = 0; x < label.rect.width; ++x) ++colours[picture.at(x, y)];
    EXPECT_GT(colours[label.text_colour.value()], 20);
    EXPECT_GT(colours[button_face], label.rect.width * label.rect.height / 2);
    EXPECT_EQ(colours.size(), 2u);
    for (int x = 0; x < label.rect.width; ++x) {
        EXPECT_EQ(picture.at(x, 0), button_face) << "the text is centred, clear of the top row";
        EXPECT_EQ(picture.at(x, label.rect.height - 1), button_face);
    }
}

}  // namespace
}  // namespace win32_test

// The shell's key table, applied in the message loop before the focused control sees the key.

#include <string_view>

#include "win32/tab_control.h"
#include "window_fixture.h"

namespace win32_test {
namespace {

// Drives the shell's key table with posted key messages and checks where the focus goes, which
// page shows, and what reaches the controls. Held is the set of modifiers a press holds.
// KeyTest::press writes them into the thread's key state, posts a down and an up message to the
// focused window, pumps, then clears them. FocusCase pairs a starting control, key and modifiers
// with the expected focus and page. The table test returns to page 0 and refocuses before every
// case, so no case depends on another.
struct Held {
    bool ctrl = false, alt = false, shift = false;
};

// Presses a key on the focused control as the keyboard would: the modifiers held in the thread's key
// state, the press posted, and everything waiting delivered through the toolkit.
class KeyTest : public WindowTest {
protected:
    void press(WPARAM key, Held held = {}) {
        BYTE state[256] = {};
        // The current state is read first, so only the three modifiers are overwritten; 0x80 is
        // the pressed bit.
        GetKeyboardState(state);
        state[VK_CONTROL] = held.ctrl ? 0x80 : 0;
        state[VK_MENU] = held.alt ? 0x80 : 0;
        state[VK_SHIFT] = held.shift ? 0x80 : 0;
        SetKeyboardState(state);
        // With Alt held, the press goes as the system variants of the key messages.
        const UINT message = held.alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
        const UINT release = held.alt ? WM_SYSKEYUP : WM_KEYUP;
        PostMessageW(GetFocus(), message, key, 1);
        // 0xC0000001 is a repeat count of one with the previous-state and transition bits set, as
        // a release carries.
        PostMessageW(GetFocus(), release, key, 0xC0000001);
        pump();
        // The modifiers are cleared so the next press starts with none held.
        state[VK_CONTROL] = state[VK_MENU] = state[VK_SHIFT] = 0;
        SetKeyboardState(state);
    }
    void focus(std::string_view name) {
        SetFocus(control(name));
        // The pump lets the focus change be handled before a key is pressed.
        pump();
    }
};

struct FocusCase {
    const char* from;
    WPARAM key;
    Held held;
    const char* to;
    // The page expected to show after the press.
    int page;
};

TEST_F(KeyTest, KeysMoveTheFocusAndSwitchPagesByTheTable) {
    const FocusCase cases[] = {
        {"销售额收入编辑框1", VK_TAB, {}, "销售成本编辑框2", 0},
        {"清空按钮2", VK_TAB, {}, "销售额收入编辑框1", 0},
        {"销售额收入编辑框1", VK_TAB, {.shift = true}, "清空按钮2", 0},
        {"毛利率计算结果", VK_RETURN, {}, "毛利额编辑框3", 0},
        {"商品成本编辑框5", VK_RETURN, {}, "商品毛利率编辑框6", 0},
        {"销售成本编辑框2", VK_TAB, {.ctrl = true}, "清空按钮3", 1},
        {"销售成本编辑框2", VK_NEXT, {.ctrl = true}, "清空按钮3", 1},
        {"销售成本编辑框2", VK_TAB, {.ctrl = true, .shift = true}, "清空按钮3", 1},
        {"销售成本编辑框2", VK_PRIOR, {.ctrl = true}, "清空按钮3", 1},
        // Not in the table: the control keeps the focus.
        {"销售成本编辑框2", VK_TAB, {.ctrl = true, .alt = true}, "销售成本编辑框2", 0},
        {"销售成本编辑框2", VK_RETURN, {.shift = true}, "销售成本编辑框2", 0},
        {"销售成本编辑框2", VK_NEXT, {}, "销售成本编辑框2", 0},
    };
    for (const FocusCase& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " key " + std::to_string(c.key));
        // Each case starts from page 0, since some earlier cases switch to page 1.
        if (toolkit_.shown_page() != 0) toolkit_.select_page(0);
        focus(c.from);
        press(c.key, c.held);
        EXPECT_EQ(focused_name(), c.to);
        EXPECT_EQ(toolkit_.shown_page(), c.page);
    }
}

TEST_F(KeyTest, EnterOnAButtonNeverPressesIt) {
    focus("毛利率计算结果");
    press(VK_RETURN);
    EXPECT_TRUE(raised().empty());
}

TEST_F(KeyTest, SpacePressesTheFocusedButton) {
    focus("清空按钮1");
    press(VK_SPACE);
    EXPECT_EQ(raised(), (std::vector<RaisedEvent>{{row("清空按钮1"), shell::button_event::click}}));
}

TEST_F(KeyTest, OtherKeysReachTheFocusedBox) {
    focus("销售成本编辑框2");
    press('7');
    press(VK_RETURN);
    EXPECT_EQ(toolkit_.text(row("销售成本编辑框2")), u"7");
    // Enter in the box moves the focus on, while the digit stays in the box.
    EXPECT_EQ(focused_name(), "毛利率计算结果");
}

TEST_F(KeyTest, EscapeClosesTheWindow) {
    focus("商品毛利率编辑框6");
    press(VK_ESCAPE);
    // Escape destroys the main window, which is why TearDown checks main_window_exists first.
    EXPECT_FALSE(toolkit_.main_window_exists());
}

TEST_F(KeyTest, ALeftPressOnTheOtherTabShowsItsPage) {
    const shell::Rect tab = toolkit_.tab_control().layout().tabs[1];
    const LPARAM centre = MAKELPARAM(tab.left + tab.width / 2, tab.top + tab.height / 2);
    // The click lands at the centre of the second tab's layout rectangle, in the tab control's
    // client coordinates.
    PostMessageW(toolkit_.tab_control_window(), WM_LBUTTONDOWN, MK_LBUTTON, centre);
    pump();
    EXPECT_EQ(toolkit_.shown_page(), 1);
    EXPECT_EQ(focused_name(), "清空按钮3");
    for (shell::Row r = 0; r < shell::controls.size(); ++r)
        EXPECT_EQ(toolkit_.is_visible(r), shell::controls[r].page == 1) << shell::controls[r].name;
}

}  // namespace
}  // namespace win32_test

// The focus cycles, the key table and page switching, on a toolkit without a screen.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fake_toolkit.h"
#include "shell/focus.h"
#include "shell/keys.h"
#include "shell/pages.h"
#include "shell/program.h"

namespace {

using shell::Key;
using shell::KeyAction;
using shell_test::FakeToolkit;

// The focus order the shell should give on page 0 with every control enabled, and on page 1 below.
const std::vector<std::string> first_page_cycle{
    "销售额收入编辑框1", "销售成本编辑框2",   "毛利率计算结果", "毛利额编辑框3",   "毛利率编辑框4",   "清空按钮1",
    "商品成本编辑框5",   "商品毛利率编辑框6", "售价计算结果1",  "销售价格编辑框7", "销售价格编辑框8", "清空按钮2"};
const std::vector<std::string> second_page_cycle{"清空按钮3",       "本期数编辑框1", "上期数编辑框2",
                                                 "增长率计算结果1", "增长率编辑框3", "增长值编辑框4"};

struct Focus : ::testing::Test {
    FakeToolkit toolkit;
    // Creating the window shows page 0, so every test starts there.
    void SetUp() override { toolkit.create_main_window(); }
    std::vector<std::string> cycle_names() const {
        std::vector<std::string> names;
        for (shell::Row row : shell::focus_cycle(toolkit)) names.emplace_back(shell::controls[row].name);
        return names;
    }
    // Moves the fake's focus directly; unlike set_focus, nothing is logged.
    void focus(std::string_view name) { toolkit.focused = shell::Focus::on_control(FakeToolkit::row(name)); }
};

TEST_F(Focus, CyclesByTabNumberOnEachPage) {
    EXPECT_EQ(cycle_names(), first_page_cycle);
    EXPECT_EQ(*shell::first_in_focus_cycle(toolkit), FakeToolkit::row("销售额收入编辑框1"));
    toolkit.show_page_controls(1);
    EXPECT_EQ(cycle_names(), second_page_cycle);
}

TEST_F(Focus, MovesRoundBothEnds) {
    for (const int page : {0, 1}) {
        const std::vector<std::string>& cycle = page == 0 ? first_page_cycle : second_page_cycle;
        toolkit.show_page_controls(page);
        focus(cycle.front());
        for (std::size_t step = 1; step <= cycle.size(); ++step) {
            shell::move_focus(toolkit, true);
            // step % size wraps the last forward step back to the front. With 12 controls, the
            // 12th step lands on cycle[0].
            EXPECT_EQ(toolkit.focused_name(), cycle[step % cycle.size()]);
        }
        // Going backward from the front, the first step wraps to the last entry and the round ends
        // on the front again.
        for (std::size_t step = cycle.size(); step-- > 0;) {
            shell::move_focus(toolkit, false);
            EXPECT_EQ(toolkit.focused_name(), cycle[step]);
        }
    }
    // The page 1 round ends on its front control, moved there backward.
    EXPECT_EQ(toolkit.log.back(), "focus 清空按钮3 backward");
}

// 清空按钮1 and 清空按钮3 share tab number 6: with both visible the later one in the form goes first.
TEST_F(Focus, EqualTabNumbersPutTheLaterControlFirst) {
    // 清空按钮3 belongs to page 1 and is made visible on page 0 by hand to bring about the tie.
    toolkit.visible[FakeToolkit::row("清空按钮3")] = true;
    const std::vector<std::string> names = cycle_names();
    const auto at = [&](std::string_view name) { return std::ranges::find(names, name) - names.begin(); };
    EXPECT_EQ(at("毛利率编辑框4") + 1, at("清空按钮3"));
    EXPECT_EQ(at("清空按钮3") + 1, at("清空按钮1"));
    EXPECT_EQ(at("清空按钮1") + 1, at("商品成本编辑框5"));
}

TEST_F(Focus, DisabledAndHiddenControlsAreLeftOut) {
    // Disabled, 销售成本编辑框2 is skipped and focus goes straight from box 1 to the button after it.
    toolkit.enabled[FakeToolkit::row("销售成本编辑框2")] = false;
    focus("销售额收入编辑框1");
    shell::move_focus(toolkit, true);
    EXPECT_EQ(toolkit.focused_name(), "毛利率计算结果");
}

TEST_F(Focus, AFocusOutsideTheCycleEntersItAtItsEnds) {
    // Focus on the tab control is outside the cycle, so moving forward enters the cycle at its
    // front.
    toolkit.focused = {shell::Focus::On::tab_control};
    shell::move_focus(toolkit, true);
    EXPECT_EQ(toolkit.focused_name(), first_page_cycle.front());
    focus("本期数编辑框1");  // hidden, on the other page
    // Focus on a hidden control is also outside the cycle, so moving backward enters at the
    // cycle's end.
    shell::move_focus(toolkit, false);
    EXPECT_EQ(toolkit.focused_name(), first_page_cycle.back());
}

TEST_F(Focus, NothingMovesWithTheFocusOnTheWindowOrElsewhere) {
    for (const shell::Focus::On on : {shell::Focus::On::window, shell::Focus::On::elsewhere}) {
        toolkit.focused = {on};
        shell::move_focus(toolkit, true);
        EXPECT_EQ(toolkit.focused.on, on);
    }
    // Nothing is logged after "create", so set_focus was never called.
    EXPECT_TRUE(toolkit.log.empty() || toolkit.log.back() == "create");
}

TEST_F(Focus, ReturnsAfterAnotherWindowWasActive) {
    focus("商品毛利率编辑框6");
    // Deactivation remembers the focused control; the next activation restores it with the
    // activation reason.
    shell::on_activation_changed(toolkit, false);
    toolkit.focused = {shell::Focus::On::elsewhere};
    shell::on_activation_changed(toolkit, true);
    EXPECT_EQ(toolkit.focused_name(), "商品毛利率编辑框6");
    EXPECT_EQ(toolkit.log.back(), "focus 商品毛利率编辑框6 activation");
    // Remembered once: the next activation without a deactivation goes to the cycle's start.
    toolkit.focused = {shell::Focus::On::window};
    shell::on_activation_changed(toolkit, true);
    EXPECT_EQ(toolkit.focused_name(), first_page_cycle.front());
}

TEST_F(Focus, ANewWindowRemembersNothingOfTheLastOne) {
    focus("毛利率编辑框4");
    shell::on_activation_changed(toolkit, false);
    // Closing and reloading the window drops the remembered control, so activation falls back to
    // the front of the cycle.
    toolkit.close_main_window();
    shell::load_main_window(toolkit);
    EXPECT_EQ(toolkit.focused_name(), first_page_cycle.front());
    shell::on_activation_changed(toolkit, true);
    EXPECT_EQ(toolkit.focused_name(), first_page_cycle.front());
}

TEST_F(Focus, ARememberedControlNoLongerShownGivesWayToTheFirst) {
    focus("清空按钮2");
    shell::on_activation_changed(toolkit, false);
    // The remembered button is on page 0, which is now hidden, so activation goes to the front of
    // page 1's cycle.
    toolkit.show_page_controls(1);
    toolkit.focused = {shell::Focus::On::window};
    shell::on_activation_changed(toolkit, true);
    EXPECT_EQ(toolkit.focused_name(), second_page_cycle.front());
}

TEST_F(Focus, AShownPageGivesTheFocusToItsLowestTabNumber) {
    shell::on_page_selected(toolkit, 1);
    EXPECT_EQ(toolkit.focused_name(), "清空按钮3");
    EXPECT_EQ(toolkit.page, 1);
    shell::on_page_selected(toolkit, 0);
    EXPECT_EQ(toolkit.focused_name(), "销售额收入编辑框1");
    // Showing a page moves the focus with the reason "other".
    EXPECT_EQ(toolkit.log.back(), "focus 销售额收入编辑框1 other");
}

struct KeyCase {
    const char* name;
    Key key;
    shell::Modifiers held;
    KeyAction action;
};

// Ctrl with Tab or PageDown goes to the next page, and adding Shift (or PageUp) goes to the
// previous one. Alt, or any modifier not listed, gives no action, and Backtab counts only with
// Shift held.
const KeyCase key_cases[] = {
    {"Tab", Key::tab, {}, KeyAction::focus_forward},
    {"Shift+Tab", Key::tab, {.shift = true}, KeyAction::focus_backward},
    {"Backtab", Key::backtab, {.shift = true}, KeyAction::focus_backward},
    {"Enter", Key::enter, {}, KeyAction::enter},
    {"Esc", Key::escape, {}, KeyAction::close_window},
    {"Ctrl+Tab", Key::tab, {.ctrl = true}, KeyAction::next_page},
    {"Ctrl+PageDown", Key::page_down, {.ctrl = true}, KeyAction::next_page},
    {"Ctrl+Shift+Tab", Key::tab, {.ctrl = true, .shift = true}, KeyAction::previous_page},
    {"Ctrl+Shift+Backtab", Key::backtab, {.ctrl = true, .shift = true}, KeyAction::previous_page},
    {"Ctrl+PageUp", Key::page_up, {.ctrl = true}, KeyAction::previous_page},
    {"Alt+Tab", Key::tab, {.alt = true}, KeyAction::none},
    {"Ctrl+Alt+Tab", Key::tab, {.ctrl = true, .alt = true}, KeyAction::none},
    {"Shift+Enter", Key::enter, {.shift = true}, KeyAction::none},
    {"Ctrl+Enter", Key::enter, {.ctrl = true}, KeyAction::none},
    {"Shift+Esc", Key::escape, {.shift = true}, KeyAction::none},
    {"PageDown", Key::page_down, {}, KeyAction::none},
    {"Shift+PageDown", Key::page_down, {.shift = true}, KeyAction::none},
    {"Ctrl+Shift+PageUp", Key::page_up, {.ctrl = true, .shift = true}, KeyAction::none},
    {"Backtab without Shift", Key::backtab, {}, KeyAction::none},
    {"any other key", Key::other, {}, KeyAction::none},
};

TEST(KeyTable, ActsOnlyOnItsKeysWithTheirModifiers) {
    for (const KeyCase& c : key_cases) EXPECT_EQ(shell::key_action(c.key, c.held), c.action) << c.name;
}

TEST_F(Focus, EnterMovesLikeTabAndEscClosesTheWindow) {
    focus("售价计算结果1");
    // on_key reports whether it acted on the key. Enter on a button moves the focus forward,
    // logged with the forward reason, just as Tab does.
    EXPECT_TRUE(shell::on_key(toolkit, Key::enter, {}));
    EXPECT_EQ(toolkit.focused_name(), "销售价格编辑框7");
    EXPECT_EQ(toolkit.log.back(), "focus 销售价格编辑框7 forward");
    EXPECT_FALSE(shell::on_key(toolkit, Key::other, {}));
    EXPECT_TRUE(shell::on_key(toolkit, Key::escape, {}));
    // Esc went through close_main_window, which cleared window_exists.
    EXPECT_FALSE(toolkit.window_exists);
}

TEST_F(Focus, CtrlKeysShowTheNextAndPreviousPageRoundTheEnds) {
    // With two pages, neighbour_page wraps at both ends: 0 + 1 → 1, 1 + 1 → 0, 0 − 1 → 1.
    EXPECT_EQ(shell::neighbour_page(0, 1), 1);
    EXPECT_EQ(shell::neighbour_page(1, 1), 0);
    EXPECT_EQ(shell::neighbour_page(0, -1), 1);
    EXPECT_TRUE(shell::on_key(toolkit, Key::tab, {.ctrl = true}));
    EXPECT_EQ(toolkit.page, 1);
    EXPECT_EQ(toolkit.focused_name(), "清空按钮3");
    // From page 1, Ctrl+PageDown wraps round to page 0, and Ctrl+PageUp then goes back to page 1.
    EXPECT_TRUE(shell::on_key(toolkit, Key::page_down, {.ctrl = true}));
    EXPECT_EQ(toolkit.page, 0);
    EXPECT_TRUE(shell::on_key(toolkit, Key::page_up, {.ctrl = true}));
    EXPECT_EQ(toolkit.page, 1);
    EXPECT_EQ(toolkit.log.back(), "focus 清空按钮3 other");
}

}  // namespace

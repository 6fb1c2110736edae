// The form table against values read off the design by hand, so that a slip in the table shows up.

#include <array>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "calc/box_names.h"
#include "calc/handlers.h"
#include "shell/control_rules.h"
#include "shell/form.h"
#include "shell/program_routines.h"

namespace {

using shell::Kind;

const shell::Control& control(std::string_view name) { return shell::controls.at(shell::find_control(name).value()); }

TEST(FormTable, HoldsThirtyControlsOnTheFirstPageAndNineteenOnTheSecond) {
    std::array<int, 2> per_page{};
    std::array<int, 3> per_kind{};
    std::set<std::string_view> names;
    for (const shell::Control& c : shell::controls) {
        ++per_page.at(c.page);
        ++per_kind.at(static_cast<std::size_t>(c.kind));
        names.insert(c.name);
        EXPECT_EQ(c.takes_focus, c.kind != Kind::label) << c.name;
        EXPECT_EQ(c.on_click != nullptr, c.kind == Kind::button) << c.name;
        EXPECT_EQ(c.tab_number == 0, c.kind == Kind::label) << c.name;
    }
    EXPECT_EQ(per_page, (std::array<int, 2>{30, 19}));
    EXPECT_EQ(per_kind, (std::array<int, 3>{31, 12, 6}));
    EXPECT_EQ(names.size(), shell::controls.size()) << "names are unique";
    EXPECT_FALSE(shell::find_control("标签32").has_value());
}

struct SpotCheck {
    std::string_view name;
    int page;
    shell::Rect rect;
    std::string_view text;
    shell::FontSpec font;
    int tab_number;
};

// Values read off the design, not off the table.
const SpotCheck spot_checks[] = {
    {"标签1", 1, {164, 46, 199, 37}, "同比(同期\\目标)增长率计算", shell::song(14, shell::bold), 0},
    {"标签10",
     0,
     {87, 154, 352, 13},
     "销售毛利率计算公式={（销售收入-销售成本）/销售收入}*100% ",
     shell::default_gui_font,
     0},
    {"标签2",
     1,
     {35, 265, 444, 13},
     "也可理解为目标增长率 =（本期A点指标值-本期目标指标值)÷本期目标指标值*100%",
     shell::default_gui_font,
     0},
    {"销售额收入编辑框1", 0, {19, 96, 110, 30}, "", shell::no_face(21, shell::bold), 1},
    {"销售价格编辑框8", 0, {387, 271, 110, 30}, "", shell::no_face(20, shell::bold), 11},
    {"清空按钮3", 1, {349, 153, 57, 25}, "清空数值", shell::default_gui_font, 6},
    {"标签27", 0, {244, 247, 15, 29}, "%", shell::song(32, shell::regular), 0},
    {"增长值编辑框4", 1, {410, 132, 100, 30}, "", shell::no_face(21, shell::bold), 17},
};

TEST(FormTable, SpotChecksAgainstTheDesign) {
    for (const SpotCheck& check : spot_checks) {
        const shell::Control& c = control(check.name);
        EXPECT_EQ(c.page, check.page) << check.name;
        EXPECT_EQ(c.rect, check.rect) << check.name;
        EXPECT_EQ(c.text, check.text) << check.name;
        EXPECT_EQ(c.font, check.font) << check.name;
        EXPECT_EQ(c.tab_number, check.tab_number) << check.name;
    }
}

TEST(FormTable, TheHandlersBoxesAreTheFormsEditBoxes) {
    for (std::string_view box :
         {calc::box::revenue, calc::box::cost_of_sales, calc::box::gross_profit, calc::box::gross_margin,
          calc::box::goods_cost, calc::box::target_margin, calc::box::selling_price, calc::box::price_profit,
          calc::box::current_period, calc::box::previous_period, calc::box::growth_rate, calc::box::growth_value})
        EXPECT_EQ(control(box).kind, Kind::edit_box) << box;
}

TEST(FormTable, BindsEachButtonsClickAndTheWindowsCreatedEventOnly) {
    const std::pair<std::string_view, shell::Handler> bindings[] = {
        {"毛利率计算结果", calc::on_gross_margin_calculate}, {"清空按钮1", calc::on_gross_margin_clear},
        {"售价计算结果1", calc::on_price_calculate},         {"清空按钮2", calc::on_price_clear},
        {"增长率计算结果1", calc::on_growth_calculate},      {"清空按钮3", calc::on_growth_clear},
    };
    for (const auto& [button, handler] : bindings) {
        EXPECT_EQ(shell::bound_handler(control(button), shell::button_event::click), handler) << button;
        EXPECT_EQ(shell::bound_handler(control(button), 1), nullptr) << button;
    }
    EXPECT_EQ(shell::bound_handler(control(calc::box::revenue), shell::edit_box_event::content_changed), nullptr);
    EXPECT_EQ(shell::bound_handler(shell::main_window, shell::window_event::created), shell::on_main_window_created);
    for (int event : {shell::window_event::moved, shell::window_event::resized, shell::window_event::close_query,
                      shell::window_event::destroyed})
        EXPECT_EQ(shell::bound_handler(shell::main_window, event), nullptr) << event;
}

TEST(FormTable, WindowAndTabControlSettings) {
    EXPECT_EQ(shell::main_window.title, "Quellmar");
    EXPECT_EQ(shell::main_window.outer_size, (shell::Size{549, 354}));
    EXPECT_TRUE(shell::main_window.enter_moves_focus);
    EXPECT_TRUE(shell::main_window.escape_closes);
    EXPECT_FALSE(shell::main_window.f1_opens_help);
    EXPECT_EQ(shell::tab_control.place, (shell::Point{9, 7}));
    EXPECT_EQ(shell::tab_control.size, (shell::Size{527, 313}));
    EXPECT_EQ(shell::tab_control.captions[0], "                毛利率计算               ");
    EXPECT_EQ(shell::tab_control.captions[1], "               同比增长计算              ");
    EXPECT_EQ(shell::tab_control.caption_font, shell::song(12, shell::regular));
}

// A screen reader tells apart the two boxes labelled 输入商品成本(销售成本), and the buttons of the three
// calculators, by their calculators' headings.
TEST(AccessibleText, EditBoxesAreNamedByTheirLabelAndDescribedWithButtonsByTheirHeading) {
    const struct {
        std::string_view box, name, description;
    } cases[] = {
        {"销售成本编辑框2", "输入商品成本(销售成本)", "毛利率计算"},
        {"商品成本编辑框5", "输入商品成本(销售成本)", "算一下以毛利率计算该卖多少?"},
        {"毛利额编辑框3", "毛利额为", "毛利率计算"},
        {"销售价格编辑框8", "毛利额为", "算一下以毛利率计算该卖多少?"},
        {"增长率编辑框3", "增长(下降)率", "同比(同期\\目标)增长率计算"},
        {"商品毛利率编辑框6", "输入商品毛利率", "算一下以毛利率计算该卖多少?"},
        {"毛利率计算结果", "计算等于", "毛利率计算"},
        {"售价计算结果1", "计算等于", "算一下以毛利率计算该卖多少?"},
        {"清空按钮3", "清空数值", "同比(同期\\目标)增长率计算"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shell::accessible_name(control(c.box)), c.name) << c.box;
        EXPECT_EQ(shell::accessible_description(control(c.box)), c.description) << c.box;
    }
    for (const shell::Control& c : shell::controls) {
        if (c.kind == Kind::label) continue;
        EXPECT_EQ(control(c.heading).kind, Kind::label) << c.name;
        EXPECT_EQ(control(c.heading).page, c.page) << c.name;
        if (c.kind != Kind::edit_box) continue;
        EXPECT_EQ(control(c.label_beside).kind, Kind::label) << c.name;
        EXPECT_EQ(control(c.label_beside).page, c.page) << c.name;
    }
}

TEST(AccessibleText, LabelsAndButtonsAreNamedByTheirTextWithoutTrailingSpaces) {
    EXPECT_EQ(shell::accessible_name(control("标签10")), "销售毛利率计算公式={（销售收入-销售成本）/销售收入}*100%");
    EXPECT_EQ(shell::accessible_name(control("清空按钮1")), "清空数值");
    EXPECT_EQ(shell::accessible_description(control("标签10")), "");
    EXPECT_EQ(shell::without_trailing_spaces("   "), "");
    EXPECT_EQ(shell::without_trailing_spaces(" a b  "), " a b");
}

}  // namespace

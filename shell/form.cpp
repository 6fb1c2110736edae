/*
 * Defines the one form the shell builds: the window settings, the tab control settings and a
 * 49-row control table, with rows 0 to 29 on the first page and 30 to 48 on the second. Each
 * calculator's edit boxes and buttons name their heading label (标签18, 标签31 or 标签1), and each edit
 * box names the label beside it. control_rules turns these names into accessible texts, so 标签24's
 * text "输入商品毛利率 " becomes "输入商品毛利率", the name of the target-margin box. dispatch_event reaches
 * handlers through bound_handler, and box access and control_rules resolve names through
 * find_control. The tab captions' size of 12 pixels is at most 16, so they are drawn unsmoothed.
 */
#include "shell/form.h"

#include <algorithm>

#include "calc/box_names.h"
#include "calc/handlers.h"
#include "shell/program_routines.h"

namespace shell {
namespace {
using enum Kind;
namespace box = calc::box;
}  // namespace

// minimum_client_size is the tab control's far edges plus 7: 9 + 527 + 7 = 543 wide and 7 + 313 +
// 7 = 327 high. Tab numbers run from 1 to 12 on the first page; on the second page they are 6 for
// its clear button, then 13 to 17. So when the first page's controls are not visible, the focus
// cycle starts at 清空按钮3, and page_focus_control for page 1 also picks that button whenever it is
// enabled.
const Window main_window{
    .title = "Quellmar",
    .outer_size = {549, 354},
    .stored_position = {50, 50},
    .minimum_client_size = {543, 327},
    .enter_moves_focus = true,
    .escape_closes = true,
    .f1_opens_help = false,
    .on_created = on_main_window_created,
};

// Each caption is 41 bytes: the spaces place the words in their tabs.
const TabControlSettings tab_control{
    .place = {9, 7},
    .size = {527, 313},
    .captions = {"                毛利率计算               ", "               同比增长计算              "},
    .caption_font = song(12, regular),
    .first_page = 0,
};

// kind, name, page, {left, top, width, height}, text, font, text colour, takes the focus, tab number,
// click handler, for an edit box the label beside it, and for an edit box or a button the heading of
// its calculator. First row of each page on top.
// clang-format off
const std::array<Control, 49> controls{{
    // First page.
    {label, "标签3", 0, {16, 288, 234, 13}, "{销售成本/（1-毛利率%)}=毛利额计算公式", default_gui_font, black, false, 0, nullptr},
    {button, "清空按钮2", 0, {268, 275, 57, 25}, "清空数值", default_gui_font, std::nullopt, true, 12, calc::on_price_clear, {}, "标签31"},
    {label, "标签30", 0, {495, 272, 25, 29}, "元", song(20, regular), black, false, 0, nullptr},
    {label, "标签29", 0, {496, 235, 25, 29}, "元", song(20, regular), black, false, 0, nullptr},
    {edit_box, box::price_profit, 0, {387, 271, 110, 30}, "", no_face(20, bold), black, true, 11, nullptr, "标签26", "标签31"},
    {label, "标签26", 0, {331, 271, 59, 29}, "毛利额为", song(14, regular), red, false, 0, nullptr},
    {edit_box, box::selling_price, 0, {387, 234, 110, 30}, "", no_face(20, bold), black, true, 10, nullptr, "标签25", "标签31"},
    {label, "标签25", 0, {330, 236, 59, 29}, "销售价为", song(14, regular), red, false, 0, nullptr},
    {button, "售价计算结果1", 0, {267, 243, 57, 28}, "计算等于", default_gui_font, std::nullopt, true, 9, calc::on_price_calculate, {}, "标签31"},
    {label, "标签27", 0, {244, 247, 15, 29}, "%", song(32, regular), black, false, 0, nullptr},
    {edit_box, box::target_margin, 0, {161, 249, 80, 30}, "", no_face(21, bold), black, true, 8, nullptr, "标签24", "标签31"},
    {label, "标签28", 0, {122, 251, 25, 29}, "元", song(20, regular), black, false, 0, nullptr},
    {label, "标签24", 0, {160, 228, 92, 13}, "输入商品毛利率 ", default_gui_font, black, false, 0, nullptr},
    {edit_box, box::goods_cost, 0, {22, 251, 100, 30}, "", no_face(21, bold), black, true, 7, nullptr, "标签23", "标签31"},
    {label, "标签23", 0, {16, 228, 135, 13}, "输入商品成本(销售成本) ", default_gui_font, black, false, 0, nullptr},
    {label, "标签18", 0, {216, 28, 103, 37}, "毛利率计算", song(19, bold), black, false, 0, nullptr},
    {label, "标签31", 0, {125, 186, 286, 37}, "算一下以毛利率计算该卖多少?", song(19, bold), black, false, 0, nullptr},
    {button, "清空按钮1", 0, {271, 121, 57, 25}, "清空数值", default_gui_font, std::nullopt, true, 6, calc::on_gross_margin_clear, {}, "标签18"},
    {label, "标签10", 0, {87, 154, 352, 13}, "销售毛利率计算公式={（销售收入-销售成本）/销售收入}*100% ", default_gui_font, black, false, 0, nullptr},
    {label, "标签17", 0, {501, 111, 15, 29}, "%", song(32, regular), black, false, 0, nullptr},
    {label, "标签16", 0, {499, 78, 25, 29}, "元", song(20, regular), black, false, 0, nullptr},
    {edit_box, box::gross_margin, 0, {388, 115, 110, 30}, "", no_face(20, bold), black, true, 5, nullptr, "标签15", "标签18"},
    {label, "标签15", 0, {331, 115, 75, 29}, "毛利率为", song(14, regular), red, false, 0, nullptr},
    {edit_box, box::gross_profit, 0, {388, 80, 110, 30}, "", no_face(20, bold), black, true, 4, nullptr, "标签14", "标签18"},
    {label, "标签14", 0, {331, 83, 78, 29}, "毛利额为", song(14, regular), red, false, 0, nullptr},
    {button, "毛利率计算结果", 0, {270, 91, 57, 28}, "计算等于", default_gui_font, std::nullopt, true, 3, calc::on_gross_margin_calculate, {}, "标签18"},
    {edit_box, box::cost_of_sales, 0, {151, 95, 110, 30}, "", no_face(20, bold), black, true, 2, nullptr, "标签19", "标签18"},
    {edit_box, box::revenue, 0, {19, 96, 110, 30}, "", no_face(21, bold), black, true, 1, nullptr, "标签9", "标签18"},
    {label, "标签19", 0, {148, 75, 154, 13}, "输入商品成本(销售成本) ", default_gui_font, black, false, 0, nullptr},
    {label, "标签9", 0, {7, 74, 134, 13}, "输入商品售价(销售收入)", default_gui_font, black, false, 0, nullptr},
    // Second page.
    {button, "清空按钮3", 1, {349, 153, 57, 25}, "清空数值", default_gui_font, std::nullopt, true, 6, calc::on_growth_clear, {}, "标签1"},
    {label, "标签22", 1, {412, 165, 101, 14}, "增长(下降)值", song(16, regular), red, false, 0, nullptr},
    {edit_box, box::growth_value, 1, {410, 132, 100, 30}, "", no_face(21, bold), black, true, 17, nullptr, "标签22", "标签1"},
    {label, "标签21", 1, {411, 81, 100, 14}, "增长(下降)率", song(16, regular), red, false, 0, nullptr},
    {label, "标签8", 1, {145, 103, 63, 13}, "输入上期数", default_gui_font, black, false, 0, nullptr},
    {label, "标签7", 1, {36, 104, 63, 13}, "输入本期数", default_gui_font, black, false, 0, nullptr},
    {label, "标签6", 1, {509, 97, 15, 29}, "%", song(32, regular), black, false, 0, nullptr},
    {edit_box, box::growth_rate, 1, {410, 98, 100, 30}, "", no_face(21, bold), black, true, 16, nullptr, "标签21", "标签1"},
    {button, "增长率计算结果1", 1, {349, 116, 57, 28}, "计算等于", default_gui_font, std::nullopt, true, 15, calc::on_growth_calculate, {}, "标签1"},
    {label, "标签13", 1, {253, 120, 102, 29}, "上期数×100%", song(16, regular), red, false, 0, nullptr},
    {label, "标签20", 1, {226, 119, 27, 29}, ")÷", song(20, bold), red, false, 0, nullptr},
    {label, "标签11", 1, {114, 120, 13, 29}, "-", song(20, bold), red, false, 0, nullptr},
    {label, "标签12", 1, {1, 120, 15, 29}, "(", song(20, bold), red, false, 0, nullptr},
    {edit_box, box::previous_period, 1, {126, 120, 100, 30}, "", no_face(21, bold), black, true, 14, nullptr, "标签8", "标签1"},
    {label, "标签5", 1, {94, 228, 272, 13}, "也可理解为 =（本期数－上期数）÷上期数×100%", default_gui_font, black, false, 0, nullptr},
    {label, "标签4", 1, {71, 192, 395, 13}, "同期增长率公式 =（本年的指标值-去年同期的值）÷去年同期的值*100%", default_gui_font, black, false, 0, nullptr},
    {edit_box, box::current_period, 1, {15, 121, 100, 30}, "", no_face(21, bold), black, true, 13, nullptr, "标签7", "标签1"},
    {label, "标签2", 1, {35, 265, 444, 13}, "也可理解为目标增长率 =（本期A点指标值-本期目标指标值)÷本期目标指标值*100%", default_gui_font, black, false, 0, nullptr},
    {label, "标签1", 1, {164, 46, 199, 37}, "同比(同期\\目标)增长率计算", song(14, bold), black, false, 0, nullptr},
}};
// clang-format on

Handler bound_handler(const Window& owner, int event_number) {
    // Only created has a handler. moved, resized, close_query and destroyed give nullptr, so
    // dispatching them reaches the listener alone. The owner's own on_created is returned, not
    // main_window's.
    return event_number == window_event::created ? owner.on_created : nullptr;
}

// content_changed and click are both 0, so the kind test is what keeps an edit box's
// content-changed event from being taken as a click. Labels and edit boxes here also have on_click
// set to nullptr.
Handler bound_handler(const Control& owner, int event_number) {
    return owner.kind == button && event_number == button_event::click ? owner.on_click : nullptr;
}

// Searches the 49 rows in order, comparing string contents rather than pointers, so a name built
// at run time still finds its row; the first matching row wins.
std::optional<Row> find_control(std::string_view name) {
    const auto found = std::ranges::find(controls, name, &Control::name);
    if (found == controls.end()) return std::nullopt;
    // found lies before end, so the difference is a row from 0 to 48.
    return static_cast<Row>(found - controls.begin());
}

}  // namespace shell

// The names of the twelve edit boxes that the click handlers read and write (UTF-8). The window's form
// gives the same boxes these names.
#pragma once

#include <string_view>

namespace calc::box {

// Gross profit and gross margin from revenue and cost.
inline constexpr std::string_view revenue = "销售额收入编辑框1";
inline constexpr std::string_view cost_of_sales = "销售成本编辑框2";
inline constexpr std::string_view gross_profit = "毛利额编辑框3";
inline constexpr std::string_view gross_margin = "毛利率编辑框4";

// Selling price and its gross profit from cost and target margin.
inline constexpr std::string_view goods_cost = "商品成本编辑框5";
inline constexpr std::string_view target_margin = "商品毛利率编辑框6";
inline constexpr std::string_view selling_price = "销售价格编辑框7";
inline constexpr std::string_view price_profit = "销售价格编辑框8";

// Growth rate and growth value from this and the previous period.
inline constexpr std::string_view current_period = "本期数编辑框1";
inline constexpr std::string_view previous_period = "上期数编辑框2";
inline constexpr std::string_view growth_rate = "增长率编辑框3";
inline constexpr std::string_view growth_value = "增长值编辑框4";

}  // namespace calc::box

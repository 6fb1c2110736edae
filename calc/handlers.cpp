#include "calc/handlers.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "calc/arithmetic.h"
#include "calc/box_names.h"
#include "calc/control_text.h"
#include "calc/numeric_text.h"

namespace calc {
namespace {

constexpr double percent = 100.0;
constexpr double one = 1.0;

// Every read goes to the box afresh; an empty box reads as the empty text.
double read_box(std::string_view name) { return text_to_number(get_control_text(name).value_or(std::string())); }

void write_box(std::string_view name, double value) { set_control_text(name, number_to_text(value)); }

void empty_boxes(std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) set_control_text(name, {});
}

}  // namespace

// gross profit = revenue - cost; gross margin = ((revenue - cost) / revenue) * 100,
// the margin from the input boxes, not from the written profit.
void on_gross_margin_calculate() {
    const double r1 = read_box(box::revenue);
    const double c1 = read_box(box::cost_of_sales);
    const double profit = subtract(r1, c1);
    write_box(box::gross_profit, profit);

    const double r2 = read_box(box::revenue);
    const double c2 = read_box(box::cost_of_sales);
    const double difference = subtract(r2, c2);
    const double r3 = read_box(box::revenue);
    const double quotient = divide(difference, r3);
    const double margin = multiply(quotient, percent);
    write_box(box::gross_margin, margin);
}

void on_gross_margin_clear() { empty_boxes({box::revenue, box::cost_of_sales, box::gross_profit, box::gross_margin}); }

// selling price = cost / (1 - margin / 100); its profit = the price as written - cost,
// so that the profit agrees with the price the user sees.
void on_price_calculate() {
    const double k1 = read_box(box::goods_cost);
    const double g = read_box(box::target_margin);
    const double fraction = divide(g, percent);
    const double divisor = subtract(one, fraction);
    const double price = divide(k1, divisor);
    write_box(box::selling_price, price);

    const double p = read_box(box::selling_price);
    const double k2 = read_box(box::goods_cost);
    const double profit = subtract(p, k2);
    write_box(box::price_profit, profit);
}

void on_price_clear() { empty_boxes({box::goods_cost, box::target_margin, box::selling_price, box::price_profit}); }

// growth rate = ((current - previous) / previous) * 100; growth value = current - previous.
void on_growth_calculate() {
    const double a1 = read_box(box::current_period);
    const double b1 = read_box(box::previous_period);
    const double change = subtract(a1, b1);
    const double b2 = read_box(box::previous_period);
    const double quotient = divide(change, b2);
    const double rate = multiply(quotient, percent);
    write_box(box::growth_rate, rate);

    const double a2 = read_box(box::current_period);
    const double b3 = read_box(box::previous_period);
    const double value = subtract(a2, b3);
    write_box(box::growth_value, value);
}

void on_growth_clear() {
    empty_boxes({box::current_period, box::previous_period, box::growth_rate, box::growth_value});
}

}  // namespace calc

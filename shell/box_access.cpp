/*
 * Reads and writes controls' texts by name as GBK bytes. Both get and set resolve the name through
 * find. get reuses the bytes kept during the current handler run, and set drops them before
 * writing so that the next read converts the new text.
 */
#include "shell/box_access.h"

#include "shell/event_dispatch.h"
#include "shell/fatal_error.h"
#include "shell/gbk.h"
#include "shell/handler_run.h"

namespace shell {

Row BoxAccess::find(std::string_view control_name) const {
    const std::string name(control_name);
    if (!toolkit_.main_window_exists()) fatal_error("主窗口不存在，无法访问控件“" + name + "”。");
    const std::optional<Row> row = find_control(control_name);
    if (!row) fatal_error("找不到控件“" + name + "”。");
    return *row;
}

std::optional<std::string> BoxAccess::get(std::string_view control_name) {
    const Row row = find(control_name);
    if (const std::string* converted = converted_text(row)) return *converted;
    const std::u16string text = toolkit_.text(row);
    // An empty text returns before any conversion, so nothing is kept for it and the next read
    // asks the toolkit again.
    if (text.empty()) return std::nullopt;
    std::string bytes = to_gbk(toolkit_, text);
    keep_converted_text(row, bytes);
    return bytes;
}

void BoxAccess::set(std::string_view control_name, std::string_view text) {
    const Row row = find(control_name);
    forget_converted_text(row);
    toolkit_.set_text(row, from_gbk(toolkit_, text));
    if (controls[row].kind == Kind::edit_box) dispatch_event(row, edit_box_event::content_changed);
}

}  // namespace shell

// The handlers' access to the texts of the main window's controls, by name, as GBK bytes.

#include "calc/control_text.h"

#include <string>
#include <vector>

#include <QString>

#include "qt/fatal_error.h"
#include "qt/form_controls.h"
#include "qt/gbk_text.h"
#include "qt/handler_reads.h"
#include "qt/main_window.h"
#include "qt/main_window_form.h"
#include "qt/program.h"

namespace {

// Pairs a control's form description with the main-window widget at the same row; both are
// references, not copies.
struct ControlRef {
    const qt_shell::form::Control& spec;
    QWidget& widget;
};

// An unknown name, or no main window to look in, is a fatal error.
ControlRef find_window_control(std::string_view name) {
    // Converted from UTF-8 only to name the control in the error messages.
    const QString shown_name = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    qt_shell::MainWindow* window = qt_shell::main_window();
    if (window == nullptr) qt_shell::fatal_error(QStringLiteral("主窗口不存在，无法访问控件“%1”。").arg(shown_name));
    const auto row = qt_shell::form::find_control(name);
    if (!row) qt_shell::fatal_error(QStringLiteral("找不到控件“%1”。").arg(shown_name));
    return {qt_shell::form::controls[*row], window->control(*row)};
}

// GBK bytes of a control's text, looked up by the widget's address.
struct ConvertedText {
    const QWidget* control;
    std::string bytes;
};

// Number of live HandlerReads objects. While it is nonzero, conversions are kept in
// converted_texts.
int handlers_running = 0;
std::vector<ConvertedText> converted_texts;

std::string gbk_text_of(const ControlRef& control, const QString& text) {
    // Outside a handler, each read converts again. Inside one, the first conversion for a widget
    // is returned for later reads, even if the widget's text has changed since. The cached entry
    // lasts until a write to that control or the end of the outermost HandlerReads.
    if (handlers_running == 0) return qt_shell::to_gbk(text);
    for (const ConvertedText& converted : converted_texts)
        if (converted.control == &control.widget) return converted.bytes;
    // Holds at most one entry per widget, since a lookup comes first.
    return converted_texts.emplace_back(ConvertedText{&control.widget, qt_shell::to_gbk(text)}).bytes;
}

void forget_converted_text(const QWidget& control) {
    std::erase_if(converted_texts, [&](const ConvertedText& converted) { return converted.control == &control; });
}

}  // namespace

namespace qt_shell {

// Nested handlers only raise the count, so the cache survives until the outermost one ends.
HandlerReads::HandlerReads() { ++handlers_running; }

HandlerReads::~HandlerReads() {
    // Swapping with an empty vector releases the storage, not only the elements.
    if (--handlers_running == 0) std::vector<ConvertedText>().swap(converted_texts);
}

}  // namespace qt_shell

namespace calc {

std::optional<std::string> get_control_text(std::string_view control_name) {
    const ControlRef control = find_window_control(control_name);
    const QString text = qt_shell::control_text(control.spec, control.widget);
    // Empty text gives nullopt, and nothing is cached for it.
    if (text.isEmpty()) return std::nullopt;
    return gbk_text_of(control, text);
}

void set_control_text(std::string_view control_name, std::string_view text) {
    const ControlRef control = find_window_control(control_name);
    // Dropped first, so a later read in the same handler converts the new text.
    forget_converted_text(control.widget);
    qt_shell::set_control_text(control.spec, control.widget, qt_shell::from_gbk(text));
}

}  // namespace calc

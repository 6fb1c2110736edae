#include "qt/key_handling.h"

#include <QKeyEvent>
#include <QWidget>

#include "qt/main_window.h"
#include "shell/keys.h"

namespace qt_shell {
namespace {

shell::Key key_of(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Tab: return shell::Key::tab;
        case Qt::Key_Backtab: return shell::Key::backtab;  // how X delivers Shift+Tab
        case Qt::Key_Return:
        case Qt::Key_Enter: return shell::Key::enter;
        case Qt::Key_Escape: return shell::Key::escape;
        case Qt::Key_PageUp: return shell::Key::page_up;
        case Qt::Key_PageDown: return shell::Key::page_down;
        default: return shell::Key::other;
    }
}

shell::Modifiers modifiers_of(const QKeyEvent& event) {
    const Qt::KeyboardModifiers held = event.modifiers();
    return {held.testFlag(Qt::ControlModifier), held.testFlag(Qt::AltModifier), held.testFlag(Qt::ShiftModifier)};
}

}  // namespace

bool KeyHandling::eventFilter(QObject* receiver, QEvent* event) {
    // A key from the window system passes through here twice, first for the window's QWindow, then for
    // the focused widget: act on the second only.
    if (event->type() != QEvent::KeyPress || !receiver->isWidgetType()) return false;
    if (dynamic_cast<MainWindow*>(static_cast<QWidget*>(receiver)->window()) == nullptr) return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    return shell::on_key(toolkit_, key_of(key), modifiers_of(key));
}

}  // namespace qt_shell

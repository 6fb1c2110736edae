#include "qt/main_window_accessible.h"

#include <QAccessibleWidget>

#include "qt/main_window.h"

namespace qt_shell {
namespace {

// The window class has no meta-object of its own, so it is asked for as a plain widget.
QAccessibleInterface* main_window_factory(const QString& class_name, QObject* object) {
    if (class_name != QLatin1String("QWidget") || !object->isWidgetType()) return nullptr;
    auto* window = dynamic_cast<MainWindow*>(object);
    return window != nullptr ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
}

}  // namespace

void install_main_window_accessibility() {
    static const bool installed = (QAccessible::installFactory(main_window_factory), true);
    (void)installed;
}

}  // namespace qt_shell

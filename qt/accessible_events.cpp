/*
 * Sends screen-reader notifications. A tab switch becomes a selection-removed event on the old
 * tab's child, a selection event on the new one, and a name change on the list. A text change
 * becomes a name change on the widget.
 */
#include "qt/accessible_events.h"

#include <QAccessible>

namespace qt_shell {

void announce_page_selected(QWidget& tabs, int previous, int shown) {
    // Returns before any accessible interface is looked up when nothing is listening.
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&tabs);
    if (list == nullptr) return;
    // Each selection event is sent only if the list has a child at that index.
    if (QAccessibleInterface* left = list->child(previous)) {
        QAccessibleEvent event(left, QAccessible::SelectionRemove);
        QAccessible::updateAccessibility(&event);
    }
    if (QAccessibleInterface* now = list->child(shown)) {
        QAccessibleEvent event(now, QAccessible::Selection);
        QAccessible::updateAccessibility(&event);
    }
    QAccessibleEvent renamed(&tabs, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

void announce_name_changed(QWidget& widget) {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(&widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace qt_shell

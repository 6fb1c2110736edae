#pragma once

// What the widgets tell an active screen reader themselves; their accessible interfaces
// (*_accessible.h) answer its questions. Nothing is sent while no screen reader listens.

#include <QWidget>

namespace qt_shell {

// The tab of page `previous` is no longer selected, the tab of page `shown` is, and the list has the
// name of the page now shown.
void announce_page_selected(QWidget& tabs, int previous, int shown);

// The widget's text, and so its name, changed.
void announce_name_changed(QWidget& widget);

}  // namespace qt_shell

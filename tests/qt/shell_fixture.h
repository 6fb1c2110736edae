/*
 * Wraps qt_test's single main window for QtTest classes. open_window loads the window and reports
 * whether it became active, close_window deletes it, and the lookups fetch form widgets by object
 * name. SHELL_FIXTURE supplies the three slots, so initialise_once runs first and then every test
 * opens and closes its own window.
 */
#pragma once

// Each test gets a freshly built main window, shown and active, on the offscreen platform.

#include <string_view>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "qt/edit_box/edit_box.h"
#include "qt/main_window.h"
#include "tests/qt/test_window.h"

namespace shell_test {

inline qt_shell::MainWindow& window() { return *qt_test::main_window(); }

inline QWidget& control(std::string_view name) {
    QWidget* widget = window().control(name);
    // A name the form lacks stops the whole run through qFatal instead of handing back null.
    if (widget == nullptr) qFatal("no control %s in the form", name.data());
    return *widget;
}

inline qt_shell::EditBox& box(std::string_view name) { return *qobject_cast<qt_shell::EditBox*>(&control(name)); }
inline QPushButton& button(std::string_view name) { return *qobject_cast<QPushButton*>(&control(name)); }

inline QString focused_name() {
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QStringLiteral("(none)");
}

inline void initialise_once() { qt_test::initialise_shell(); }

inline bool open_window() {
    qt_test::load_main_window();
    return QTest::qWaitForWindowActive(qt_test::main_window());
}

inline void close_window() { delete qt_test::main_window(); }

}  // namespace shell_test

#define SHELL_FIXTURE                                      \
    void initTestCase() { shell_test::initialise_once(); } \
    void init() { QVERIFY(shell_test::open_window()); }    \
    void cleanup() { shell_test::close_window(); }

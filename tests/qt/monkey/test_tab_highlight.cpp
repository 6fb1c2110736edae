// The highlight of the tab under the mouse clears when the pointer leaves the tabs, wherever it goes,
// also when it moves from a tab straight onto a control of the page (a fast move reports no point in
// between). The monkey found that the highlight stayed: seed 1, event 42, a click on 增长率计算结果1
// right after one on the shown page's tab.

#include <QTest>

#include "qt/main_window.h"
#include "qt/tab_control.h"
#include "tests/qt/test_window.h"

namespace {

const QColor normal_fill(255, 255, 255);

qt_shell::MainWindow& window() { return *qt_test::main_window(); }
qt_shell::TabControl& tabs() { return window().tab_control(); }

QPoint in_window(const QWidget& widget, QPoint at) { return widget.mapTo(&window(), at); }

// A pixel of the second tab that its caption never covers.
QColor second_tab_fill() { return tabs().grab().toImage().pixel(tabs().tab_rect(1).topLeft() + QPoint(3, 2)); }

}  // namespace

class TabHighlightTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { qt_test::initialise_shell(); }
    void init() {
        qt_test::load_main_window();
        QVERIFY(QTest::qWaitForWindowActive(qt_test::main_window()));
    }
    void cleanup() { delete qt_test::main_window(); }

    void clears_when_the_pointer_leaves_the_tabs_data() {
        QTest::addColumn<QString>("onto");  // a control, or a point of the tab control or of the window
        QTest::addColumn<QPoint>("point");  // where no control is named: in the tab control's coordinates
        QTest::newRow("a label") << QStringLiteral("标签18") << QPoint();
        QTest::newRow("an edit box") << QStringLiteral("销售额收入编辑框1") << QPoint();
        QTest::newRow("a button") << QStringLiteral("毛利率计算结果") << QPoint();
        QTest::newRow("the page area") << QString() << QPoint(10, 40);
        QTest::newRow("the window's margin") << QString() << QPoint(-5, 40);
    }
    void clears_when_the_pointer_leaves_the_tabs() {
        QFETCH(QString, onto);
        QFETCH(QPoint, point);
        QWidget* control = onto.isEmpty() ? nullptr : window().control(onto.toStdString());
        const QPoint target = control ? in_window(*control, control->rect().center()) : in_window(tabs(), point);
        if (control == nullptr) QCOMPARE(window().childAt(target), point.x() < 0 ? nullptr : &tabs());

        QTest::mouseMove(window().windowHandle(), in_window(tabs(), tabs().tab_rect(1).center()));
        QCOMPARE(tabs().hovered_index(), 1);
        QVERIFY(second_tab_fill() != normal_fill);

        QTest::mouseMove(window().windowHandle(), target);
        QCOMPARE(tabs().hovered_index(), -1);
        QCOMPARE(second_tab_fill(), normal_fill);
    }
};

QTEST_MAIN(TabHighlightTest)
#include "test_tab_highlight.moc"

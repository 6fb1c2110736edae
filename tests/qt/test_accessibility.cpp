// What a screen reader finds in the window: each edit box named by the label beside it, each button by
// its caption, the tab control as a list of two page tabs that can be pressed, and where each character
// of a box is drawn. What it hears, and the whole window through a real AT-SPI client, are tested in
// tests/accessibility/.

#include <QAccessible>
#include <QTest>

#include "shell_fixture.h"

using namespace shell_test;
using namespace Qt::StringLiterals;

namespace {

QAccessibleInterface* accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// Depth-first search for the interface of a named widget, starting at the window.
QAccessibleInterface* find_in_tree(QAccessibleInterface* node, const QObject* target) {
    if (node->object() == target) return node;
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i))
            if (QAccessibleInterface* found = find_in_tree(child, target)) return found;
    return nullptr;
}

QAccessibleInterface* tab_list() {
    QAccessibleInterface* window_node = accessible(&window());
    for (int i = 0; i < window_node->childCount(); ++i)
        if (window_node->child(i)->role() == QAccessible::PageTabList) return window_node->child(i);
    return nullptr;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        QAccessible::setActive(true);
        initialise_once();
    }
    void init() { QVERIFY(open_window()); }
    void cleanup() { close_window(); }

    // Named by the label beside it and described by the heading of its calculator, so that boxes with
    // the same label are told apart.
    void edit_boxes_are_named_by_their_labels_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        const QString gross_margin = u"毛利率计算"_s, price = u"算一下以毛利率计算该卖多少?"_s;
        const QString growth = u"同比(同期\\目标)增长率计算"_s;
        QTest::newRow("revenue") << u"销售额收入编辑框1"_s << u"输入商品售价(销售收入)"_s << gross_margin;
        QTest::newRow("cost") << u"销售成本编辑框2"_s << u"输入商品成本(销售成本)"_s << gross_margin;
        QTest::newRow("gross profit") << u"毛利额编辑框3"_s << u"毛利额为"_s << gross_margin;
        QTest::newRow("gross margin") << u"毛利率编辑框4"_s << u"毛利率为"_s << gross_margin;
        QTest::newRow("goods cost") << u"商品成本编辑框5"_s << u"输入商品成本(销售成本)"_s << price;
        QTest::newRow("target margin") << u"商品毛利率编辑框6"_s << u"输入商品毛利率"_s << price;
        QTest::newRow("selling price") << u"销售价格编辑框7"_s << u"销售价为"_s << price;
        QTest::newRow("profit at the price, named like a price box") << u"销售价格编辑框8"_s << u"毛利额为"_s << price;
        QTest::newRow("this period, hidden page") << u"本期数编辑框1"_s << u"输入本期数"_s << growth;
        QTest::newRow("previous period") << u"上期数编辑框2"_s << u"输入上期数"_s << growth;
        QTest::newRow("growth rate") << u"增长率编辑框3"_s << u"增长(下降)率"_s << growth;
        QTest::newRow("growth value") << u"增长值编辑框4"_s << u"增长(下降)值"_s << growth;
    }
    void edit_boxes_are_named_by_their_labels() {
        QFETCH(QString, box);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QAccessibleInterface* node = find_in_tree(accessible(&window()), &control(box.toStdString()));
        QVERIFY2(node != nullptr, "the box is not in the window's accessibility tree");
        QCOMPARE(node->role(), QAccessible::EditableText);
        QCOMPARE(node->text(QAccessible::Name), name);
        QCOMPARE(node->text(QAccessible::Description), description);
    }

    // Named by their captions and described by their calculators' headings, so that the three 计算等于
    // and the three 清空数值 are told apart.
    void buttons_are_named_by_their_captions() {
        const QString gross_margin = u"毛利率计算"_s, price = u"算一下以毛利率计算该卖多少?"_s;
        const QString growth = u"同比(同期\\目标)增长率计算"_s;
        const std::tuple<const char*, QString, QString> buttons[] = {
            {"毛利率计算结果", u"计算等于"_s, gross_margin}, {"清空按钮1", u"清空数值"_s, gross_margin},
            {"售价计算结果1", u"计算等于"_s, price},         {"清空按钮2", u"清空数值"_s, price},
            {"增长率计算结果1", u"计算等于"_s, growth},      {"清空按钮3", u"清空数值"_s, growth}};
        for (const auto& [name, caption, description] : buttons) {
            QAccessibleInterface* node = find_in_tree(accessible(&window()), &control(name));
            QVERIFY2(node != nullptr, name);
            QCOMPARE(node->role(), QAccessible::Button);
            QCOMPARE(node->text(QAccessible::Name), caption);
            QCOMPARE(node->text(QAccessible::Description), description);
        }
    }

    void the_tab_control_lists_two_page_tabs_the_shown_one_selected() {
        QAccessibleInterface* list = tab_list();
        QVERIFY2(list != nullptr, "no page tab list under the window");
        QVERIFY(list->childCount() >= 2);
        QAccessibleInterface* first = list->child(0);
        QAccessibleInterface* second = list->child(1);
        QCOMPARE(first->role(), QAccessible::PageTab);
        QCOMPARE(second->role(), QAccessible::PageTab);
        QCOMPARE(first->text(QAccessible::Name), u"毛利率计算"_s);
        QCOMPARE(second->text(QAccessible::Name), u"同比增长计算"_s);
        QVERIFY(first->state().selected);
        QVERIFY(!second->state().selected);
        QCOMPARE(first->parent(), list);
        QCOMPARE(list->indexOfChild(second), 1);
        // The page tabs lie where the tabs are drawn.
        QCOMPARE(list->childAt(second->rect().center().x(), second->rect().center().y()), second);
        QVERIFY(!first->rect().intersects(second->rect()));
        // The page controls follow the tabs, each once.
        const int box_index = list->indexOfChild(accessible(&control("销售额收入编辑框1")));
        QVERIFY(box_index >= 2);
        QCOMPARE(list->child(box_index)->object(), &control("销售额收入编辑框1"));
    }

    void pressing_a_page_tab_shows_its_page() {
        QAccessibleInterface* second = tab_list()->child(1);
        QAccessibleActionInterface* actions = second->actionInterface();
        QVERIFY(actions != nullptr);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(second->state().selected);
        QVERIFY(!tab_list()->child(0)->state().selected);
        QVERIFY(control("增长率编辑框3").isVisible());
        QVERIFY(!control("销售额收入编辑框1").isVisible());
        QCOMPARE(focused_name(), u"清空按钮3"_s);
    }

    // Each character's rectangle holds its ink and nothing else of the text; the middle of each is that
    // character. A text that fits is centred; of a long one the box shows the end, where the cursor is,
    // and characters far from the cursor have no place.
    void characters_lie_where_the_box_draws_them() {
        qt_shell::EditBox& b = box("毛利额编辑框3");
        QAccessibleTextInterface* text = accessible(&b)->textInterface();
        b.set_text(u"123.5"_s);
        const QImage drawn = b.grab().toImage();
        const QRect inside = b.contentsRect().adjusted(3, 3, -3, -3);  // within the sunken frame
        QRect all;
        for (int i = 0; i < 5; ++i) {
            const QRect global = text->characterRect(i);
            const QRect r(b.mapFromGlobal(global.topLeft()), global.size());
            QVERIFY2(!r.isEmpty() && b.rect().contains(r), qPrintable(QString::number(i)));
            if (i > 0) QCOMPARE(r.left(), all.right() + 1);
            QCOMPARE(text->offsetAtPoint(global.center()), i);
            QVERIFY2(dark_pixels(drawn, r) > 0, qPrintable(u"no ink in the rectangle of character %1"_s.arg(i)));
            all |= r;
        }
        QVERIFY(qAbs(all.center().x() - b.rect().center().x()) <= 2);
        QCOMPARE(dark_pixels(drawn, QRect(inside.left(), all.top(), all.left() - inside.left(), all.height())), 0);
        QCOMPARE(dark_pixels(drawn, QRect(all.right() + 1, all.top(), inside.right() - all.right(), all.height())), 0);
        QCOMPARE(text->offsetAtPoint(b.mapToGlobal(QPoint(inside.left(), all.center().y()))), -1);
        QCOMPARE(text->offsetAtPoint(b.mapToGlobal(QPoint(inside.right(), all.center().y()))), -1);

        const QString long_text(20000, u'8');
        b.set_text(long_text);
        const QRect last = text->characterRect(long_text.size() - 1);
        QVERIFY(!last.isEmpty() && b.rect().contains(QRect(b.mapFromGlobal(last.topLeft()), last.size())));
        QVERIFY(text->characterRect(0).isEmpty());
        QCOMPARE(text->offsetAtPoint(last.center()), long_text.size() - 1);
    }

private:
    static int dark_pixels(const QImage& image, const QRect& area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(image.pixel(x, y)) < 128) ++count;
        return count;
    }
};

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"

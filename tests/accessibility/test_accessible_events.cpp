// What a screen reader's bridge hears from the window, in the process, with the platform's accessibility
// switched on (on an X server: the offscreen platform has none): every change of a box's text with what
// went and what came, the selection and the cursor only when they move, and a page switch before the
// focus lands on the new page. The same through a real AT-SPI client: test_atspi.py.

#include <algorithm>
#include <functional>

#include <QAccessible>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>

#include "calc/control_text.h"
#include "qt/tab_control.h"
#include "shell_fixture.h"

using namespace shell_test;
using namespace Qt::StringLiterals;

namespace {

// Returns the accessibility interface Qt provides for the object. The tests use it for a box's
// text interfaces and for the tab list.
QAccessibleInterface* accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// The tab control's interface; its Name is read after a page switch.
QAccessibleInterface* tab_list() { return accessible(&window().tab_control()); }

// One event as a screen reader's bridge receives it.
struct Heard {
    QAccessible::Event type;
    QString source;     // the object's name, or the accessible name of an object without one
    int position = -1;  // text changes: where; the cursor: where it is; a selection: its start
    int end = -1;       // a selection: its end
    QString removed = {};
    QString inserted = {};

    friend bool operator==(const Heard&, const Heard&) = default;
};

// The failure message lists each event as its type in hex, source, range, and removed and inserted
// text. It shows "(none)" for an empty list, so missing events are visible.
QString describe(const QList<Heard>& events) {
    QStringList lines;
    for (const Heard& e : events)
        lines << u"%1 %2 %3..%4 -\"%5\" +\"%6\""_s.arg(int(e.type), 0, 16)
                     .arg(e.source)
                     .arg(e.position)
                     .arg(e.end)
                     .arg(e.removed, e.inserted);
    return lines.isEmpty() ? u"(none)"_s : lines.join(u"; ");
}

// Filled by record once it is installed as the update handler. It is cleared by init and again by
// each case just before its action, so events from set_text and prepare are never compared.
QList<Heard> heard;

// The source is the object's name when it has one. Otherwise it is the interface's accessible
// Name, whether the object has an empty name or there is no object at all. Each case downcasts to
// the event subclass that matches its type.
void record(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    QObject* object = event->object();
    Heard e{event->type(), object != nullptr ? object->objectName()
                           : iface           ? iface->text(QAccessible::Name)
                                             : QString()};
    if (object != nullptr && e.source.isEmpty() && iface != nullptr) e.source = iface->text(QAccessible::Name);
    switch (event->type()) {
        case QAccessible::TextInserted: {
            auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
            e.position = inserted->changePosition();
            e.inserted = inserted->textInserted();
            break;
        }
        case QAccessible::TextRemoved: {
            auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
            e.position = removed->changePosition();
            e.removed = removed->textRemoved();
            break;
        }
        case QAccessible::TextUpdated: {
            auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
            e.position = updated->changePosition();
            e.removed = updated->textRemoved();
            e.inserted = updated->textInserted();
            break;
        }
        // A caret event carries only the position, so end stays -1, matching caret().
        case QAccessible::TextCaretMoved:
            e.position = static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
            break;
        case QAccessible::TextSelectionChanged: {
            auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
            e.position = selection->selectionStart();
            e.end = selection->selectionEnd();
            break;
        }
        // Other types, such as focus, selection and name changes, keep only their type and source.
        default: break;
    }
    heard.append(e);
}

// Keeps the order in which events were heard, so the tests check sequence as well as content.
QList<Heard> heard_of(std::initializer_list<QAccessible::Event> types) {
    QList<Heard> found;
    for (const Heard& e : heard)
        if (std::find(types.begin(), types.end(), e.type) != types.end()) found.append(e);
    return found;
}

// The source is left empty; heard events are compared only after anonymous() clears theirs.
Heard inserted(int at, const QString& text) { return {QAccessible::TextInserted, {}, at, -1, {}, text}; }
Heard removed(int at, const QString& text) { return {QAccessible::TextRemoved, {}, at, -1, text, {}}; }
Heard updated(int at, const QString& old_text, const QString& text) {
    return {QAccessible::TextUpdated, {}, at, -1, old_text, text};
}
Heard caret(int at) { return {QAccessible::TextCaretMoved, {}, at}; }
Heard selected(int start, int end) { return {QAccessible::TextSelectionChanged, {}, start, end}; }

// Characters are sent one at a time, each as a key click that carries the character as its text.
void type_text(qt_shell::EditBox& box, const QString& text) {
    for (QChar c : text) QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString(c), {});
}

// A box's events with their source left out, for comparison with the expected ones.
QList<Heard> anonymous(QList<Heard> events) {
    // The list is taken by value, so the caller's events keep their sources.
    for (Heard& e : events) e.source.clear();
    return events;
}

// Per case: before is set with set_text, then prepare runs, and its events are discarded. Only
// what act causes is compared with expected, in order.
struct BoxCase {
    const char* what;
    QString before;
    std::function<void(qt_shell::EditBox&)> prepare;
    std::function<void(qt_shell::EditBox&)> act;
    QList<Heard> expected;
};

const auto nothing = [](qt_shell::EditBox&) {};
// The one box every case drives. The same name goes to calc::set_control_text, so writes by the
// program reach this box.
const char* const result_box = "毛利额编辑框3";

}  // namespace

class AccessibleEventsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // A window is opened once to let the platform switch accessibility on, with up to 60 s to
        // do so. The handler is installed only after that window closes, so its events are never
        // recorded.
        initialise_once();
        QVERIFY(open_window());
        QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(), "the platform's accessibility is not on", 60000);
        close_window();
        QAccessible::installUpdateHandler(record);
    }
    void init() {
        // Each test starts from a fresh window and an empty log.
        QVERIFY(open_window());
        heard.clear();
    }
    void cleanup() { close_window(); }

    // Every way the text changes is heard with what went and what came, where.
    void each_change_of_a_box_text_is_heard_with_its_text() {
        // The clipboard is set before the cases, so the paste case inserts "45" at the end of
        // "12".
        QGuiApplication::clipboard()->setText(u"45"_s);
        const auto key = [](Qt::Key k) { return [k](qt_shell::EditBox& b) { QTest::keyClick(&b, k); }; };
        const BoxCase cases[] = {
            {"typing", u"12"_s, nothing, [](auto& b) { type_text(b, u"3"_s); }, {inserted(2, u"3"_s)}},
            {"backspace", u"123"_s, nothing, key(Qt::Key_Backspace), {removed(2, u"3"_s)}},
            {"delete", u"123"_s, [](auto& b) { b.set_cursor_position(0); }, key(Qt::Key_Delete), {removed(0, u"1"_s)}},
            {"delete at the end", u"12"_s, nothing, key(Qt::Key_Delete), {}},
            {"typing over a selection",
             u"123"_s,
             [](auto& b) { b.select_all(); },
             [](auto& b) { type_text(b, u"9"_s); },
             {removed(0, u"123"_s), inserted(0, u"9"_s)}},
            {"paste", u"12"_s, nothing, [](auto& b) { b.paste(); }, {inserted(2, u"45"_s)}},
            {"cut", u"123"_s, [](auto& b) { b.select_all(); }, [](auto& b) { b.cut(); }, {removed(0, u"123"_s)}},
            {"undoing typing",
             u"12"_s,
             [](auto& b) { type_text(b, u"34"_s); },
             [](auto& b) { b.undo(); },
             {removed(3, u"4"_s), removed(2, u"3"_s)}},
            {"redoing it",
             u"12"_s,
             [](auto& b) { type_text(b, u"3"_s), b.undo(); },
             [](auto& b) { b.redo(); },
             {inserted(2, u"3"_s)}},
            {"an input method's commit",
             u"12"_s,
             nothing,
             [](auto& b) {
                 // A commit with no preedit text inserts at the cursor, here the end of "12", at
                 // position 2.
                 QInputMethodEvent commit;
                 commit.setCommitString(u"中"_s);
                 QApplication::sendEvent(&b, &commit);
             },
             {inserted(2, u"中"_s)}},
            {"the program writes a result",
             u"7"_s,
             nothing,
             [](auto&) { calc::set_control_text(result_box, "30"); },
             {updated(0, u"7"_s, u"30"_s)}},
            {"into an empty box",
             {},
             nothing,
             [](auto&) { calc::set_control_text(result_box, "30"); },
             {inserted(0, u"30"_s)}},
            {"the same result again, heard again",
             u"30"_s,
             nothing,
             [](auto&) { calc::set_control_text(result_box, "30"); },
             {updated(0, u"30"_s, u"30"_s)}},
            {"the program empties the box",
             u"30"_s,
             nothing,
             [](auto&) { calc::set_control_text(result_box, ""); },
             {removed(0, u"30"_s)}},
            {"an edit through the editable-text interface",
             u"12"_s,
             nothing,
             [](auto& b) { accessible(&b)->editableTextInterface()->replaceText(0, 1, u"9"_s); },
             {removed(0, u"1"_s), inserted(0, u"9"_s)}},
        };
        qt_shell::EditBox& b = box(result_box);
        // Focus is set once for all cases; key events go straight to the box.
        b.setFocus();
        for (const BoxCase& c : cases) {
            // set_text resets the text between cases; the events it causes come before heard is
            // cleared.
            b.set_text(c.before);
            c.prepare(b);
            heard.clear();
            c.act(b);
            // Only text changes are kept here; caret and selection events are checked by the next
            // test.
            const QList<Heard> got =
                heard_of({QAccessible::TextInserted, QAccessible::TextRemoved, QAccessible::TextUpdated});
            // The source is checked separately because anonymous() clears it before the full
            // comparison.
            for (const Heard& e : got) QVERIFY2(e.source == QString::fromUtf8(result_box), c.what);
            // Both order and content must match. For example, typing over a selection must be
            // heard as a removal followed by an insertion, not as a single update.
            QVERIFY2(anonymous(got) == c.expected, qPrintable(u"%1: heard %2"_s.arg(c.what, describe(got))));
        }
    }

    // The selection is heard when it changes, the cursor when it moves, and nothing when neither does.
    void selection_and_cursor_are_heard_when_they_move() {
        const auto key = [](Qt::Key k, Qt::KeyboardModifiers held = {}) {
            return [k, held](qt_shell::EditBox& b) { QTest::keyClick(&b, k, held); };
        };
        const BoxCase cases[] = {
            {"selecting all leaves the cursor at the end",
             u"123"_s,
             nothing,
             [](auto& b) { b.select_all(); },
             {selected(0, 3)}},
            {"moving the cursor ends the selection",
             u"123"_s,
             [](auto& b) { b.select_all(); },
             [](auto& b) { b.set_cursor_position(1); },
             {selected(1, 1), caret(1)}},
            {"shift and an arrow select",
             u"12"_s,
             nothing,
             key(Qt::Key_Left, Qt::ShiftModifier),
             {selected(1, 2), caret(1)}},
            {"typing moves the cursor only", u"12"_s, nothing, [](auto& b) { type_text(b, u"3"_s); }, {caret(3)}},
            {"the cursor put where it is", u"12"_s, nothing, [](auto& b) { b.set_cursor_position(2); }, {}},
            {"a selection set through the text interface",
             u"1234"_s,
             nothing,
             [](auto& b) { accessible(&b)->textInterface()->setSelection(0, 1, 3); },
             {selected(1, 3), caret(3)}},
        };
        qt_shell::EditBox& b = box(result_box);
        b.setFocus();
        for (const BoxCase& c : cases) {
            b.set_text(c.before);
            c.prepare(b);
            heard.clear();
            c.act(b);
            const QList<Heard> got =
                anonymous(heard_of({QAccessible::TextCaretMoved, QAccessible::TextSelectionChanged}));
            QVERIFY2(got == c.expected, qPrintable(u"%1: heard %2"_s.arg(c.what, describe(got))));
        }
    }

    // The tabs' selection and the list's new name come before the focus lands on the page.
    void a_page_switch_is_heard_before_the_focus_moves() {
        // Page 1 of the fresh window opened by init.
        window().tab_control().select_page(1);
        const QList<Heard> got = heard_of(
            {QAccessible::SelectionRemove, QAccessible::Selection, QAccessible::NameChanged, QAccessible::Focus});
        // Sources are compared here, and positions keep their default -1. The order requires the
        // selection changes and the new name to come before the focus.
        const QList<Heard> expected{{QAccessible::SelectionRemove, u"毛利率计算"_s},
                                    {QAccessible::Selection, u"同比增长计算"_s},
                                    {QAccessible::NameChanged, u"同比增长计算"_s},
                                    {QAccessible::Focus, u"清空按钮3"_s}};
        QVERIFY2(got == expected, qPrintable(describe(got)));
        // After the switch, the tab list's accessible Name is the new page's name.
        QCOMPARE(tab_list()->text(QAccessible::Name), u"同比增长计算"_s);
    }
};

// QTEST_MAIN creates the application and runs the slots. The moc include is needed because the
// class uses Q_OBJECT in this .cpp file.
QTEST_MAIN(AccessibleEventsTest)
#include "test_accessible_events.moc"

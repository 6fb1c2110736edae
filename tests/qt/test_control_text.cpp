// The handlers' box access: what is written reads back exactly, empty boxes read as no text, and texts
// cross between the boxes (Unicode) and the handlers (GBK bytes).

#include <QSignalSpy>
#include <QStringEncoder>
#include <QTest>

#include "calc/control_text.h"
#include "shell/event_dispatch.h"
#include "shell_fixture.h"

using namespace shell_test;
using namespace Qt::StringLiterals;

namespace {

// Names of the edit boxes that raised content-changed, in the order raised. The list lives for the
// whole run, so the test that uses it clears it first.
QList<QString> content_changed;

// Listener for shell::listen_to_events. It keeps only the content-changed event of an owner row
// whose kind is an edit box. Events with no owner, events of other control kinds and other event
// numbers on edit boxes are all dropped.
void record_content_changed(std::optional<shell::Row> owner, int event_number) {
    if (owner && shell::controls[*owner].kind == shell::Kind::edit_box &&
        event_number == shell::edit_box_event::content_changed)
        content_changed.append(QString::fromUtf8(shell::controls[*owner].name.data()));
}

}  // namespace

class ControlTextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    SHELL_FIXTURE

    void read_after_write_data() {
        // Each row pairs the bytes a handler writes with the text the box must show. The same
        // bytes must then come back unchanged, so the conversion is checked in both directions on
        // one box.
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("shown");
        QTest::newRow("result") << QByteArray("142.8571428571") << u"142.8571428571"_s;
        QTest::newRow("infinity") << QByteArray("-1.#INF") << u"-1.#INF"_s;
        QTest::newRow("full-width") << QByteArray("\xA3\xAD\xA3\xB3\xA3\xAE\xA3\xB5") << u"－３．５"_s;
        QTest::newRow("Chinese") << QByteArray("\xC3\xAB\xC0\xFB\xC2\xCA") << u"毛利率"_s;
        QTest::newRow("spaces kept") << QByteArray("  7 ") << u"  7 "_s;
        // 40000 characters, past 32767, so neither the write nor the read may cut a long text
        // short.
        QTest::newRow("longer than 32767") << QByteArray(40000, '9') << QString(40000, u'9');
    }
    void read_after_write() {
        QFETCH(QByteArray, written);
        QFETCH(QString, shown);
        // The view takes the array's size explicitly, so the whole 40000-byte row is passed
        // without scanning for a terminator.
        const std::string_view bytes(written.constData(), written.size());
        calc::set_control_text("毛利额编辑框3", bytes);
        QCOMPARE(box("毛利额编辑框3").text(), shown);
        const std::optional<std::string> read = calc::get_control_text("毛利额编辑框3");
        QVERIFY(read.has_value());
        QCOMPARE(QByteArray::fromStdString(*read), written);
    }

    void an_empty_box_reads_as_no_text() {
        // A box never written reads as no value rather than as an empty string.
        QVERIFY(!calc::get_control_text("增长率编辑框3").has_value());  // on the hidden page, too
        // Writing 12 first makes the empty write below a real clear of existing text.
        calc::set_control_text("销售成本编辑框2", "12");
        calc::set_control_text("销售成本编辑框2", "");
        QVERIFY(!calc::get_control_text("销售成本编辑框2").has_value());
    }

    void typed_full_width_text_reads_as_gbk_bytes() {
        // Each full-width character is sent as the text of a key event with Key_unknown, so it
        // arrives as typed input and not through set_text.
        for (QChar typed : u"１２３．５"_s)
            QTest::sendKeyEvent(QTest::Click, &box("销售额收入编辑框1"), Qt::Key_unknown, QString(typed), {});
        QCOMPARE(box("销售额收入编辑框1").text(), u"１２３．５"_s);
        QCOMPARE(QByteArray::fromStdString(calc::get_control_text("销售额收入编辑框1").value()),
                 QByteArray("\xA3\xB1\xA3\xB2\xA3\xB3\xA3\xAE\xA3\xB5"));
    }

    void characters_outside_gbk_read_as_question_marks() {
        box("本期数编辑框1").set_text(u"a\U0001F600〜b"_s);
        QCOMPARE(QByteArray::fromStdString(calc::get_control_text("本期数编辑框1").value()), QByteArray("a??b"));
    }

    // The ends of each range of the characters Unicode calls default-ignorable, which the converter by
    // itself drops: each reads as one "?", alone, between digits and after full-width ones.
    void characters_without_width_read_as_question_marks_data() {
        QTest::addColumn<uint>("code_point");
        for (char32_t c :
             {0x00ADU, 0x034FU, 0x061CU,  0x115FU,  0x1160U,  0x17B4U,  0x17B5U,  0x180BU, 0x180FU, 0x200BU,
              0x200FU, 0x202AU, 0x202EU,  0x2060U,  0x206FU,  0x3164U,  0xFE00U,  0xFE0FU, 0xFEFFU, 0xFFA0U,
              0xFFF0U, 0xFFF8U, 0x1BCA0U, 0x1BCA3U, 0x1D173U, 0x1D17AU, 0xE0000U, 0xE0FFFU})
            QTest::addRow("U+%04X", unsigned(c)) << uint(c);
    }
    void characters_without_width_read_as_question_marks() {
        QFETCH(uint, code_point);
        const char32_t character = code_point;
        const QString c = QStringView(QChar::fromUcs4(character)).toString();  // fromUcs4 would drop a BOM
        // The plain GBK encoder must drop the character on its own. That way each row tests the
        // substitution done by get_control_text, not the encoder's own output.
        QStringEncoder plain("GBK");
        QVERIFY2(QByteArray(plain.encode(c)).isEmpty(), "the converter alone keeps this character");
        // Three placements: alone, between ASCII digits, and twice after a full-width digit. The
        // last must give that digit's GBK bytes followed by one ? per copy.
        const std::pair<QString, QByteArray> cases[] = {
            {c, "?"}, {u"1"_s + c + u"5"_s, "1?5"}, {u"１"_s + c + c, "\xA3\xB1??"}};
        for (const auto& [text, bytes] : cases) {
            box("上期数编辑框2").set_text(text);
            QCOMPARE(QByteArray::fromStdString(calc::get_control_text("上期数编辑框2").value()), bytes);
        }
    }

    // The content-changed event, as the shell raises it: once for a program write, once per edit typed.
    void writing_and_typing_raise_content_changed_once_and_labels_take_text_too() {
        content_changed.clear();
        // The listener is installed only for this test.
        shell::listen_to_events(record_content_changed);
        calc::set_control_text("上期数编辑框2", "3");
        QCOMPARE(content_changed, QList<QString>{u"上期数编辑框2"_s});
        QTest::keyClicks(&box("销售成本编辑框2"), u"45"_s);
        // Typing 45 is two edits, so the list grows from one entry to three.
        QCOMPARE(content_changed, (QList<QString>{u"上期数编辑框2"_s, u"销售成本编辑框2"_s, u"销售成本编辑框2"_s}));
        // The listener is removed before the label is written, so events from the label are not
        // recorded.
        shell::listen_to_events(nullptr);
        // A label takes text through the same call, and its bytes read back unchanged.
        calc::set_control_text("标签9", "\xC3\xAB");
        QCOMPARE(QByteArray::fromStdString(calc::get_control_text("标签9").value()), QByteArray("\xC3\xAB"));
    }
};

QTEST_MAIN(ControlTextTest)
#include "test_control_text.moc"

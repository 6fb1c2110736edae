// The built window against its form: every row made as it says, the captions, fonts, window settings
// and stacking.

#include <QFontInfo>
#include <QStringEncoder>
#include <QTest>

#include "qt/edit_box/edit_box.h"
#include "qt/fonts.h"
#include "qt/form_label.h"
#include "qt/tab_control.h"
#include "shell_fixture.h"

using namespace shell_test;
using namespace Qt::StringLiterals;
namespace form = shell;

// Declared so that std::size_t can be a column type in the data-driven tests below; each row
// carries the index of a control in the form.
Q_DECLARE_METATYPE(std::size_t)

class MainWindowFormTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    SHELL_FIXTURE

    void every_control_is_built_as_its_row_says_data() {
        // Each row of the form becomes one data row, tagged with the control's name so a failure
        // names the control it concerns.
        QTest::addColumn<std::size_t>("row");
        for (std::size_t row = 0; row < form::controls.size(); ++row)
            QTest::newRow(form::controls[row].name.data()) << row;
    }
    // Compares one built widget with its row in the form: parent, object name, geometry, pixel
    // size and weight of the font, focus policy, and whether it starts visible. The kind-specific
    // checks then cover the label text, the edit box class and input methods, and the button text.
    void every_control_is_built_as_its_row_says() {
        QFETCH(std::size_t, row);
        const form::Control& spec = form::controls[row];
        // window().control(row) gives the widget built for the same row index that spec was taken
        // from.
        QWidget& widget = window().control(row);
        QCOMPARE(widget.parentWidget(), &window().tab_control());
        QCOMPARE(widget.objectName(), QString::fromUtf8(spec.name.data(), spec.name.size()));
        QCOMPARE(widget.geometry(), QRect(spec.rect.left, spec.rect.top, spec.rect.width, spec.rect.height));
        QCOMPARE(widget.font().pixelSize(), qt_shell::pixel_size(spec.font));
        QCOMPARE(widget.font().weight(), QFont::Weight(spec.font.weight));
        QCOMPARE(widget.focusPolicy(), spec.takes_focus ? Qt::StrongFocus : Qt::NoFocus);
        // The window starts on page 0, so only that page's controls are visible at first; those of
        // page 1 are built but hidden.
        QCOMPARE(widget.isVisibleTo(&window()), spec.page == 0);
        const QString text = QString::fromUtf8(spec.text.data(), spec.text.size());
        switch (spec.kind) {
            case form::Kind::label: QCOMPARE(static_cast<qt_shell::FormLabel&>(widget).text(), text); break;
            case form::Kind::edit_box: {
                // A qobject_cast here checks that the widget really is an EditBox; the label and
                // button branches only cast.
                auto* edit = qobject_cast<qt_shell::EditBox*>(&widget);
                QVERIFY(edit != nullptr);
                QVERIFY(edit->text().isEmpty());
                QVERIFY(edit->testAttribute(Qt::WA_InputMethodEnabled));
                break;
            }
            case form::Kind::button: {
                auto& push = static_cast<QPushButton&>(widget);
                QCOMPARE(push.text(), text);
                // Neither flag is set, so Qt's default-button handling never turns Enter into a
                // click; the shell's key table decides what Enter does.
                QVERIFY(!push.autoDefault());
                QVERIFY(!push.isDefault());
                break;
            }
        }
    }

    // Worked count: in GBK each of these Chinese characters takes two bytes and each space one.
    // That gives 16 + 5×2 + 15 = 41 for the first caption and 15 + 6×2 + 14 = 41 for the second.
    void captions_are_41_gbk_bytes_with_their_spaces() {
        QStringEncoder gbk("GBK");
        const QString first = QString::fromUtf8(form::tab_control.captions[0].data());
        const QString second = QString::fromUtf8(form::tab_control.captions[1].data());
        QCOMPARE(first, QString(16, u' ') + u"毛利率计算"_s + QString(15, u' '));
        QCOMPARE(second, QString(15, u' ') + u"同比增长计算"_s + QString(14, u' '));
        QCOMPARE(QByteArray(gbk.encode(first)).size(), 41);
        QCOMPARE(QByteArray(gbk.encode(second)).size(), 41);
    }

    void song_face_measures_six_and_twelve_pixels() {
        const QFont font = qt_shell::make_font(shell::default_gui_font);
        QCOMPARE(QFontInfo(font).pixelSize(), 12);
        // With a 6-pixel space and a 12-pixel Chinese character, the first caption measures 16×6 +
        // 5×12 + 15×6 = 96 + 60 + 90 = 246 pixels, six pixels per GBK byte.
        QCOMPARE(QFontMetrics(font).horizontalAdvance(QString::fromUtf8(form::tab_control.captions[0].data())), 246);
        QCOMPARE(QApplication::font().pixelSize(), 12);
        QVERIFY(font.styleStrategy() & QFont::NoAntialias);
    }

    void window_settings() {
        QCOMPARE(window().windowTitle(), u"Quellmar"_s);
        const Qt::WindowFlags flags = window().windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes fix the window's size.
        QCOMPARE(window().minimumSize(), window().maximumSize());
        QVERIFY(window().width() >= 543 && window().height() >= 327);
        QCOMPARE(window().tab_control().geometry(), QRect(9, 7, 527, 313));
        QVERIFY(!QApplication::windowIcon().isNull());
        // The window is asked to go full screen; QTRY_VERIFY then polls until the request has been
        // turned back.
        window().setWindowState(Qt::WindowFullScreen);
        QTRY_VERIFY(!(window().windowState() & Qt::WindowFullScreen));
    }

    // Where two controls overlap, the one listed first is on top.
    void overlapping_controls_data() {
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        // Each row names the control expected on top (upper) and the one it covers (lower), as
        // their object names.
        QTest::newRow("标签14") << u"毛利额编辑框3"_s << u"标签14"_s;
        QTest::newRow("标签15") << u"毛利率编辑框4"_s << u"标签15"_s;
        QTest::newRow("标签26") << u"销售价格编辑框8"_s << u"标签26"_s;
        QTest::newRow("标签25") << u"销售价格编辑框7"_s << u"标签25"_s;
        QTest::newRow("box 8") << u"标签30"_s << u"销售价格编辑框8"_s;
        QTest::newRow("box 7") << u"标签29"_s << u"销售价格编辑框7"_s;
        QTest::newRow("标签13") << u"增长率计算结果1"_s << u"标签13"_s;
        QTest::newRow("box 3") << u"标签6"_s << u"增长率编辑框3"_s;
        QTest::newRow("box 2") << u"标签11"_s << u"上期数编辑框2"_s;
        QTest::newRow("box 1 right") << u"标签11"_s << u"本期数编辑框1"_s;
        QTest::newRow("box 1 left") << u"标签12"_s << u"本期数编辑框1"_s;
    }
    void overlapping_controls() {
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        QWidget* top = window().findChild<QWidget*>(upper);
        QWidget* bottom = window().findChild<QWidget*>(lower);
        QVERIFY(top && bottom);
        // Overlapping widgets can only be compared while their page is shown, so the page of the
        // upper control is shown first; find_control's result is dereferenced without a check,
        // since the name was already found just above.
        window().show_page_controls(form::controls[*form::find_control(upper.toStdString())].page);
        const QRect overlap = top->geometry() & bottom->geometry();
        QVERIFY(!overlap.isEmpty());
        // childAt gives the topmost child under a point, so the centre of the shared rectangle
        // must hit the upper control.
        QCOMPARE(window().tab_control().childAt(overlap.center()), top);
    }
};

QTEST_MAIN(MainWindowFormTest)
#include "test_main_window_form.moc"

// The form's edit box against the platform's line edit: the same keys, clicks, drags and drops give the
// same text, cursor, selection, clipboard and primary selection, and the same state draws the same
// pixels, under the key scheme of the platform the test runs on (CMake runs it offscreen, which has the
// Windows scheme, and on X11 under Xvfb with KDE's and with GNOME's); a text far too long for the
// platform's box is shown, scrolled and edited like a short one, and handed out whole.
// QUELLMAR_SHOW_STATES=1 prints the line edit's state after each sequence of keys or clicks.

#include <functional>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

#include "qt/edit_box/edit_box.h"
#include "qt/edit_box/edit_keys.h"
#include "qt/fonts.h"

using namespace Qt::StringLiterals;

namespace {

// One step a user takes in a box: a key with modifiers, typed text, a click (or press, move, release,
// double click) of a mouse button at a place in the box, or text put on the clipboard or the primary
// selection by another program.
struct Step {
    // Kind decides which other fields a step uses: key reads k and modifiers; typed, clipboard and
    // primary read text; the five mouse kinds read x, button and modifiers. The member order
    // matters, since the helpers below fill the fields by aggregate initialisation in that order.
    enum Kind { key, typed, click, press, move, release, double_click, clipboard, primary } kind = key;
    // k is read only for key steps, so every other kind leaves it at Key_unknown.
    Qt::Key k = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text;
    // Horizontal pixel position in the box's own coordinates; the vertical position is always
    // mouse_y.
    int x = 0;
    Qt::MouseButton button = Qt::LeftButton;
};
using Steps = QList<Step>;

// Fields are filled in member order (kind, k, modifiers, text), and the rest keep their defaults;
// for example key(Qt::Key_Left, shift) leaves x at 0 and button at LeftButton, which apply never
// reads for a key.
Step key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { return {Step::key, k, m, {}}; }
Step type(const QString& text) { return {Step::typed, Qt::Key_unknown, Qt::NoModifier, text}; }
// One helper serves press, move, release, click and double_click; the kind alone chooses which
// QTest call apply makes.
Step mouse(Step::Kind kind, int x, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers m = Qt::NoModifier) {
    return {kind, Qt::Key_unknown, m, {}, x, button};
}
// Stands for a copy made in another program: apply puts the text on the clipboard without touching
// the box.
Step on_clipboard(const QString& text) { return {Step::clipboard, Qt::Key_unknown, Qt::NoModifier, text}; }
// Where the platform has no primary selection, apply makes this step do nothing, so the same rows
// run under every key scheme.
Step on_primary(const QString& text) { return {Step::primary, Qt::Key_unknown, Qt::NoModifier, text}; }

// Half the 30-pixel height Pair gives each box, so every mouse event lands on the vertical middle
// of the text line.
constexpr int mouse_y = 15;

// Sends one step to a box; mouse kinds act at (step.x, mouse_y). Each case but typed returns the
// void result of its call, so only typed steps reach the loop after the switch.
void apply(QWidget& box, const Step& step) {
    const QPoint at(step.x, mouse_y);
    switch (step.kind) {
        case Step::key: return QTest::keyClick(&box, step.k, step.modifiers);
        case Step::click: return QTest::mouseClick(&box, step.button, step.modifiers, at);
        case Step::press: return QTest::mousePress(&box, step.button, step.modifiers, at);
        case Step::move: return QTest::mouseMove(&box, at);
        case Step::release: return QTest::mouseRelease(&box, step.button, step.modifiers, at);
        case Step::double_click: return QTest::mouseDClick(&box, step.button, step.modifiers, at);
        case Step::clipboard: return QGuiApplication::clipboard()->setText(step.text);
        case Step::primary:
            // Without a primary selection (offscreen, Windows scheme) the text goes nowhere, and a
            // later middle click finds nothing to paste.
            if (QGuiApplication::clipboard()->supportsSelection())
                QGuiApplication::clipboard()->setText(step.text, QClipboard::Selection);
            return;
        case Step::typed: break;
    }
    // Beyond Latin-1 a character arrives as a key event that carries only its text, as from a keyboard
    // layout that has it.
    for (const QChar c : step.text) {
        // An ASCII character goes through keyClicks, which gives it a key code as a real key press
        // would.
        if (c.unicode() < 0x80) {
            QTest::keyClicks(&box, QString(c));
            continue;
        }
        // Only a press is sent, carrying Key_unknown and the character as text, one QChar at a
        // time.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&box, &press);
    }
}

// Run before each sequence of steps, so the box under test never sees what the other box copied.
void clear_clipboards() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // The selection is cleared only where it exists.
    if (clipboard->supportsSelection()) clipboard->clear(QClipboard::Selection);
}

// What the clipboard and the primary selection (where the platform has one) hold.
QString clipboards() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Both clipboards go into one string that run appends to the state, so a difference in what a
    // box copied shows up in the same QCOMPARE.
    QString held = u" clipboard \"%1\""_s.arg(clipboard->text());
    if (clipboard->supportsSelection()) held += u" primary \"%1\""_s.arg(clipboard->text(QClipboard::Selection));
    return held;
}

// A line edit and an edit box side by side in one window, alike in size, font and colours.
struct Pair {
    // Declared first, so it is built before the two boxes that take it as parent; its destructor
    // deletes them.
    QWidget window;
    QLineEdit* reference = new QLineEdit(&window);
    qt_shell::EditBox* ours = new qt_shell::EditBox(&window);

    // Callers that click as far as x = 198 or compare long rows of text pass 200 for the width.
    explicit Pair(int width = 110, int pixel_size = 20) {
        // The caret shows steadily, so that a focused look never depends on the phase of its blinking.
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        // The same bold pixel font goes to both boxes, so any pixel difference comes from drawing
        // and not from the font.
        QFont font(u"DejaVu Sans"_s);
        font.setPixelSize(pixel_size);
        font.setBold(true);
        for (QWidget* box : {static_cast<QWidget*>(reference), static_cast<QWidget*>(ours)}) {
            box->setFont(font);
            box->resize(width, 30);
        }
        // The line edit takes the box's alignment, and an unlimited length instead of QLineEdit's
        // default 32767 characters, so a long text is not cut short in the line edit alone.
        reference->setAlignment(qt_shell::EditBox::alignment());
        reference->setMaxLength(std::numeric_limits<int>::max());
        // 40 pixels down, below the line edit's 30, so the two boxes never overlap in the 80-pixel
        // window.
        ours->move(0, 40);
        window.resize(width, 80);
        window.show();
        // Focus and key events need an active window; without one no test here can mean anything,
        // so the whole run stops.
        if (!QTest::qWaitForWindowActive(&window)) qFatal("the test window did not become active");
    }

    // Both boxes start every comparison from the same text.
    void set_text(const QString& text) {
        reference->setText(text);
        ours->set_text(text);
    }

    // Focus first, so that the caret is in the first phase of its blinking in both.
    QImage look_of(QWidget& box, bool focused) {
        // Unfocused means the window itself takes the focus, which takes it from either box.
        if (focused)
            box.setFocus(Qt::OtherFocusReason);
        else
            window.setFocus();
        // A box whose focus did not move as asked would be grabbed with the wrong look, so the run
        // stops instead of comparing it.
        if (box.hasFocus() != focused) qFatal("the box did not take or leave the focus");
        // grab renders the widget as it would draw now, which is what the pixel comparisons look
        // at.
        return box.grab().toImage();
    }
};

// Both overloads write the same format, so the two boxes are compared as strings and a difference
// names its part.
QString state(const QLineEdit& box) {
    return u"text \"%1\" cursor %2 selected \"%3\""_s.arg(box.text()).arg(box.cursorPosition()).arg(box.selectedText());
}

// The box's cursor and selection come from its EditLine, not from the widget.
QString state(const qt_shell::EditBox& box) {
    const qt_shell::EditLine& line = box.line();
    return u"text \"%1\" cursor %2 selected \"%3\""_s.arg(box.text()).arg(line.cursor()).arg(line.selected_text());
}

// Runs the steps on the line edit, then on the box, each from `start` with empty clipboards and the focus,
// and gives for each its state and clipboards after them, and its focused look.
struct Outcome {
    // State and clipboards in one string, for a single QCOMPARE.
    QString state;
    QImage look;
};

// Each box is drawn before every step, as on a screen: the line edit places its text only when drawn.
template <class Box>
Outcome run(Pair& pair, Box& box, const Steps& steps) {
    // Clipboards first, then focus, then the steps, so every run starts from the same outside
    // state whichever box went before.
    clear_clipboards();
    box.setFocus(Qt::OtherFocusReason);
    for (const Step& step : steps) {
        // repaint draws at once rather than scheduling an update, so the line edit has placed its
        // text before the step acts on it.
        box.repaint();
        apply(box, step);
    }
    // Lets events the steps left pending be handled before the state and clipboards are read.
    QApplication::processEvents();
    // look_of gives the box its focus again and grabs it, so the look is always the focused one.
    return {state(box) + clipboards(), pair.look_of(box, true)};
}

// On a difference both images are left in the temporary folder for a look.
bool same_pixels(const QImage& actual, const QImage& expected, const QString& what) {
    // QImage equality compares size, format and every pixel.
    if (actual == expected) return true;
    // The data tag becomes part of a file name: each run of non-word characters turns into one
    // underscore, so "click, shift+click" gives "edit_box-click_shift_click".
    const QString stem =
        QDir::temp().filePath(u"edit_box-"_s + QString(what).replace(QRegularExpression(u"\\W+"_s), u"_"_s));
    actual.save(stem + u"-ours.png"_s);
    expected.save(stem + u"-platform.png"_s);
    qWarning("pixels differ; see %s-*.png", qPrintable(stem));
    return false;
}

// The same steps on both boxes, from the same text: the same state, clipboards and pixels.
void same_as_the_line_edit(const QString& start, const Steps& steps) {
    // Both boxes share one window; the line edit runs first, then the box, each from the same
    // starting text, and run empties the clipboards between them.
    Pair pair(200);
    pair.set_text(start);
    // Steps on the line edit never touch the box's text, since the two are separate widgets.
    const Outcome expected = run(pair, *pair.reference, steps);
    const Outcome actual = run(pair, *pair.ours, steps);
    if (qEnvironmentVariableIsSet("QUELLMAR_SHOW_STATES")) qInfo("%s", qPrintable(expected.state));
    // QCOMPARE returns on failure, so pixels are compared only once the states agree.
    QCOMPARE(actual.state, expected.state);
    QVERIFY(same_pixels(actual.look, expected.look, QString::fromLatin1(QTest::currentDataTag())));
}

}  // namespace

// Registers Steps with the meta-type system so addColumn<Steps> and QFETCH can carry it through
// data rows.
Q_DECLARE_METATYPE(Steps)

class EditBoxTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test function and every data row, so no test starts with another's
    // clipboard.
    void init() { QGuiApplication::clipboard()->clear(); }

    // Rows hold a start text and steps; some keys (Ctrl+U, Ctrl+K, Alt+Backspace) are bound only
    // under some schemes, and where the running scheme binds nothing both boxes must do the same
    // nothing.
    void editing_keys_act_as_on_the_platforms_line_edit_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<Steps>("steps");
        const auto ctrl = Qt::ControlModifier;
        const auto shift = Qt::ShiftModifier;
        const auto alt = Qt::AltModifier;
        QTest::newRow("typing") << u""_s << Steps{type(u"12.5e3"_s)};
        // Ctrl+A selects all of "100", and the typed 7 must replace it in both boxes.
        QTest::newRow("typing replaces a selection") << u"100"_s << Steps{key(Qt::Key_A, ctrl), type(u"7"_s)};
        QTest::newRow("backspace and delete")
            << u"12345"_s << Steps{key(Qt::Key_Left), key(Qt::Key_Left), key(Qt::Key_Backspace), key(Qt::Key_Delete)};
        QTest::newRow("home, end, shift selections")
            << u"142.857"_s << Steps{key(Qt::Key_Home),       key(Qt::Key_Right, shift), key(Qt::Key_Right, shift),
                                     key(Qt::Key_End, shift), key(Qt::Key_Left),         type(u"9"_s)};
        QTest::newRow("arrows with a selection")
            << u"abcdef"_s
            << Steps{key(Qt::Key_Left, shift), key(Qt::Key_Left, shift), key(Qt::Key_Right), type(u"x"_s),
                     key(Qt::Key_Home, shift), key(Qt::Key_Left),        type(u"y"_s)};
        // Three Shift+Right from cursor 2 select " ab"; the plain Left then shows where each box
        // puts the cursor with a selection still held.
        QTest::newRow("left with a rightward selection")
            << u"12 ab 3"_s << Steps{key(Qt::Key_Home),         key(Qt::Key_Right),        key(Qt::Key_Right),
                                     key(Qt::Key_Right, shift), key(Qt::Key_Right, shift), key(Qt::Key_Right, shift),
                                     key(Qt::Key_Left)};
        QTest::newRow("right with a leftward selection")
            << u"12 ab 3"_s
            << Steps{key(Qt::Key_Left), key(Qt::Key_Left, shift), key(Qt::Key_Left, shift), key(Qt::Key_Left, shift),
                     key(Qt::Key_Right)};
        QTest::newRow("words") << u"12 345 6789"_s
                               << Steps{key(Qt::Key_Left, ctrl), key(Qt::Key_Left, ctrl),
                                        key(Qt::Key_Right, ctrl | shift), key(Qt::Key_Backspace, ctrl),
                                        key(Qt::Key_Delete, ctrl)};
        QTest::newRow("ctrl+backspace at the start")
            << u"12 ab 3"_s << Steps{key(Qt::Key_Home), key(Qt::Key_Backspace, ctrl)};
        // The selection is made rightwards, so its anchor lies before the cursor when
        // Ctrl+Backspace comes.
        QTest::newRow("ctrl+backspace after a rightward selection")
            << u"12 ab 3"_s << Steps{key(Qt::Key_Home),           key(Qt::Key_Right),        key(Qt::Key_Right),
                                     key(Qt::Key_Right),          key(Qt::Key_Right, shift), key(Qt::Key_Right, shift),
                                     key(Qt::Key_Backspace, ctrl)};
        QTest::newRow("ctrl+backspace after a leftward selection")
            << u"12 ab 3"_s
            << Steps{key(Qt::Key_Left), key(Qt::Key_Left), key(Qt::Key_Left, shift), key(Qt::Key_Left, shift),
                     key(Qt::Key_Backspace, ctrl)};
        QTest::newRow("ctrl+shift+backspace in a word")
            << u"12 ab 3"_s
            << Steps{key(Qt::Key_Left), key(Qt::Key_Left), key(Qt::Key_Left), key(Qt::Key_Backspace, ctrl | shift)};
        QTest::newRow("ctrl+shift+backspace over a selection")
            << u"12 ab 3"_s
            << Steps{key(Qt::Key_Left), key(Qt::Key_Left, shift), key(Qt::Key_Left, shift), key(Qt::Key_Left, shift),
                     key(Qt::Key_Backspace, ctrl | shift)};
        QTest::newRow("alt+backspace") << u"12 ab 3"_s
                                       << Steps{key(Qt::Key_Backspace, alt), key(Qt::Key_Backspace, alt)};
        QTest::newRow("alt+shift+backspace")
            << u"12 ab 3"_s
            << Steps{key(Qt::Key_Backspace), key(Qt::Key_Backspace, alt), key(Qt::Key_Backspace, alt | shift)};
        QTest::newRow("shift+backspace") << u"12 ab 3"_s << Steps{key(Qt::Key_Backspace, shift)};
        QTest::newRow("ctrl+u") << u"12 ab 3"_s << Steps{key(Qt::Key_Left), key(Qt::Key_U, ctrl), type(u"9"_s)};
        QTest::newRow("ctrl+u, then paste") << u"12 ab 3"_s << Steps{key(Qt::Key_U, ctrl), key(Qt::Key_V, ctrl)};
        QTest::newRow("ctrl+k") << u"12 ab 3"_s
                                << Steps{key(Qt::Key_Left, ctrl), key(Qt::Key_Left, ctrl), key(Qt::Key_K, ctrl)};
        QTest::newRow("ctrl+d and ctrl+e")
            << u"12 ab 3"_s << Steps{key(Qt::Key_Home), key(Qt::Key_D, ctrl), key(Qt::Key_E, ctrl), type(u"0"_s)};
        QTest::newRow("ctrl+home, ctrl+end, ctrl+up")
            << u"12 ab 3"_s
            << Steps{key(Qt::Key_Left), key(Qt::Key_Home, ctrl), key(Qt::Key_Up, ctrl), key(Qt::Key_End, ctrl | shift)};
        QTest::newRow("alt+arrows") << u"12 ab 3"_s << Steps{key(Qt::Key_Left, alt), key(Qt::Key_Right, alt | shift)};
        // These undo rows probe where one undo step ends: typing runs, cursor moves, pastes, cuts
        // and deletes; both boxes must group them alike.
        QTest::newRow("undo and redo") << u"5"_s
                                       << Steps{type(u"00"_s),        key(Qt::Key_Left),    type(u"1"_s),
                                                key(Qt::Key_Z, ctrl), key(Qt::Key_Z, ctrl), key(Qt::Key_Y, ctrl)};
        QTest::newRow("ctrl+shift+z redoes")
            << u"5"_s << Steps{type(u"00"_s), key(Qt::Key_Z, ctrl), key(Qt::Key_Z, ctrl | shift)};
        QTest::newRow("undo: delete a selection, then type")
            << u"12345"_s
            << Steps{key(Qt::Key_Left, shift), key(Qt::Key_Left, shift), key(Qt::Key_Delete), type(u"67"_s),
                     key(Qt::Key_Z, ctrl)};
        QTest::newRow("undo: type over a selection")
            << u"12345"_s << Steps{key(Qt::Key_Home), key(Qt::Key_Right, shift), type(u"9"_s), key(Qt::Key_Z, ctrl)};
        QTest::newRow("undo: backspaces, then type")
            << u"12345"_s << Steps{key(Qt::Key_Backspace), key(Qt::Key_Backspace), type(u"8"_s),
                                   key(Qt::Key_Z, ctrl),   key(Qt::Key_Z, ctrl),   key(Qt::Key_Y, ctrl)};
        QTest::newRow("undo: delete, then type")
            << u"12345"_s
            << Steps{key(Qt::Key_Home), key(Qt::Key_Delete), key(Qt::Key_Delete), type(u"0"_s), key(Qt::Key_Z, ctrl)};
        QTest::newRow("undo: typing, a move, typing")
            << u""_s << Steps{type(u"12"_s),        key(Qt::Key_Home),    type(u"3"_s),
                              key(Qt::Key_End),     type(u"4"_s),         key(Qt::Key_Z, ctrl),
                              key(Qt::Key_Z, ctrl), key(Qt::Key_Y, ctrl), key(Qt::Key_Y, ctrl)};
        // on_clipboard stands for another program's copy, made before the typing begins, so Ctrl+V
        // pastes "34".
        QTest::newRow("undo: a paste alone")
            << u"12"_s << Steps{on_clipboard(u"34"_s), type(u"5"_s),         key(Qt::Key_V, ctrl), type(u"6"_s),
                                key(Qt::Key_Z, ctrl),  key(Qt::Key_Z, ctrl), key(Qt::Key_Y, ctrl)};
        QTest::newRow("undo: cut and word deletes")
            << u"12 345 6789"_s
            << Steps{key(Qt::Key_Backspace, ctrl), key(Qt::Key_Left, shift), key(Qt::Key_X, ctrl), key(Qt::Key_Home),
                     key(Qt::Key_Delete, ctrl),    key(Qt::Key_Z, ctrl),     key(Qt::Key_Z, ctrl), key(Qt::Key_Z, ctrl),
                     key(Qt::Key_Y, ctrl),         key(Qt::Key_Y, ctrl)};
        QTest::newRow("cut and paste") << u"3.14159"_s
                                       << Steps{key(Qt::Key_Home), key(Qt::Key_Right, shift), key(Qt::Key_X, ctrl),
                                                key(Qt::Key_End),  key(Qt::Key_V, ctrl),      key(Qt::Key_V, ctrl)};
        QTest::newRow("shift+delete, ctrl+insert, shift+insert")
            << u"3.14159"_s << Steps{key(Qt::Key_Left, shift),  key(Qt::Key_Delete, shift), key(Qt::Key_Left, shift),
                                     key(Qt::Key_Insert, ctrl), key(Qt::Key_Home),          key(Qt::Key_Insert, shift)};
        // Ctrl+Shift+Insert may paste either the clipboard or the primary selection, so the two
        // hold different texts.
        QTest::newRow("ctrl+shift+insert")
            << u"3.14"_s << Steps{on_clipboard(u"clip"_s), on_primary(u"primary"_s), key(Qt::Key_Insert, ctrl | shift)};
        QTest::newRow("keyboard selections reach the primary selection")
            << u"12 ab 3"_s << Steps{key(Qt::Key_Left, shift), key(Qt::Key_Left, shift | ctrl)};
        QTest::newRow("select all reaches the primary selection") << u"12 ab 3"_s << Steps{key(Qt::Key_A, ctrl)};
        // Full-width digits and Chinese go through the non-ASCII path of apply, as text-only key
        // events.
        QTest::newRow("full-width and Chinese")
            << u"１２"_s << Steps{type(u"．５元"_s), key(Qt::Key_Left), key(Qt::Key_Backspace)};
        // U+1F600 is two UTF-16 code units; the moves, selections and deletions around it check
        // that both boxes step over the pair as one character.
        QTest::newRow("a surrogate pair goes at once")
            << u"a\U0001F600b"_s
            << Steps{key(Qt::Key_Left), key(Qt::Key_Left), key(Qt::Key_Right, shift), key(Qt::Key_Delete),
                     key(Qt::Key_End),  key(Qt::Key_Left), key(Qt::Key_Backspace)};
        // Ctrl with letters no scheme binds must insert nothing in either box.
        QTest::newRow("ctrl letters type nothing") << u"8"_s << Steps{key(Qt::Key_B, ctrl), key(Qt::Key_Q, ctrl)};
    }

    // same_as_the_line_edit runs the row's steps on both boxes and compares state and pixels.
    void editing_keys_act_as_on_the_platforms_line_edit() {
        QFETCH(QString, start);
        QFETCH(Steps, steps);
        same_as_the_line_edit(start, steps);
    }

    // The fault the line edit's rules leave out: Ctrl+Backspace deletes only what lies before the cursor.
    void ctrl_backspace_deletes_nothing_after_the_cursor() {
        // Only the box is exercised here; the line edit just shares the window.
        Pair pair(200);
        pair.set_text(u"12 ab 3"_s);
        pair.ours->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(pair.ours, Qt::Key_Home);
        QTest::keyClick(pair.ours, Qt::Key_Backspace, Qt::ControlModifier);
        QCOMPARE(state(*pair.ours), u"text \"12 ab 3\" cursor 0 selected \"\""_s);
        // The cursor goes to 3, then to 5 with the second argument true, leaving "ab" selected;
        // the check expects Ctrl+Backspace to delete nothing and leave the cursor at 3 with no
        // selection.
        pair.ours->set_cursor_position(3);
        pair.ours->set_cursor_position(5, true);
        QTest::keyClick(pair.ours, Qt::Key_Backspace, Qt::ControlModifier);
        QCOMPARE(state(*pair.ours), u"text \"12 ab 3\" cursor 3 selected \"\""_s);
    }

    // Where no standard key claims Ctrl+Backspace (with Shift, or on macOS), the line edit deletes the
    // character after the cursor when nothing lies before it; the box does not.
    void ctrl_shift_backspace_at_the_start_deletes_nothing() {
        // Only the box is checked, since here its result departs from the line edit's.
        Pair pair(200);
        pair.set_text(u"12 ab 3"_s);
        pair.ours->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(pair.ours, Qt::Key_Home);
        QTest::keyClick(pair.ours, Qt::Key_Backspace, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(state(*pair.ours), u"text \"12 ab 3\" cursor 0 selected \"\""_s);
    }

    // A widget that accepts a ShortcutOverride event claims the key ahead of the window's
    // shortcuts; each key goes to both boxes and their answers must match.
    void keys_are_taken_before_shortcuts_as_the_line_edit_takes_them() {
        const auto ctrl = Qt::ControlModifier;
        const auto shift = Qt::ShiftModifier;
        const auto alt = Qt::AltModifier;
        // Typing keys, editing and moving keys, keys no scheme binds and keys a line edit leaves
        // to its window (Tab, Escape, Return, F1) all appear, so claiming too much and too little
        // both show.
        const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
            {Qt::Key_A, {}},           {Qt::Key_A, shift},
            {Qt::Key_A, ctrl},         {Qt::Key_C, ctrl},
            {Qt::Key_V, ctrl},         {Qt::Key_X, ctrl},
            {Qt::Key_Z, ctrl},         {Qt::Key_Y, ctrl},
            {Qt::Key_Z, ctrl | shift}, {Qt::Key_U, ctrl},
            {Qt::Key_K, ctrl},         {Qt::Key_E, ctrl},
            {Qt::Key_D, ctrl},         {Qt::Key_B, ctrl},
            {Qt::Key_Left, {}},        {Qt::Key_Left, shift},
            {Qt::Key_Left, ctrl},      {Qt::Key_Right, ctrl | shift},
            {Qt::Key_Left, alt},       {Qt::Key_Home, {}},
            {Qt::Key_Home, ctrl},      {Qt::Key_End, ctrl | shift},
            {Qt::Key_Backspace, {}},   {Qt::Key_Backspace, ctrl},
            {Qt::Key_Backspace, alt},  {Qt::Key_Delete, {}},
            {Qt::Key_Delete, ctrl},    {Qt::Key_Delete, shift},
            {Qt::Key_Insert, ctrl},    {Qt::Key_Insert, shift},
            {Qt::Key_Up, {}},          {Qt::Key_Tab, {}},
            {Qt::Key_Escape, {}},      {Qt::Key_Return, {}},
            {Qt::Key_F1, {}},          {Qt::Key_1, Qt::KeypadModifier},
        };
        Pair pair;
        pair.set_text(u"12 ab 3"_s);
        for (const auto& [k, m] : keys) {
            bool taken[2];
            int i = 0;
            for (QWidget* box : {static_cast<QWidget*>(pair.reference), static_cast<QWidget*>(pair.ours)}) {
                // As a real key press would, the event carries text only for printable keys
                // without Ctrl: key codes up to Key_AsciiTilde equal their ASCII codes, so Key_A
                // gives "A" and Key_1 with the keypad modifier gives "1".
                QKeyEvent event(QEvent::ShortcutOverride, k, m,
                                k <= Qt::Key_AsciiTilde && !(m & ctrl) ? QString(QChar(k)) : QString());
                // Ignored first, so acceptance afterwards comes only from the box's own handler.
                event.ignore();
                QApplication::sendEvent(box, &event);
                taken[i++] = event.isAccepted();
            }
            // QKeySequence(m | k) names the key in the failure message, such as "Ctrl+Shift+Z".
            QVERIFY2(taken[0] == taken[1], qPrintable(QKeySequence(m | k).toString() + u" taken by the line edit: "_s +
                                                      (taken[0] ? u"yes"_s : u"no"_s)));
        }
    }

    // The scheme CMake asked for is the one the keys follow here: Windows offscreen, X11 with KDE's or
    // GNOME's additions on X11.
    void the_key_scheme_is_the_desktops() {
        // Set by CMake for each run; without it the test has nothing to compare and is skipped.
        const QByteArray expected = qgetenv("QUELLMAR_EXPECT_KEYS");
        if (expected.isEmpty()) QSKIP("QUELLMAR_EXPECT_KEYS names no scheme");
        // Tells whether the platform's standard bindings for a standard key include the
        // combination.
        const auto bound = [](QKeySequence::StandardKey standard, QKeyCombination combination) {
            return QKeySequence::keyBindings(standard).contains(QKeySequence(combination));
        };
        if (expected == "windows") {
            QCOMPARE(qt_shell::key_scheme(), qt_shell::KeyScheme::windows);
        } else {
            QCOMPARE(qt_shell::key_scheme(), qt_shell::KeyScheme::x11);
            // Ctrl+Shift+F must be bound to FullScreen only under KDE, and Ctrl+R to Refresh only
            // under GNOME; between them the two checks tell the desktops apart.
            QCOMPARE(bound(QKeySequence::FullScreen, Qt::CTRL | Qt::SHIFT | Qt::Key_F), expected == "kde");
            QCOMPARE(bound(QKeySequence::Refresh, Qt::CTRL | Qt::Key_R), expected == "gnome");
            // X11 has a primary selection, so the rows with on_primary and middle clicks really
            // exercise it there.
            QVERIFY(QGuiApplication::clipboard()->supportsSelection());
        }
    }

    // Each x is a pixel in a 200-pixel box; the line edit decides which character a position falls
    // on, and the box must agree.
    void the_mouse_acts_as_on_the_platforms_line_edit_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<Steps>("steps");
        const auto shift = Qt::ShiftModifier;
        const QString text = u"12 345 6789"_s;
        QTest::newRow("click") << text << Steps{mouse(Step::click, 60), type(u"0"_s)};
        QTest::newRow("click, shift+click")
            << text << Steps{mouse(Step::click, 40), mouse(Step::click, 120, Qt::LeftButton, shift)};
        QTest::newRow("drag") << text
                              << Steps{mouse(Step::press, 30), mouse(Step::move, 60), mouse(Step::move, 130),
                                       mouse(Step::release, 130)};
        QTest::newRow("drag leftwards, then type")
            << text << Steps{mouse(Step::press, 140), mouse(Step::move, 50), mouse(Step::release, 50), type(u"x"_s)};
        QTest::newRow("double click") << text << Steps{mouse(Step::double_click, 90)};
        QTest::newRow("double click on a space") << text << Steps{mouse(Step::double_click, 70)};
        // The single click follows the double click at once and at the same x, as the third click
        // of a triple click.
        QTest::newRow("triple click") << text << Steps{mouse(Step::double_click, 90), mouse(Step::click, 90)};
        // x = 2 lies before the text and x = 198 at the far right of the 200-pixel box, beyond
        // where the text ends.
        QTest::newRow("click beyond the text")
            << text << Steps{mouse(Step::click, 2), mouse(Step::click, 198, Qt::LeftButton, shift)};
        // Without a primary selection on_primary does nothing, so under the Windows scheme this
        // row checks the middle click alone.
        QTest::newRow("middle click pastes the primary selection")
            << text << Steps{on_primary(u"55"_s), mouse(Step::click, 60, Qt::MiddleButton)};
        QTest::newRow("middle click over a selection")
            << text
            << Steps{mouse(Step::double_click, 90), on_primary(u"55"_s), mouse(Step::click, 40, Qt::MiddleButton)};
        QTest::newRow("right click changes nothing") << text << Steps{mouse(Step::click, 60, Qt::RightButton)};
        // Whether a click ends the typing's undo step decides what Ctrl+Z takes away.
        QTest::newRow("undo after a click")
            << text << Steps{type(u"4"_s), mouse(Step::click, 50), type(u"5"_s), key(Qt::Key_Z, Qt::ControlModifier)};
    }

    void the_mouse_acts_as_on_the_platforms_line_edit() {
        QFETCH(QString, start);
        QFETCH(Steps, steps);
        same_as_the_line_edit(start, steps);
    }

    // Text dragged from another program: the same formats are taken, the caret follows the pointer, the
    // text goes in where it is let go, and an undo takes it out again.
    void drops_are_taken_as_the_line_edit_takes_them_data() {
        // Each row sends one format, either to an unfocused or to a focused box.
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("focused");
        QTest::newRow("plain text") << u"text/plain"_s << false;
        QTest::newRow("plain text, focused") << u"text/plain"_s << true;
        QTest::newRow("UTF-8 text") << u"text/plain;charset=utf-8"_s << false;
        QTest::newRow("an image") << u"image/png"_s << false;
    }

    void drops_are_taken_as_the_line_edit_takes_them() {
        QFETCH(QString, format);
        QFETCH(bool, focused);
        Pair pair(200);
        pair.set_text(u"12 345 6789"_s);
        QStringList outcomes;
        QList<QImage> looks;
        for (QWidget* box : {static_cast<QWidget*>(pair.reference), static_cast<QWidget*>(pair.ours)}) {
            QMimeData data;
            // The same bytes go under each format; under image/png they are no image, so only the
            // format decides whether a box takes the drop.
            data.setData(format, QByteArray("１２"));
            if (focused)
                box->setFocus(Qt::OtherFocusReason);
            else
                pair.window.setFocus();
            const QPoint over(90, mouse_y);
            // Enter at x = 90, move to 60, drop at 60: the grabbed look checks that the caret
            // followed the move, and the state that the text went in where it was let go.
            QDragEnterEvent enter(over, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box, &enter);
            QDragMoveEvent moved(QPoint(60, mouse_y), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                                 Qt::NoModifier);
            QApplication::sendEvent(box, &moved);
            looks.append(box->grab().toImage());  // the caret where the text would go
            QDropEvent drop(QPointF(60, mouse_y), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                            Qt::NoModifier);
            QApplication::sendEvent(box, &drop);
            // The three acceptances and the drop action go into one string, so any difference in
            // what a box took shows up in the comparison.
            QString outcome = u"enter %1 move %2 drop %3 action %4 "_s.arg(enter.isAccepted())
                                  .arg(moved.isAccepted())
                                  .arg(drop.isAccepted())
                                  .arg(drop.dropAction());
            outcome += box == pair.reference ? state(*pair.reference) : state(*pair.ours);
            // Ctrl+Z straight after the drop, so the outcome also shows whether the drop was one
            // undo step.
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
            outcome += u", undone: "_s + (box == pair.reference ? state(*pair.reference) : state(*pair.ours));
            outcomes.append(outcome);
        }
        // The box's outcome against the line edit's, as for the data-driven rows.
        QCOMPARE(outcomes[1], outcomes[0]);
        QVERIFY(same_pixels(looks[1], looks[0], u"drop "_s + QString::fromLatin1(QTest::currentDataTag())));
    }

    // A click away from the preedit while an input method composes ends the composition (here no input
    // method answers, so the preedit goes) before the cursor moves.
    void a_click_during_composition_clears_the_preedit() {
        Pair pair(200);
        pair.set_text(u"12 345"_s);
        QList<Outcome> outcomes;
        for (QWidget* box : {static_cast<QWidget*>(pair.reference), static_cast<QWidget*>(pair.ours)}) {
            box->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(box, Qt::Key_Left);
            // A preedit "nihao" with no attributes and no commit string: the text holds it only
            // while composing.
            QInputMethodEvent composing(u"nihao"_s, {});
            QApplication::sendEvent(box, &composing);
            // At x = 40, away from where the preedit sits after the Left key.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(40, mouse_y));
            const QString after = box == pair.reference ? state(*pair.reference) : state(*pair.ours);
            outcomes.append({after, pair.look_of(*box, true)});
        }
        // Checks that the line edit really dropped the preedit, so the comparison below is not
        // between two boxes still composing.
        QVERIFY(!outcomes[0].state.contains(u"nihao"_s));
        QCOMPARE(outcomes[1].state, outcomes[0].state);
        QVERIFY(same_pixels(outcomes[1].look, outcomes[0].look, u"click during composition"_s));
    }

    // The boxes' 20 and 21 pixel text is smoothed, though the application font (12 pixels) is not.
    void text_above_16_pixels_is_smoothed() {
        qt_shell::install_fonts();
        QWidget window;
        auto* large = new qt_shell::EditBox(&window);
        auto* small = new qt_shell::EditBox(&window);
        large->setFont(qt_shell::make_font(shell::no_face(20, shell::bold)));
        small->setFont(qt_shell::make_font(shell::no_face(16, shell::bold)));
        // The application font draws without antialiasing; of the boxes, the 16-pixel one keeps
        // that, and the 20-pixel one loses it.
        QVERIFY(QApplication::font().styleStrategy() & QFont::NoAntialias);
        QVERIFY(!(large->font().styleStrategy() & QFont::NoAntialias));
        QVERIFY(small->font().styleStrategy() & QFont::NoAntialias);
    }

    void the_same_state_draws_the_same_pixels_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<Steps>("steps");
        // Each text is drawn both unfocused and focused; the two selection rows after the loop are
        // focused only.
        for (bool focused : {false, true}) {
            const char* f = focused ? "focused" : "unfocused";
            QTest::addRow("empty, %s", f) << u""_s << focused << Steps{};
            QTest::addRow("a result, %s", f) << u"142.8571428571"_s << focused << Steps{};
            QTest::addRow("short, centred, %s", f) << u"30"_s << focused << Steps{};
            // Home then Right puts the cursor at 1 in a text far wider than the 110-pixel box, so
            // both must scroll the same way to show it.
            QTest::addRow("too long, scrolled to the cursor, %s", f)
                << u"-1.234567890123e+300 and more"_s << focused << Steps{key(Qt::Key_Home), key(Qt::Key_Right)};
            QTest::addRow("Chinese and full-width, %s", f) << u"毛利１２．５"_s << focused << Steps{};
            // Tab, newline and carriage return inside the text.
            QTest::addRow("control characters show as spaces, %s", f) << u"1\t2\n3\r4"_s << focused << Steps{};
        }
        QTest::newRow("a selection") << u"100.5"_s << true
                                     << Steps{key(Qt::Key_Left, Qt::ShiftModifier),
                                              key(Qt::Key_Left, Qt::ShiftModifier)};
        QTest::newRow("all selected") << u"2.5"_s << true << Steps{key(Qt::Key_A, Qt::ControlModifier)};
    }

    void the_same_state_draws_the_same_pixels() {
        QFETCH(QString, text);
        QFETCH(bool, focused);
        QFETCH(Steps, steps);
        Pair pair;
        pair.set_text(text);
        // Unlike run, no repaint comes between the steps; look_of then takes or gives up the focus
        // the row asks for.
        for (QWidget* box : {static_cast<QWidget*>(pair.reference), static_cast<QWidget*>(pair.ours)}) {
            box->setFocus(Qt::OtherFocusReason);
            for (const Step& step : steps) apply(*box, step);
        }
        const QImage expected = pair.look_of(*pair.reference, focused);
        const QImage actual = pair.look_of(*pair.ours, focused);
        QVERIFY(same_pixels(actual, expected, QString::fromLatin1(QTest::currentDataTag())));
    }

    // A text longer than what is laid out at once: walking the cursor through it shows what the platform's
    // box shows at every step, across the places where the laid-out stretch moves. (Where the box jumps
    // over text it never measured, as to the end of it, it cannot know in which part of a pixel the
    // shown glyphs begin, so there only the cursor is compared.)
    void a_long_text_scrolls_as_the_platforms_box_does() {
        QString text;
        // Numbers and spaces, "0 1 2 ...", until the text is at least three times whole_text_limit
        // long, so the box has to move its laid-out stretch while walking.
        for (int i = 0; text.size() < 3 * qt_shell::ShownRun::whole_text_limit; ++i) text += QString::number(i) + u' ';
        Pair pair;
        pair.set_text(text);
        struct Walk {
            Qt::Key key;
            int count;
            bool measured;
        };
        // Home, 4600 Rights, 2600 Lefts, End, then 300 Lefts; the last two walks have measured
        // false, so there only cursors are compared.
        const QList<Walk> walks = {{Qt::Key_Home, 1, true},
                                   {Qt::Key_Right, 4600, true},
                                   {Qt::Key_Left, 2600, true},
                                   {Qt::Key_End, 1, false},
                                   {Qt::Key_Left, 300, false}};
        int step = 0;
        for (const Walk& walk : walks) {
            // step counts keys across all walks; pixels are compared at every 61st key and at each
            // walk's last, so the Right walk, steps 1 to 4600, is compared at 61, 122 and so on,
            // and at 4600.
            for (int i = 0; i < walk.count; ++i, ++step) {
                for (QWidget* box : {static_cast<QWidget*>(pair.reference), static_cast<QWidget*>(pair.ours)}) {
                    // look_of(false) gave the focus to the window, so each key first gives the box
                    // its focus back.
                    box->setFocus(Qt::OtherFocusReason);
                    QTest::keyClick(box, walk.key);
                }
                // The line edit's cursor is an int; it is cast to the type of the box's cursor so
                // QCOMPARE compares equal types.
                QCOMPARE(pair.ours->line().cursor(), qsizetype(pair.reference->cursorPosition()));
                if (walk.measured && (step % 61 == 0 || i + 1 == walk.count))
                    QVERIFY(same_pixels(pair.look_of(*pair.ours, false), pair.look_of(*pair.reference, false),
                                        u"walk %1"_s.arg(step)));
            }
        }
    }

    // 16 Mi characters: pasted whole, shown from its start as a short text is, undone and redone whole.
    void a_huge_paste_is_taken_whole() {
        // 16 × 1024 × 1024 = 16,777,216 characters.
        const QString huge(16 * 1024 * 1024, u'7');
        Pair pair;
        QGuiApplication::clipboard()->setText(huge);
        pair.ours->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(pair.ours, Qt::Key_V, Qt::ControlModifier);
        // Cleared straight after the paste, so the huge text stays on the clipboard no longer than
        // needed.
        QGuiApplication::clipboard()->clear();
        QCOMPARE(pair.ours->text().size(), huge.size());
        QVERIFY(pair.ours->text() == huge);

        // The line edit holds only 200 sevens, already more than the box shows, so from the start
        // both must draw the same first glyphs.
        pair.reference->setText(QString(200, u'7'));
        QTest::keyClick(pair.ours, Qt::Key_Home);
        pair.reference->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(pair.reference, Qt::Key_Home);
        QVERIFY(same_pixels(pair.look_of(*pair.ours, false), pair.look_of(*pair.reference, false), u"huge start"_s));

        // The whole paste was one undo step, so a single undo empties the box again.
        QTest::keyClick(pair.ours, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(pair.ours->text().isEmpty());
        // Redo is Ctrl+Y on Windows, Ctrl+Shift+Z on X11.
        QTest::keySequence(pair.ours, QKeySequence(QKeySequence::Redo));
        QCOMPARE(pair.ours->text().size(), huge.size());
    }

    // Two typed characters give two edits and two changes; set_text adds a third change but no
    // edit, and it leaves nothing to undo, so Ctrl+Z keeps "30" with the cursor at its end, 2.
    void the_program_sets_text_without_an_edit_signal_and_clears_the_history() {
        qt_shell::EditBox box;
        QSignalSpy edited(&box, &qt_shell::EditBox::text_edited);
        QSignalSpy changed(&box, &qt_shell::EditBox::text_changed);
        box.show();
        box.setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(&box, u"12"_s);
        box.set_text(u"30"_s);
        QCOMPARE(edited.count(), 2);
        QCOMPARE(changed.count(), 3);
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box.text(), u"30"_s);
        QCOMPARE(box.line().cursor(), 2);
    }

    // Each key that changes the text tells so once.
    void an_edit_by_key_is_told_once() {
        // The text is set before the spies connect, so set_text's own signal is not counted.
        qt_shell::EditBox box;
        box.show();
        box.setFocus(Qt::OtherFocusReason);
        box.set_text(u"12"_s);
        QSignalSpy edited(&box, &qt_shell::EditBox::text_edited);
        QSignalSpy changed(&box, &qt_shell::EditBox::text_changed);
        // Paste, Cut and Undo each change the text once ("123", "", "123"), while Select all and
        // Copy change nothing: three edits and three changes.
        QGuiApplication::clipboard()->setText(u"3"_s);
        QTest::keySequence(&box, QKeySequence(QKeySequence::Paste));
        QTest::keySequence(&box, QKeySequence(QKeySequence::SelectAll));
        QTest::keySequence(&box, QKeySequence(QKeySequence::Cut));
        QTest::keySequence(&box, QKeySequence(QKeySequence::Undo));
        QTest::keySequence(&box, QKeySequence(QKeySequence::Copy));
        QCOMPARE(box.text(), u"123"_s);
        QCOMPARE(edited.count(), 3);
        QCOMPARE(changed.count(), 3);
    }

    // The line edit comes first in the window, so Tab moves the focus from it to the box.
    void focus_by_tab_selects_all() {
        QWidget window;
        auto* first = new QLineEdit(&window);
        auto* box = new qt_shell::EditBox(&window);
        box->move(0, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        box->set_text(u"88"_s);
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(box->line().selected_text(), u"88"_s);
        first->setFocus();
        // Losing the focus clears the selection Tab made.
        QVERIFY(!box->line().has_selection());
    }
};

// QTEST_MAIN makes the QApplication and runs every private slot; the moc include gives the
// Q_OBJECT class, declared in this file, its meta-object.
QTEST_MAIN(EditBoxTest)
#include "test_edit_box.moc"

/*
 * Checks the main window after each monkey event and returns the first problem as text, or an
 * empty text. check_event runs the page, focus, hover and box checks in that order and stops at
 * the first failure. The box checks compare each box with a Snapshot taken before the event: a box
 * that changed must be allowed to change and must still read back as no text or as the bytes
 * expected_gbk computes. Separately, every required box must hold exactly its required bytes.
 */
#include "invariants.h"

#include <algorithm>

#include <QApplication>
#include <QByteArray>
#include <QStringEncoder>

#include "calc/control_text.h"
#include "qt/form_controls.h"
#include "qt/tab_control.h"
#include "shell/form.h"

namespace monkey {
namespace {

// Takes at most the first 40 bytes, as space-separated hex pairs. For 50 bytes this gives 40 pairs
// followed by " … (50 bytes)".
QString bytes_shown(const std::string& bytes) {
    const QByteArray hex = QByteArray::fromStdString(bytes.substr(0, 40)).toHex(' ');
    return QString::fromLatin1(hex) +
           (bytes.size() > 40 ? QStringLiteral(" … (%1 bytes)").arg(bytes.size()) : QString());
}

// GBK bytes as the shell gives them: each character that GBK lacks becomes "?". Where the whole text
// does not convert cleanly, the characters are converted one by one; the converter gives no bytes at all
// for the characters that have no width (U+200B, U+FEFF, ...), which are "?" too.
QByteArray expected_gbk(const QString& text) {
    QStringEncoder encoder("GBK");
    QByteArray bytes = encoder.encode(text);
    // Most texts encode in one pass; only a text the encoder reports an error for is rebuilt
    // below, character by character.
    if (!encoder.hasError()) return bytes;
    bytes.clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high surrogate followed by a low surrogate is encoded as one character, so a character
        // outside the Basic Multilingual Plane that GBK lacks gives one "?" rather than two.
        const qsizetype length =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const QStringView character = QStringView(text).mid(i, length);
        const QByteArray one = encoder.encode(character);
        bytes += one.isEmpty() ? QByteArray("?") : one;
        // Skips the low surrogate just consumed, so the loop's ++i lands on the next character.
        i += length - 1;
    }
    return bytes;
}

QString page_problem(const qt_shell::MainWindow& window, int page) {
    if (window.tab_control().current_index() != page)
        return QStringLiteral("page %1 is shown, page %2 expected").arg(window.tab_control().current_index()).arg(page);
    // Every control row is checked: it must be visible exactly when its page is the one shown.
    for (std::size_t row = 0; row < shell::controls.size(); ++row) {
        const bool shown_now = window.control(row).isVisible();
        if (shown_now != (shell::controls[row].page == page))
            return QStringLiteral("%1 is %2 while page %3 is shown")
                .arg(name_of(shell::controls[row].name), shown_now ? "visible" : "hidden")
                .arg(page);
    }
    return {};
}

QString focus_problem(const qt_shell::MainWindow& window, const Expectation& expected) {
    QWidget* focused = QApplication::focusWidget();
    // Focus on the window itself is accepted without further checks.
    if (focused == &window) return {};
    if (focused == nullptr) return QStringLiteral("no widget has the focus");
    // The focused widget may be a child inside a control; focused_control walks up to the control
    // that owns it.
    QWidget* control = focused_control(window);
    if (control == nullptr)
        return QStringLiteral("the focus is on a %1 named \"%2\", no control of the window")
            .arg(focused->metaObject()->className(), focused->objectName());
    // spec_of is not null here, because focused_control returns only widgets that have a spec.
    const std::string_view name = window.spec_of(control)->name;
    const auto cycle = focus_cycle(expected.page);
    if (std::ranges::find(cycle, name) == cycle.end())
        return QStringLiteral("the focus is on %1, not a control of page %2 that takes it")
            .arg(name_of(name))
            .arg(expected.page);
    if (!control->isVisible() || !control->isEnabled())
        return QStringLiteral("the focus is on %1, which is hidden or disabled").arg(name_of(name));
    // A null expected.focus accepts any control that passed the checks above.
    if (expected.focus != nullptr && control != expected.focus)
        return QStringLiteral("the focus is on %1, expected on %2").arg(name_of(name), expected.focus->objectName());
    return {};
}

QString hover_problem(const qt_shell::MainWindow& window, const Expectation& expected) {
    const int hovered = window.tab_control().hovered_index();
    // With no expectation set, the hover check is skipped; -1 on either side stands for no
    // highlighted tab.
    if (!expected.hovered_tab || hovered == *expected.hovered_tab) return {};
    return QStringLiteral("tab %1 is highlighted, expected %2").arg(hovered).arg(*expected.hovered_tab);
}

QString readability_problem(std::size_t box, const QString& text) {
    const std::optional<std::string> read = calc::get_control_text(boxes[box]);
    // An empty box must read as no text and a non-empty one as some text; this reports a mismatch
    // in either direction.
    if (read.has_value() == text.isEmpty())
        return QStringLiteral("%1 shows \"%2\" but reads as %3")
            .arg(name_of(boxes[box]), shown(text), read ? QStringLiteral("text") : QStringLiteral("no text"));
    if (!read) return {};
    const QByteArray expected = expected_gbk(text);
    if (QByteArray::fromStdString(*read) != expected)
        return QStringLiteral("%1 shows \"%2\" but reads as the bytes %3, expected %4")
            .arg(name_of(boxes[box]), shown(text), bytes_shown(*read), bytes_shown(expected.toStdString()));
    return {};
}

QString boxes_problem(const qt_shell::MainWindow& window, const Snapshot& before, const Expectation& expected) {
    for (std::size_t box = 0; box < boxes.size(); ++box) {
        const QString now = box_text(window, box);
        // An unchanged box is skipped even when it was not allowed to change. Required texts are
        // checked in the loop below whether or not the box changed.
        if (now == before.texts[box]) continue;
        if (!expected.may_change[box])
            return QStringLiteral("%1 changed from \"%2\" to \"%3\", though nothing may change it")
                .arg(name_of(boxes[box]), shown(before.texts[box]), shown(now));
        if (QString problem = readability_problem(box, now); !problem.isEmpty()) return problem;
    }
    // Checked even for boxes that did not change: a clear click on boxes that were already empty
    // must still leave each one reading as no text. The comparison is between raw bytes, not
    // displayed text.
    for (const auto& [box, text] : expected.required) {
        const std::optional<std::string> read = calc::get_control_text(boxes[box]);
        if (read != text)
            return QStringLiteral("%1 holds \"%2\", expected \"%3\"")
                .arg(name_of(boxes[box]), read ? QString::fromStdString(*read) : QString(),
                     text ? QString::fromStdString(*text) : QString());
    }
    return {};
}

}  // namespace

QWidget& box_widget(const qt_shell::MainWindow& window, std::size_t box) { return *window.control(boxes[box]); }

QString box_text(const qt_shell::MainWindow& window, std::size_t box) {
    const QWidget& widget = box_widget(window, box);
    // The text is taken through the control's spec, the same way the window itself reads it.
    return qt_shell::control_text(*window.spec_of(&widget), widget);
}

Snapshot take_snapshot(const qt_shell::MainWindow& window) {
    Snapshot snapshot;
    for (std::size_t box = 0; box < boxes.size(); ++box) snapshot.texts[box] = box_text(window, box);
    return snapshot;
}

// Walks from the focused widget up through its parents, stopping before the window, and returns
// the first widget the window has a spec for.
QWidget* focused_control(const qt_shell::MainWindow& window) {
    for (QWidget* widget = QApplication::focusWidget(); widget != nullptr && widget != &window;
         widget = widget->parentWidget())
        if (window.spec_of(widget) != nullptr) return widget;
    return nullptr;
}

// Runs the checks in a fixed order and returns only the first problem, so a wrong page is reported
// before any focus or box fault it causes.
QString check_event(const qt_shell::MainWindow& window, const Snapshot& before, const Expectation& expected) {
    if (QString problem = page_problem(window, expected.page); !problem.isEmpty()) return problem;
    if (QString problem = focus_problem(window, expected); !problem.isEmpty()) return problem;
    if (QString problem = hover_problem(window, expected); !problem.isEmpty()) return problem;
    return boxes_problem(window, before, expected);
}

QString check_box_text(const qt_shell::MainWindow& window, std::size_t box, const QString& text) {
    const QString now = box_text(window, box);
    if (now == text) return {};
    return QStringLiteral("%1 holds \"%2\" after its text was replaced by \"%3\"")
        .arg(name_of(boxes[box]), shown(now), shown(text));
}

QString shown(const QString& text) {
    constexpr qsizetype limit = 60;
    QString out;
    for (qsizetype i = 0; i < std::min(text.size(), limit); ++i) {
        const QChar c = text[i];
        if (c.isPrint() && c != u'\\')
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    if (text.size() > limit) out += QStringLiteral("… (%1 characters)").arg(text.size());
    return out;
}

}  // namespace monkey

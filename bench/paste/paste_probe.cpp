// Pastes a long text into a box of the real window, clicks the calculator's button and then its clear
// button, and prints how long each took and how much memory the process held.
//
//   paste_probe [SIZE...]                    default: 1 16 1w 16w 16z
//   paste_probe --plain-line-edit [SIZE...]  the yardstick: the same pastes into the toolkit's own line
//                                            edit, with the box's font, size and alignment and no
//                                            length limit, then emptied
//
// SIZE is a number of Mi characters: ASCII digits; with "w", full-width digits; with "z", ASCII digits
// each followed by a zero-width space.
// Runs on whatever platform Qt picks (QT_QPA_PLATFORM=offscreen, or a display).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <limits>
#include <string>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "qt/edit_box/edit_box.h"
#include "qt/main_window.h"
#include "qt/platform/platform_setup.h"
#include "qt/qt_toolkit.h"
#include "shell/program.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Resident and peak resident memory in MiB, from the kernel's account of this process.
std::pair<double, double> memory_mib() {
    std::ifstream status("/proc/self/status");
    double rss = 0, peak = 0;
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) rss = std::stod(line.substr(6)) / 1024;
        if (line.rfind("VmHWM:", 0) == 0) peak = std::stod(line.substr(6)) / 1024;
    }
    return {rss, peak};
}

qt_shell::QtToolkit& toolkit() {
    static qt_shell::QtToolkit instance;
    return instance;
}

template <class Widget>
Widget& control(const char* name) {
    return *qobject_cast<Widget*>(toolkit().window()->control(name));
}

// What a pasted text is made of. Full-width digits take the converter's slow road to GBK and are two
// bytes each there; a zero-width space is a character GBK lacks that the converter alone would drop, so
// the shell marks it before converting.
struct TextKind {
    QChar letter;  // that ends a SIZE; none for ASCII digits
    const char* name;
    QStringView unit;
};
constexpr TextKind text_kinds[] = {
    {QChar(), "ASCII     ", u"7"},
    {u'w', "full-width", u"\uFF17"},
    {u'z', "0-width sp", u"7\u200B"},
};

// A text of `mebibytes` Mi characters of the kind.
QString text_of(int mebibytes, const TextKind& kind) {
    return kind.unit.toString().repeated(mebibytes * 1024 * 1024 / kind.unit.size());
}

// Milliseconds that an action takes, with the repaint of the widget it changes.
template <class Action>
double timed(QWidget& repainted, Action action) {
    const auto start = Clock::now();
    action();
    repainted.repaint();
    return ms_since(start);
}

// Ctrl+V into a box, with the text on the clipboard only while the box takes it.
double timed_paste(QWidget& box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    box.setFocus();
    const double ms = timed(box, [&] { QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier); });
    QGuiApplication::clipboard()->clear();
    return ms;
}

void measure(int mebibytes, const TextKind& kind) {
    auto& revenue = control<qt_shell::EditBox>("销售额收入编辑框1");
    auto& calculate = control<QPushButton>("毛利率计算结果");
    auto& clear = control<QPushButton>("清空按钮1");
    QWidget& page = *calculate.parentWidget();
    control<qt_shell::EditBox>("销售成本编辑框2").set_text(QStringLiteral("1"));
    const auto before = memory_mib();
    const double paste_ms = timed_paste(revenue, text_of(mebibytes, kind));
    const qsizetype held = revenue.text().size();
    const auto pasted = memory_mib();
    const double click_ms = timed(page, [&] { QTest::mouseClick(&calculate, Qt::LeftButton); });
    const double clear_ms = timed(page, [&] { QTest::mouseClick(&clear, Qt::LeftButton); });
    const auto cleared = memory_mib();

    std::printf(
        "%2d MiB %s: %lld chars in the box; paste %.0f ms, click %.0f ms, clear %.0f ms (each with its "
        "repaint); RSS %.0f MiB before, %.0f pasted, %.0f cleared; peak so far %.0f MiB\n",
        mebibytes, kind.name, static_cast<long long>(held), paste_ms, click_ms, clear_ms, before.first, pasted.first,
        cleared.first, cleared.second);
    std::fflush(stdout);
}

// The toolkit's own line edit, given everything of the revenue box that bears on laying out its text.
void measure_plain_line_edit(int mebibytes, const TextKind& kind) {
    const QWidget& box = control<qt_shell::EditBox>("销售额收入编辑框1");
    QLineEdit plain;
    plain.setFont(box.font());
    plain.setFixedSize(box.size());
    plain.setAlignment(Qt::AlignCenter);
    plain.setMaxLength(std::numeric_limits<int>::max());
    plain.show();
    if (!QTest::qWaitForWindowExposed(&plain)) return;
    const auto before = memory_mib();
    const double paste_ms = timed_paste(plain, text_of(mebibytes, kind));
    const qsizetype held = plain.text().size();
    const auto pasted = memory_mib();
    const double clear_ms = timed(plain, [&] { plain.clear(); });
    const auto cleared = memory_mib();

    std::printf(
        "%2d MiB %s into a plain line edit: %lld chars in it; paste %.0f ms, clear %.0f ms (each with its "
        "repaint); RSS %.0f MiB before, %.0f pasted, %.0f cleared; peak so far %.0f MiB\n",
        mebibytes, kind.name, static_cast<long long>(held), paste_ms, clear_ms, before.first, pasted.first,
        cleared.first, cleared.second);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    qt_shell::prepare_platform();
    QApplication application(argc, argv);
    qt_shell::platform_started();
    toolkit().initialise();
    const shell::InstalledToolkit installed(toolkit());
    shell::load_main_window(toolkit());
    if (!QTest::qWaitForWindowActive(toolkit().window())) return 1;
    QStringList sizes = QApplication::arguments().mid(1);
    const bool plain = !sizes.isEmpty() && sizes.front() == u"--plain-line-edit";
    if (plain) sizes.pop_front();
    if (sizes.isEmpty()) sizes = {"1", "16", "1w", "16w", "16z"};
    for (const QString& size : sizes) {
        const bool lettered = !size.isEmpty() && !size.back().isDigit();
        const QChar letter = lettered ? size.back() : QChar();
        const auto kind = std::ranges::find(text_kinds, letter, &TextKind::letter);
        bool number = false;
        const int mebibytes = (lettered ? size.chopped(1) : size).toInt(&number);
        if (kind == std::end(text_kinds) || !number) {
            std::fprintf(stderr, "paste_probe: \"%s\" is not a SIZE such as 16, 16w or 16z\n", qPrintable(size));
            return 2;
        }
        if (plain)
            measure_plain_line_edit(mebibytes, *kind);
        else
            measure(mebibytes, *kind);
    }
    return 0;
}

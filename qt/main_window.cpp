/*
 * Builds the main window from the form's settings and forwards its events to the shell. The
 * constructor makes the window and its tab control; build_controls must run next, filling
 * controls_ so the lookups control, row_of and spec_of can map between rows, names and widgets.
 * Page changes from the tab control reach shell::on_page_selected, and show_page_controls swaps
 * which controls are visible. Activation, close, move and resize become shell calls, and the
 * window strips maximised and full-screen states as they arrive.
 */
#include "qt/main_window.h"

#include <QCloseEvent>
#include <QPalette>
#include <QStringList>

#include "qt/colours.h"
#include "qt/fonts.h"
#include "qt/form_controls.h"
#include "qt/form_label.h"
#include "qt/gbk_text.h"
#include "qt/tab_control.h"
#include "shell/event_dispatch.h"
#include "shell/focus.h"
#include "shell/pages.h"

namespace qt_shell {
namespace {

// Placed by the form's tab-control settings, in the window's client coordinates.
TabControl* make_tab_control(QWidget* window) {
    const shell::TabControlSettings& settings = shell::tab_control;
    QStringList captions;
    for (std::string_view caption : settings.captions) captions.append(qstring_utf8(caption));
    auto* tabs = new TabControl(captions, make_font(settings.caption_font), window);
    tabs->setGeometry(settings.place.x, settings.place.y, settings.size.width, settings.size.height);
    return tabs;
}

// No maximise button; changeEvent also undoes any maximised or full-screen state reached some
// other way.
constexpr Qt::WindowFlags window_flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

}  // namespace

// tabs_ is made in the initialiser list, after toolkit_, the order the members are declared in.
MainWindow::MainWindow(shell::Toolkit& toolkit)
    : QWidget(nullptr, window_flags), toolkit_(toolkit), tabs_(make_tab_control(this)) {
    setWindowTitle(qstring_utf8(shell::main_window.title));
    // The window is deleted once a close is accepted.
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette background = palette();
    background.setColor(QPalette::Window, button_face());
    setPalette(background);
    // Fills the background with the palette's Window colour, the button face set above.
    setAutoFillBackground(true);
}

void MainWindow::build_controls() {
    // Every control is made before labels are linked below, since a label's row may come after its
    // box's.
    for (shell::Row row = 0; row < shell::controls.size(); ++row) controls_[row] = make_control(row, tabs_);
    for (shell::Row row = 0; row < shell::controls.size(); ++row)
        if (const std::optional<shell::Row> label = shell::find_control(shell::controls[row].label_beside))
            static_cast<FormLabel*>(controls_[*label])->set_labelled_control(controls_[row]);
    // Later siblings lie on top in Qt; the form's first row must be the top one.
    for (shell::Row row = controls_.size(); row-- > 0;) controls_[row]->raise();

    // Connected after the controls exist; the first page is shown directly below, without going
    // through the shell.
    connect(tabs_, &TabControl::current_changed, this, [this](int page) { shell::on_page_selected(toolkit_, page); });
    show_page_controls(shell::tab_control.first_page);
}

QWidget* MainWindow::control(std::string_view name) const {
    const std::optional<shell::Row> row = shell::find_control(name);
    return row ? controls_[*row] : nullptr;
}

std::optional<shell::Row> MainWindow::row_of(const QWidget* widget) const {
    // A linear search over the form's rows; the result is also the index into shell::controls.
    for (shell::Row row = 0; row < controls_.size(); ++row)
        if (controls_[row] == widget) return row;
    return std::nullopt;
}

const shell::Control* MainWindow::spec_of(const QWidget* widget) const {
    const std::optional<shell::Row> row = row_of(widget);
    return row ? &shell::controls[*row] : nullptr;
}

void MainWindow::show_page_controls(int page) {
    // The other pages' controls are hidden before this page's are shown, so the two pages are
    // never visible together.
    for (shell::Row row = 0; row < controls_.size(); ++row)
        if (shell::controls[row].page != page) controls_[row]->hide();
    for (shell::Row row = 0; row < controls_.size(); ++row)
        if (shell::controls[row].page == page) controls_[row]->show();
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The shell is told the window's active state after the change.
    if (event->type() == QEvent::ActivationChange) shell::on_activation_changed(toolkit_, isActiveWindow());
    // The window has a fixed size: it is never shown full-screen or maximised.
    if (event->type() == QEvent::WindowStateChange && (windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)))
        setWindowState(windowState() & ~(Qt::WindowFullScreen | Qt::WindowMaximized));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The close_query handler runs, but the close is accepted whatever it does.
    shell::dispatch_event(shell::main_window, shell::window_event::close_query);
    event->accept();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    // The base class runs first, so the handler sees the window's new position.
    QWidget::moveEvent(event);
    shell::dispatch_event(shell::main_window, shell::window_event::moved);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    shell::dispatch_event(shell::main_window, shell::window_event::resized);
}

}  // namespace qt_shell

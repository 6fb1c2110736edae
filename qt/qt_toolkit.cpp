#include "qt/qt_toolkit.h"

#include <chrono>

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

#include "qt/app_icon.h"
#include "qt/edit_box/edit_box_accessible.h"
#include "qt/fonts.h"
#include "qt/form_controls.h"
#include "qt/form_label_accessible.h"
#include "qt/gbk_text.h"
#include "qt/key_handling.h"
#include "qt/main_window_accessible.h"
#include "qt/platform/frame_extents.h"
#include "qt/platform/termination_signals.h"
#include "qt/tab_control.h"
#include "qt/tab_control_accessible.h"
#include "shell/fatal_error.h"
#include "shell/placement.h"
#include "shell/program.h"

namespace qt_shell {
namespace {

// The window manager answers within a few milliseconds; without an answer the frame counts as none.
constexpr std::chrono::milliseconds frame_extents_timeout{100};

shell::Rect primary_screen_geometry() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) shell::fatal_error("找不到屏幕。");
    const QRect geometry = screen->geometry();
    return {geometry.x(), geometry.y(), geometry.width(), geometry.height()};
}

// A window made native before it is shown has static gravity on X11: its position is the client's.
void place(MainWindow& window, const shell::FrameExtents& frame) {
    const shell::Window& settings = shell::main_window;
    const shell::WindowPlacement placement =
        shell::place_window(settings.outer_size, settings.minimum_client_size, frame, primary_screen_geometry());
    window.setFixedSize(placement.client_size.width, placement.client_size.height);
    const QPoint client_position(placement.frame_position.x + frame.left, placement.frame_position.y + frame.top);
    window.move(client_position);
    // Moving a hidden widget does not reach its native window; the window manager must see the position as
    // the program's own choice, or it places the window itself.
    if (QWindow* native = window.windowHandle()) native->setPosition(client_position);
}

Qt::FocusReason qt_reason(shell::FocusReason reason) {
    switch (reason) {
        case shell::FocusReason::forward: return Qt::TabFocusReason;
        case shell::FocusReason::backward: return Qt::BacktabFocusReason;
        case shell::FocusReason::activation: return Qt::ActiveWindowFocusReason;
        case shell::FocusReason::other: return Qt::OtherFocusReason;
    }
    return Qt::OtherFocusReason;
}

}  // namespace

void QtToolkit::initialise() {
    install_fonts();
    QApplication::setWindowIcon(application_icon());
    QApplication::setQuitOnLastWindowClosed(false);
    qApp->installEventFilter(new KeyHandling(*this, qApp));
    install_tab_control_accessibility();
    install_edit_box_accessibility();
    install_form_label_accessibility();
    install_main_window_accessibility();
}

void QtToolkit::deliver_waiting_messages() { QCoreApplication::processEvents(); }

void QtToolkit::create_main_window() {
    auto* window = new MainWindow(*this);
    window_ = window;
    // Fixed before the window manager is asked, so that it measures the frame of a window it may not resize.
    window->setFixedSize(shell::main_window.outer_size.width, shell::main_window.outer_size.height);
    QObject::connect(window, &QObject::destroyed, [this] { shell::on_main_window_destroyed(*this); });
    const FrameExtentsQuery frame_query(*window);  // answered while the controls are made
    window->build_controls();
    place(*window, frame_query.answer(frame_extents_timeout).value_or(shell::FrameExtents{}));
}

void QtToolkit::show_main_window() {
    window_->show();
    window_->activateWindow();
}

void QtToolkit::close_main_window() {
    if (window_) window_->close();
}

int QtToolkit::run_message_loop() {
    end_on_termination_signals(*this);
    return QApplication::exec();
}

void QtToolkit::post_quit(int code) { QCoreApplication::exit(code); }

std::u16string QtToolkit::text(shell::Row row) const {
    return std::u16string(utf16(control_text(shell::controls[row], window_->control(row))));
}

void QtToolkit::set_text(shell::Row row, std::u16string_view text) {
    set_control_text(shell::controls[row], window_->control(row), qstring(text));
}

bool QtToolkit::is_visible(shell::Row row) const { return window_->control(row).isVisibleTo(window_); }

bool QtToolkit::is_enabled(shell::Row row) const { return window_->control(row).isEnabled(); }

// The window's focus child stays set while the window is inactive, so that the control that had the
// focus is still known when the window is deactivated.
shell::Focus QtToolkit::focus() const {
    if (!window_) return {};
    const QWidget* focused = window_->focusWidget();
    if (focused == nullptr) return {window_->isActiveWindow() ? shell::Focus::On::window : shell::Focus::On::elsewhere};
    if (focused == &window_->tab_control()) return {shell::Focus::On::tab_control};
    if (const std::optional<shell::Row> row = window_->row_of(focused)) return shell::Focus::on_control(*row);
    return {focused == window_ ? shell::Focus::On::window : shell::Focus::On::elsewhere};
}

void QtToolkit::set_focus(shell::Row row, shell::FocusReason reason) {
    window_->control(row).setFocus(qt_reason(reason));
}

int QtToolkit::shown_page() const { return window_->tab_control().current_index(); }

void QtToolkit::show_page_controls(int page) { window_->show_page_controls(page); }

void QtToolkit::select_page(int page) { window_->tab_control().select_page(page); }

std::string QtToolkit::encode_gbk(std::u16string_view text) const { return qt_shell::encode_gbk(qstring(text)); }

std::u16string QtToolkit::decode_gbk(std::string_view bytes) const {
    return std::u16string(utf16(qt_shell::decode_gbk(bytes)));
}

void QtToolkit::show_fatal_box(std::string_view title, std::string_view message, std::string_view detail) {
    QMessageBox box(QMessageBox::Critical, qstring_utf8(title), qstring_utf8(message), QMessageBox::Ok, window_);
    box.setInformativeText(qstring_utf8(detail));
    box.exec();
}

}  // namespace qt_shell

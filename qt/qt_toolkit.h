#pragma once

// The Qt 6 Widgets toolkit under the shell: the main window as QWidgets, the message loop as
// QApplication's, GBK through Qt's converters. Needs a QApplication.

#include <QPointer>

#include "qt/main_window.h"
#include "shell/toolkit.h"

namespace qt_shell {

class QtToolkit final : public shell::Toolkit {
public:
    // The main window while it exists, nullptr before and after.
    MainWindow* window() const { return window_.data(); }

    void initialise() override;
    void deliver_waiting_messages() override;
    void create_main_window() override;
    bool main_window_exists() const override { return window_ != nullptr; }
    void show_main_window() override;
    void close_main_window() override;
    int run_message_loop() override;
    void post_quit(int code) override;

    std::u16string text(shell::Row row) const override;
    void set_text(shell::Row row, std::u16string_view text) override;
    bool is_visible(shell::Row row) const override;
    bool is_enabled(shell::Row row) const override;
    shell::Focus focus() const override;
    void set_focus(shell::Row row, shell::FocusReason reason) override;

    int shown_page() const override;
    void show_page_controls(int page) override;
    void select_page(int page) override;

    std::string encode_gbk(std::u16string_view text) const override;
    std::u16string decode_gbk(std::string_view bytes) const override;

    void show_fatal_box(std::string_view title, std::string_view message, std::string_view detail) override;

private:
    QPointer<MainWindow> window_;
};

}  // namespace qt_shell

#pragma once

// The shell's toolkit on the Win32 API: the main window, the tab control and the 49 controls of the
// form, the message loop with the shell's key table ahead of the focused control, and GBK through code
// page 936.
//
// Controls are children of the tab control, created in the form's order so that each lies below the
// one listed before it; their window identifier is control_id(row).

#include <windows.h>

#include <array>
#include <memory>
#include <optional>

#include "shell/toolkit.h"
#include "win32/fonts.h"
#include "win32/main_window.h"

namespace win32_shell {

class TabControl;

class Toolkit final : public MainWindowOwner {
public:
    // Where the controls' own events go: the shell's dispatch, or a test's record.
    using RaiseEvent = void (*)(shell::Row owner, int event_number);

    explicit Toolkit(RaiseEvent raise_event = dispatch_control_event);
    ~Toolkit() override;

    void initialise() override;
    void deliver_waiting_messages() override;
    void create_main_window() override;
    bool main_window_exists() const override;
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

    // The windows, for the window procedures and the tests.
    HWND main_window() const override { return window_; }
    HWND tab_control_window() const;
    const TabControl& tab_control() const { return *tab_control_; }
    HWND control(shell::Row row) const { return controls_[row]; }
    std::optional<shell::Row> row_of(HWND control) const;

    // Shows a key press to the shell's key table before the focused control sees it; true when the
    // shell used it up.
    bool pre_translate(const MSG& message);

    // Called by the main window's procedure.
    void on_control_notification(HWND control, int code) override;
    LRESULT edit_box_colours(HDC dc, HWND control) const override;
    void on_main_window_destroyed() override;

private:
    static void dispatch_control_event(shell::Row owner, int event_number);
    void create_controls();

    RaiseEvent raise_event_;

    HWND window_ = nullptr;
    std::unique_ptr<TabControl> tab_control_;
    std::array<HWND, std::tuple_size_v<decltype(shell::controls)>> controls_{};
    Fonts fonts_;
    HBRUSH edit_box_brush_ = nullptr;
    bool writing_text_ = false;
};

}  // namespace win32_shell

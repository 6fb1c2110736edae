#pragma once

// A toolkit without a screen, for the shell's rules: it keeps every control's text, visibility and the
// focus in memory, and logs what the shell asks of it.

#include <array>
#include <string>
#include <vector>

#include "shell/toolkit.h"

namespace shell_test {

class FakeToolkit final : public shell::Toolkit {
public:
    std::vector<std::string> log;  // the shell's calls that change something, in order
    int encodings = 0;             // calls of encode_gbk
    bool window_exists = false;
    bool active = true;
    int page = 0;
    shell::Focus focused;
    std::array<std::u16string, shell::controls.size()> texts{};
    std::array<bool, shell::controls.size()> visible{};
    std::array<bool, shell::controls.size()> enabled{};
    // What create_main_window saw of the event hold.
    bool events_held_while_building = false;

    FakeToolkit();

    void initialise() override { log.push_back("initialise"); }
    void deliver_waiting_messages() override { log.push_back("deliver"); }
    void create_main_window() override;
    bool main_window_exists() const override { return window_exists; }
    void show_main_window() override { log.push_back("show"); }
    void close_main_window() override;
    int run_message_loop() override;
    void post_quit(int code) override { log.push_back("quit " + std::to_string(code)); }

    std::u16string text(shell::Row row) const override { return texts[row]; }
    void set_text(shell::Row row, std::u16string_view text) override { texts[row] = text; }
    bool is_visible(shell::Row row) const override { return visible[row]; }
    bool is_enabled(shell::Row row) const override { return enabled[row]; }
    shell::Focus focus() const override { return focused; }
    void set_focus(shell::Row row, shell::FocusReason reason) override;

    int shown_page() const override { return page; }
    void show_page_controls(int page) override;
    void select_page(int page) override;

    // ASCII as it is, 毛 利 率 and a few full-width digits as GBK, the zero-width space and the byte
    // order mark dropped (as real converters drop them), anything else one "?" per character.
    std::string encode_gbk(std::u16string_view text) const override;
    std::u16string decode_gbk(std::string_view bytes) const override;

    void show_fatal_box(std::string_view title, std::string_view message, std::string_view detail) override;

    // The row of a control by name; fails the test for a name the form lacks.
    static shell::Row row(std::string_view name);
    std::string focused_name() const;
    void type(std::string_view name, std::u16string_view text) { texts[row(name)] = text; }
};

}  // namespace shell_test

/*
 * An in-memory Toolkit for the shell tests: each control's text, visibility and enabled flag sit
 * in arrays indexed by row, and the calls that change something are appended to log. Creating the
 * window records whether events were held and shows the form's first page. Closing it, and
 * selecting a page other than the shown one, call back into the shell the way a real toolkit would
 * report those events. The GBK conversion covers only a small table and counts its encode calls,
 * so tests can see when the shell converts.
 */
#include "fake_toolkit.h"

#include <algorithm>
#include <cstdio>

#include <gtest/gtest.h>

#include "shell/event_dispatch.h"
#include "shell/pages.h"
#include "shell/program.h"

namespace shell_test {
namespace {

// The only non-ASCII characters the fake can convert; encode_gbk and decode_gbk both search this
// table, in opposite directions.
constexpr std::pair<char16_t, const char*> gbk_pairs[] = {
    {u'毛', "\xC3\xAB"}, {u'利', "\xC0\xFB"}, {u'率', "\xC2\xCA"}, {u'０', "\xA3\xB0"},
    {u'１', "\xA3\xB1"}, {u'２', "\xA3\xB2"}, {u'５', "\xA3\xB5"}, {u'．', "\xA3\xAE"},
};

}  // namespace

// Every control starts enabled; visibility stays all false until create_main_window shows a page.
FakeToolkit::FakeToolkit() { enabled.fill(true); }

void FakeToolkit::create_main_window() {
    // Taken before anything else, so tests can check whether the shell held events while the
    // window was being built.
    events_held_while_building = shell::events_held();
    log.push_back("create");
    window_exists = true;
    show_page_controls(shell::tab_control.first_page);
}

void FakeToolkit::close_main_window() {
    log.push_back("close");
    window_exists = false;
    // The window is marked gone before the shell is told, so the shell's handler already sees no
    // main window.
    shell::on_main_window_destroyed(*this);
}

// Returns 0 at once: there is no loop to run, only the call to log.
int FakeToolkit::run_message_loop() {
    log.push_back("loop");
    return 0;
}

void FakeToolkit::set_focus(shell::Row row, shell::FocusReason reason) {
    focused = shell::Focus::on_control(row);
    // Indexed by the FocusReason value, so the order of these names must follow the enum's order.
    static constexpr const char* reasons[] = {"forward", "backward", "activation", "other"};
    log.push_back("focus " + std::string(shell::controls[row].name) + " " + reasons[int(reason)]);
}

void FakeToolkit::show_page_controls(int shown) {
    page = shown;
    // A control is visible exactly when its page in the form is the one shown.
    for (shell::Row row = 0; row < shell::controls.size(); ++row) visible[row] = shell::controls[row].page == shown;
}

void FakeToolkit::select_page(int selected) {
    log.push_back("select page " + std::to_string(selected));
    // Reselecting the shown page is logged but reaches no shell handler.
    if (selected != page) shell::on_page_selected(*this, selected);
}

std::string FakeToolkit::encode_gbk(std::u16string_view text) const {
    // encode_gbk is const in the interface, so the counter is raised through const_cast.
    ++const_cast<FakeToolkit*>(this)->encodings;
    std::string bytes;
    for (char16_t c : text) {
        if (c < 0x80) {
            bytes += char(c);
            continue;
        }
        // Low surrogates are skipped. The high surrogate before them isn't in the table and gives
        // "?", so a surrogate pair becomes a single "?".
        if (c == 0x200B || c == 0xFEFF || (c >= 0xDC00 && c <= 0xDFFF)) continue;  // one "?" for a pair
        const auto pair = std::ranges::find(gbk_pairs, c, &std::pair<char16_t, const char*>::first);
        bytes += pair == std::end(gbk_pairs) ? "?" : pair->second;
    }
    return bytes;
}

std::u16string FakeToolkit::decode_gbk(std::string_view bytes) const {
    std::u16string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Below 0x80 a byte is one character. Any other byte starts a two-byte pair, and i++ steps
        // past its second byte.
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            text += char16_t(bytes[i]);
            continue;
        }
        const std::string_view pair = bytes.substr(i++, 2);
        const auto found = std::ranges::find(gbk_pairs, pair, [](const auto& p) { return std::string_view(p.second); });
        // A pair missing from the table, or a final lone lead byte (substr then gives one byte),
        // decodes to U+FFFD.
        text += found == std::end(gbk_pairs) ? u'\uFFFD' : found->first;
    }
    return text;
}

void FakeToolkit::show_fatal_box(std::string_view title, std::string_view message, std::string_view detail) {
    std::fprintf(stderr, "fatal box: %.*s | %.*s | %.*s\n", int(title.size()), title.data(), int(message.size()),
                 message.data(), int(detail.size()), detail.data());
}

shell::Row FakeToolkit::row(std::string_view name) {
    const std::optional<shell::Row> row = shell::find_control(name);
    EXPECT_TRUE(row.has_value()) << name;
    // After a failed EXPECT, row 0 comes back so the test keeps running.
    return row.value_or(0);
}

std::string FakeToolkit::focused_name() const {
    switch (focused.on) {
        case shell::Focus::On::control: return std::string(shell::controls[focused.row].name);
        case shell::Focus::On::window: return "(window)";
        case shell::Focus::On::tab_control: return "(tab control)";
        case shell::Focus::On::elsewhere: return "(elsewhere)";
    }
    // Reached only for a value of On outside the four named ones.
    return "";
}

}  // namespace shell_test

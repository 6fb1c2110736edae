#pragma once

// The real main window of the Win32 shell, built as the program builds it, shown, with the controls'
// own events recorded instead of dispatched.

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/form.h"
#include "shell/program.h"
#include "win32/toolkit.h"

namespace win32_test {

struct RaisedEvent {
    shell::Row owner;
    int event_number;
    friend bool operator==(const RaisedEvent&, const RaisedEvent&) = default;
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Delivers what is waiting, through the toolkit's key handling.
    void pump() { toolkit_.deliver_waiting_messages(); }
    static shell::Row row(std::string_view name);
    HWND control(std::string_view name) const { return toolkit_.control(row(name)); }
    // The name of the control with the focus, "" for none.
    std::string_view focused_name() const;

    static std::vector<RaisedEvent>& raised();

    win32_shell::Toolkit toolkit_{[](shell::Row owner, int event) { raised().push_back({owner, event}); }};
    std::optional<shell::InstalledToolkit> installed_;
};

// Pixels of a window painted through WM_PRINTCLIENT into a 32-bit bitmap, top row first.
class Picture {
public:
    Picture(HWND window, int width, int height);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    shell::Rgb at(int x, int y) const;
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_, height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ before_ = nullptr;
    const std::uint32_t* pixels_ = nullptr;
};

}  // namespace win32_test

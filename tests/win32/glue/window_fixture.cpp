/*
 * Implements the WindowTest fixture and the Picture capture. SetUp empties the shared event list,
 * initialises the toolkit, installs installed_ over it, and creates, shows and focuses the window,
 * pumping after each step. TearDown destroys the window if it is still there, pumps, then drops
 * installed_. Picture paints a window's client area through WM_PRINTCLIENT into a top-down 32-bit
 * bitmap and reads pixels back as RGB.
 */
#include "window_fixture.h"

namespace win32_test {

std::vector<RaisedEvent>& WindowTest::raised() {
    // One function-local list serves every test; clearing it in SetUp keeps a previous test's
    // events out.
    static std::vector<RaisedEvent> events;
    return events;
}

void WindowTest::SetUp() {
    raised().clear();
    toolkit_.initialise();
    installed_.emplace(toolkit_);
    toolkit_.create_main_window();
    toolkit_.show_main_window();
    pump();
    SetFocus(control("销售额收入编辑框1"));
    pump();
}

void WindowTest::TearDown() {
    if (toolkit_.main_window_exists()) DestroyWindow(toolkit_.main_window());
    pump();
    installed_.reset();
}

shell::Row WindowTest::row(std::string_view name) {
    const std::optional<shell::Row> found = shell::find_control(name);
    EXPECT_TRUE(found) << name;
    // An unknown name records a failure and gives row 0, so the test can go on.
    return found.value_or(0);
}

std::string_view WindowTest::focused_name() const {
    const std::optional<shell::Row> focused = toolkit_.row_of(GetFocus());
    return focused ? shell::controls[*focused].name : std::string_view();
}

Picture::Picture(HWND window, int width, int height) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    before_ = SelectObject(dc_, bitmap_);
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc_), PRF_CLIENT);
    // GdiFlush makes sure the painting has reached the bits before pixels_ is read.
    GdiFlush();
    pixels_ = static_cast<const std::uint32_t*>(bits);
}

Picture::~Picture() {
    SelectObject(dc_, before_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
}

shell::Rgb Picture::at(int x, int y) const {
    const std::uint32_t pixel = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x];
    // Each 32-bit pixel reads as 0x00RRGGBB: 0x00FF8000 gives red 255, green 128 and blue 0.
    return {static_cast<int>(pixel >> 16 & 0xFF), static_cast<int>(pixel >> 8 & 0xFF), static_cast<int>(pixel & 0xFF)};
}

}  // namespace win32_test

// The window and its 49 controls as the Win32 shell makes them from the form.

#include <algorithm>
#include <cwchar>
#include <string>

#include "shell/fonts.h"
#include "win32/wide_text.h"
#include "window_fixture.h"

namespace win32_test {
namespace {

using shell::Kind;

// Checks each window the Win32 shell builds from the form table: its parent, styles, class, place,
// font and text, the children's stacking order, which of two overlapping controls takes a point,
// the main window's frame, size, centring and icons, the edit boxes' text limit, and which events
// program writes, typing and clicks raise. Small helpers read a window's class name through a
// 64-character buffer, its rectangle in its parent's coordinates, its font, and whether every
// wanted style bit is set. Each test runs on the WindowTest fixture's freshly shown window with
// its event list emptied.
std::wstring class_of(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// The control's rectangle in the tab control's coordinates.
RECT place_of(HWND control) {
    RECT rect;
    GetWindowRect(control, &rect);
    // The RECT's two corners are passed as two POINTs and converted from screen to parent
    // coordinates.
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

LOGFONTW font_of(HWND control) {
    LOGFONTW font{};
    // WM_GETFONT returns the handle the control was given; GetObjectW copies that font's
    // description into font.
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

// Every wanted bit must be present: bits 0x3 against wanted 0x5 gives 0x1, so false.
bool has(LONG_PTR bits, LONG_PTR wanted) { return (bits & wanted) == wanted; }

TEST_F(WindowTest, EveryRowIsMadeWithItsClassStylesPlaceAndFont) {
    LOGFONTW system_gui{};
    // The stock GUI font is the reference for rows whose face is default_gui.
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof system_gui, &system_gui);
    for (shell::Row r = 0; r < shell::controls.size(); ++r) {
        const shell::Control& form = shell::controls[r];
        SCOPED_TRACE(std::string(form.name));
        HWND made = toolkit_.control(r);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(GetParent(made), toolkit_.tab_control_window());

        const LONG_PTR style = GetWindowLongPtrW(made, GWL_STYLE);
        const LONG_PTR extended = GetWindowLongPtrW(made, GWL_EXSTYLE);
        EXPECT_TRUE(has(style, WS_CHILD | WS_CLIPSIBLINGS));
        // Only controls of the tab control's first page start visible; the others are made hidden.
        EXPECT_EQ(has(style, WS_VISIBLE), form.page == shell::tab_control.first_page);
        EXPECT_EQ(has(style, WS_TABSTOP), form.takes_focus);
        switch (form.kind) {
            case Kind::label: EXPECT_EQ(class_of(made), L"QuellmarLabel"); break;
            case Kind::edit_box:
                // _wcsicmp accepts the class name in any letter case.
                EXPECT_EQ(_wcsicmp(class_of(made).c_str(), L"Edit"), 0);
                EXPECT_TRUE(has(style, ES_CENTER | ES_AUTOHSCROLL));
                EXPECT_FALSE(has(style, ES_MULTILINE) || has(style, ES_READONLY) || has(style, ES_NOHIDESEL) ||
                             has(style, ES_PASSWORD) || has(style, ES_NUMBER));
                EXPECT_TRUE(has(extended, WS_EX_CLIENTEDGE));
                break;
            case Kind::button:
                EXPECT_EQ(_wcsicmp(class_of(made).c_str(), L"Button"), 0);
                // Masking with BS_TYPEMASK isolates the button type, so a BS_DEFPUSHBUTTON fails
                // here.
                EXPECT_EQ(style & BS_TYPEMASK, BS_PUSHBUTTON) << "never the default button";
                EXPECT_TRUE(has(style, BS_MULTILINE));
                break;
        }

        const RECT place = place_of(made);
        EXPECT_EQ(place.left, form.rect.left);
        EXPECT_EQ(place.top, form.rect.top);
        EXPECT_EQ(place.right - place.left, form.rect.width);
        // An edit box may come out taller than its row; every other kind must have exactly the
        // form's height.
        EXPECT_GE(place.bottom - place.top, form.rect.height);
        if (form.kind != Kind::edit_box) {
            EXPECT_EQ(place.bottom - place.top, form.rect.height);
        }

        const LOGFONTW font = font_of(made);
        if (form.font.face == shell::FontFace::default_gui) {
            EXPECT_STREQ(font.lfFaceName, system_gui.lfFaceName);
            EXPECT_EQ(font.lfHeight, system_gui.lfHeight);
        } else {
            // A negative lfHeight asks for the character height: pixel size 12 expects -12.
            EXPECT_EQ(font.lfHeight, -form.font.pixel_size) << "the em height, in pixels";
            EXPECT_EQ(font.lfWeight, form.font.weight);
            // Any face other than song expects an empty face name.
            const std::wstring face = form.font.face == shell::FontFace::song ? L"宋体" : L"";
            EXPECT_EQ(std::wstring(font.lfFaceName), face);
            EXPECT_EQ(font.lfQuality,
                      shell::smoothed(form.font.pixel_size) ? ANTIALIASED_QUALITY : NONANTIALIASED_QUALITY);
        }
        EXPECT_FALSE(font.lfItalic || font.lfUnderline || font.lfStrikeOut);
        if (form.kind != Kind::edit_box) {
            // Only non-edit rows have their text compared; the form's text is widened and then
            // turned into the UTF-16 that toolkit_.text returns.
            EXPECT_EQ(toolkit_.text(r), win32_shell::to_u16(win32_shell::widen(form.text)));
        }
    }
}

TEST_F(WindowTest, ControlsLieInTheFormsStackingOrderFirstRowOnTop) {
    std::vector<HWND> stack;
    // GW_CHILD yields the topmost child and GW_HWNDNEXT walks downward, so a match with form order
    // puts row 0 on top.
    for (HWND child = GetWindow(toolkit_.tab_control_window(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        stack.push_back(child);
    std::vector<HWND> form_order;
    for (shell::Row r = 0; r < shell::controls.size(); ++r) form_order.push_back(toolkit_.control(r));
    EXPECT_EQ(stack, form_order);
}

// Where two controls of a page overlap, the one listed first is the one under the pointer.
TEST_F(WindowTest, AnUpperControlCoversTheOneBelow) {
    int overlaps = 0;
    for (int page = 0; page < shell::page_count; ++page) {
        // Each page is shown in turn because CWP_SKIPINVISIBLE ignores hidden controls; the pump
        // lets the switch take effect.
        if (page != toolkit_.shown_page()) toolkit_.select_page(page);
        pump();
        for (shell::Row upper = 0; upper < shell::controls.size(); ++upper)
            for (shell::Row lower = upper + 1; lower < shell::controls.size(); ++lower) {
                const shell::Control &a = shell::controls[upper], &b = shell::controls[lower];
                if (a.page != page || b.page != page) continue;
                // The edges are inclusive: a spanning 10 to 29 and b 25 to 40 give left 25 and
                // right 29, an overlap probed at 27.
                const int left = std::max(a.rect.left, b.rect.left), right = std::min(a.rect.right(), b.rect.right());
                const int top = std::max(a.rect.top, b.rect.top), bottom = std::min(a.rect.bottom(), b.rect.bottom());
                if (left > right || top > bottom) continue;
                ++overlaps;
                const POINT inside{(left + right) / 2, (top + bottom) / 2};
                EXPECT_EQ(ChildWindowFromPointEx(toolkit_.tab_control_window(), inside, CWP_SKIPINVISIBLE),
                          toolkit_.control(upper))
                    << a.name << " over " << b.name;
            }
    }
    // The form has exactly 11 overlapping pairs on their pages; moving a control's rectangle can
    // change this count.
    EXPECT_EQ(overlaps, 11);
}

TEST_F(WindowTest, TheWindowIsFixedCentredAndOfTheFormsOuterSize) {
    HWND window = toolkit_.main_window();
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    EXPECT_TRUE(has(style, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX));
    // No maximise box and no sizing frame keep the window at its fixed size.
    EXPECT_FALSE(has(style, WS_MAXIMIZEBOX) || has(style, WS_THICKFRAME));
    EXPECT_TRUE(has(GetWindowLongPtrW(window, GWL_EXSTYLE), WS_EX_APPWINDOW));
    EXPECT_EQ(GetWindow(window, GW_OWNER), nullptr) << "its own taskbar button";
    wchar_t title[32] = {};
    GetWindowTextW(window, title, 32);
    EXPECT_EQ(std::wstring(title), win32_shell::widen(shell::main_window.title));

    RECT outer;
    GetWindowRect(window, &outer);
    const shell::Size size = shell::main_window.outer_size;
    EXPECT_EQ(outer.right - outer.left, size.width);
    EXPECT_EQ(outer.bottom - outer.top, size.height);
    // Centring uses integer division: a 1024-pixel screen and a 400-pixel window give left 312.
    EXPECT_EQ(outer.left, (GetSystemMetrics(SM_CXSCREEN) - size.width) / 2);
    EXPECT_EQ(outer.top, (GetSystemMetrics(SM_CYSCREEN) - size.height) / 2);

    RECT client;
    GetClientRect(window, &client);
    EXPECT_GE(client.right, shell::main_window.minimum_client_size.width);
    EXPECT_GE(client.bottom, shell::main_window.minimum_client_size.height);
    // The class brush is the system-colour index plus one, the form a class background takes for a
    // system colour.
    EXPECT_EQ(GetClassLongPtrW(window, GCLP_HBRBACKGROUND), COLOR_BTNFACE + 1);
}

TEST_F(WindowTest, TheWindowHasTheApplicationIconLargeAndSmall) {
    // The large and small class icons are checked alike, each against its own system metric.
    for (int index : {GCLP_HICON, GCLP_HICONSM}) {
        const auto icon = reinterpret_cast<HICON>(GetClassLongPtrW(toolkit_.main_window(), index));
        ASSERT_NE(icon, nullptr);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP colour{};
        GetObjectW(info.hbmColor, sizeof colour, &colour);
        const int metric = index == GCLP_HICON ? SM_CXICON : SM_CXSMICON;
        // The colour bitmap's width must equal the system icon size, so each icon is supplied at
        // the size the system uses.
        EXPECT_EQ(colour.bmWidth, GetSystemMetrics(metric));
        // GetIconInfo hands back bitmaps the caller owns, so both are deleted on each pass.
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
}

TEST_F(WindowTest, EditBoxesTakeTextFarBeyondTheDefaultLimit) {
    for (shell::Row r = 0; r < shell::controls.size(); ++r) {
        if (shell::controls[r].kind != Kind::edit_box) continue;
        // Each edit box's limit is read directly and must be at least 0x7FFFFFFE.
        EXPECT_GE(static_cast<unsigned long>(SendMessageW(toolkit_.control(r), EM_GETLIMITTEXT, 0, 0)), 0x7FFFFFFEul)
            << shell::controls[r].name;
    }
    // A program write and typing go past the default 32,767 characters.
    const std::u16string long_text(40'000, u'7');
    const shell::Row revenue = row("销售额收入编辑框1");
    toolkit_.set_text(revenue, long_text);
    EXPECT_EQ(toolkit_.text(revenue), long_text);
    HWND box = control("销售额收入编辑框1");
    // The caret is moved to the end first, so the typed '8' is appended; lParam 1 is a repeat
    // count of one.
    SendMessageW(box, EM_SETSEL, long_text.size(), long_text.size());
    SendMessageW(box, WM_CHAR, L'8', 1);
    EXPECT_EQ(toolkit_.text(row("销售额收入编辑框1")), long_text + u"8");
}

TEST_F(WindowTest, AProgramWriteRaisesNoEventOfTheBoxItself) {
    // The shell raises the content-changed event once per write (box_access); the box's own report of
    // the same write must not reach it as a second one.
    calc::set_control_text("毛利额编辑框3", "12.5");
    // Anything the write queued is delivered before the event list is checked.
    pump();
    EXPECT_EQ(toolkit_.text(row("毛利额编辑框3")), u"12.5");
    EXPECT_TRUE(raised().empty());
}

TEST_F(WindowTest, TypingRaisesContentChangedOncePerChange) {
    HWND box = control("销售成本编辑框2");
    SendMessageW(box, WM_CHAR, L'4', 1);
    SendMessageW(box, WM_CHAR, L'2', 1);
    pump();
    const RaisedEvent changed{row("销售成本编辑框2"), shell::edit_box_event::content_changed};
    // Two typed characters make two changes, so two events in order.
    EXPECT_EQ(raised(), (std::vector<RaisedEvent>{changed, changed}));
}

TEST_F(WindowTest, AClickOnAButtonRaisesItsClickOnce) {
    // BM_CLICK presses and releases the button as a click would; exactly one click event must
    // follow.
    SendMessageW(control("售价计算结果1"), BM_CLICK, 0, 0);
    pump();
    EXPECT_EQ(raised(), (std::vector<RaisedEvent>{{row("售价计算结果1"), shell::button_event::click}}));
}

}  // namespace
}  // namespace win32_test

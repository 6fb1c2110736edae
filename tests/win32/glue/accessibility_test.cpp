// The names and roles Active Accessibility clients get, asked in the program's own process (wine's
// accessibility objects do not cross processes).

#include <oleacc.h>

#include <string>

#include "shell/control_rules.h"
#include "win32/tab_control.h"
#include "win32/wide_text.h"
#include "window_fixture.h"

namespace win32_test {
namespace {

// Checks what Active Accessibility clients are told about the shell's edit boxes, buttons and tab
// control. The fixture starts COM around WindowTest's window and adds helpers: object_of fetches a
// window's client IAccessible, child builds a VT_I4 child id, and text and number call an
// IAccessible getter through a member pointer and flatten its answer to a wstring or a long. The
// first test compares each non-label row's name, description and role with the shell's rules. The
// second checks the tab list's two page tabs, then runs the second tab's default action.
class AccessibilityTest : public WindowTest {
protected:
    void SetUp() override {
        // COM is started before the base fixture builds the window, and TearDown stops it only
        // after the window is destroyed.
        CoInitialize(nullptr);
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        CoUninitialize();
    }
    static IAccessible* object_of(HWND window) {
        IAccessible* object = nullptr;
        // The HRESULT is not checked: callers rely on object still being null when nothing came
        // back, and must Release what they get.
        AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&object));
        return object;
    }
    static VARIANT child(long number) {
        VARIANT child;
        VariantInit(&child);
        // CHILDID_SELF asks about the object itself, while 1 and up name its children, so child(2)
        // is the second tab.
        child.vt = VT_I4;
        child.lVal = number;
        return child;
    }
    static std::wstring text(IAccessible* object, HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*),
                             long number = CHILDID_SELF) {
        BSTR answer = nullptr;
        (object->*get)(child(number), &answer);
        // A null BSTR reads as an empty string; SysStringLen takes the whole string rather than
        // stopping at the first null.
        std::wstring text = answer ? std::wstring(answer, SysStringLen(answer)) : std::wstring();
        SysFreeString(answer);
        return text;
    }
    static long number(IAccessible* object, HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*),
                       long number) {
        VARIANT answer;
        VariantInit(&answer);
        (object->*get)(child(number), &answer);
        // Any answer that is not VT_I4, such as the VT_EMPTY left by a failed call, gives -1,
        // which matches none of the expected role values.
        return answer.vt == VT_I4 ? answer.lVal : -1;
    }
};

TEST_F(AccessibilityTest, BoxesAndButtonsHaveTheNamesOfTheLinuxWindow) {
    for (shell::Row r = 0; r < shell::controls.size(); ++r) {
        const shell::Control& control = shell::controls[r];
        // Labels are skipped, so each row reaching the role check is expected to be a text box or
        // a push button.
        if (control.kind == shell::Kind::label) continue;
        SCOPED_TRACE(std::string(control.name));
        IAccessible* object = object_of(toolkit_.control(r));
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(text(object, &IAccessible::get_accName), win32_shell::widen(shell::accessible_name(control)));
        EXPECT_EQ(text(object, &IAccessible::get_accDescription),
                  win32_shell::widen(shell::accessible_description(control)));
        EXPECT_EQ(number(object, &IAccessible::get_accRole, CHILDID_SELF),
                  control.kind == shell::Kind::edit_box ? ROLE_SYSTEM_TEXT : ROLE_SYSTEM_PUSHBUTTON);
        // object_of returns one reference per row, released here.
        object->Release();
    }
}

TEST_F(AccessibilityTest, TheTabControlIsAPageTabListOfTwoPressablePageTabs) {
    IAccessible* list = object_of(toolkit_.tab_control_window());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(number(list, &IAccessible::get_accRole, CHILDID_SELF), ROLE_SYSTEM_PAGETABLIST);
    long children = 0;
    list->get_accChildCount(&children);
    // At least two children are required, not exactly two.
    EXPECT_GE(children, 2);
    const wchar_t* names[] = {L"毛利率计算", L"同比增长计算"};
    // Child ids count from 1 while the layout's tabs count from 0, hence tabs[tab - 1].
    for (long tab = 1; tab <= 2; ++tab) {
        SCOPED_TRACE(tab);
        EXPECT_EQ(number(list, &IAccessible::get_accRole, tab), ROLE_SYSTEM_PAGETAB);
        EXPECT_EQ(text(list, &IAccessible::get_accName, tab), names[tab - 1]);
        const long state = number(list, &IAccessible::get_accState, tab);
        EXPECT_TRUE(state & STATE_SYSTEM_SELECTABLE);
        // At the start only the first tab reports selected, because the fixture shows the first
        // page.
        EXPECT_EQ((state & STATE_SYSTEM_SELECTED) != 0, tab == 1);
        long left = 0, top = 0, width = 0, height = 0;
        list->accLocation(&left, &top, &width, &height, child(tab));
        const shell::Rect rect = toolkit_.tab_control().layout().tabs[static_cast<std::size_t>(tab - 1)];
        EXPECT_EQ(width, rect.width);
        VARIANT hit;
        VariantInit(&hit);
        // The hit test aims at the reported box's centre: left 4 and width 80 test x = 44.
        list->accHitTest(left + width / 2, top + height / 2, &hit);
        EXPECT_EQ(hit.vt == VT_I4 ? hit.lVal : -1, tab);
    }
    EXPECT_EQ(list->accDoDefaultAction(child(2)), S_OK);
    // Pumping delivers what the default action posted before the page and focus are read.
    pump();
    EXPECT_EQ(toolkit_.shown_page(), 1) << "the second tab's default action presses it";
    EXPECT_EQ(focused_name(), "清空按钮3");
    EXPECT_TRUE(number(list, &IAccessible::get_accState, 2) & STATE_SYSTEM_SELECTED);
    list->Release();
}

}  // namespace
}  // namespace win32_test

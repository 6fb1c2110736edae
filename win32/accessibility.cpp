/*
 * Gives the form's edit boxes, buttons and tab control the accessible objects a screen reader
 * reads, each a proxy around the system's standard client object. Edit boxes and buttons are
 * subclassed by name_for_accessibility, and on WM_GETOBJECT for the client area they answer with a
 * NamedControl that replaces the control's own name, description and, for buttons, role. The tab
 * control's procedure calls tab_control_accessible_object, whose PageTabList puts the page tabs
 * before the standard children and shifts every other child number past them. PageTabList reads
 * captions, layout and states afresh through page_tabs_message on each question.
 */
#include "win32/accessibility.h"

#include <commctrl.h>
#include <oleacc.h>

#include <string>

#include "shell/control_rules.h"
#include "win32/accessible_proxy.h"
#include "win32/control_ids.h"
#include "win32/wide_text.h"

namespace win32_shell {
namespace {

// Both sides are compared as 32-bit LONG values, because OBJID_CLIENT is a negative object id and
// only the low 32 bits of the LPARAM carry it.
bool asks_for_client(LPARAM lparam) { return static_cast<LONG>(lparam) == static_cast<LONG>(OBJID_CLIENT); }

// A VT_I4 child id of CHILDID_SELF (0) means the object itself, not one of its children.
bool is_self(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// ---- edit boxes and buttons ------------------------------------------------------------------------------------

// The name, description and role of the control in a row of the form: a push button says so even where
// the system's object of the window does not know the class.
class NamedControl final : public AccessibleProxy {
public:
    // Takes over the caller's reference to inner, and keeps a reference into shell::controls, so
    // the row must index that table.
    NamedControl(IAccessible* inner, shell::Row row) : AccessibleProxy(inner), control_(shell::controls[row]) {}

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        // Only the control itself is renamed, and every child id goes to the standard object. The
        // widened string is a temporary that lives until answer_text has copied it into a BSTR.
        return is_self(child) ? answer_text(widen(shell::accessible_name(control_)).c_str(), name)
                              : AccessibleProxy::get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
        return is_self(child) ? answer_text(widen(shell::accessible_description(control_)).c_str(), text)
                              : AccessibleProxy::get_accDescription(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        // Children, and controls of every kind but button, keep the system's role. A button is
        // always reported as a push button.
        if (!is_self(child) || control_.kind != shell::Kind::button) return AccessibleProxy::get_accRole(child, role);
        role->vt = VT_I4;
        role->lVal = ROLE_SYSTEM_PUSHBUTTON;
        return S_OK;
    }

private:
    const shell::Control& control_;
};

// The same id installs and removes the subclass, so both calls refer to one subclass.
constexpr UINT_PTR subclass_id = 1;

LRESULT CALLBACK named_control_procedure(HWND control, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                         DWORD_PTR) {
    // Only client-object requests are answered here. Other object ids, ids that are not form rows,
    // and a failed standard object all fall through to DefSubclassProc.
    if (message == WM_GETOBJECT && asks_for_client(lparam)) {
        const std::optional<shell::Row> row = row_of_control_id(GetDlgCtrlID(control));
        IAccessible* standard = row ? standard_client_object(control) : nullptr;
        // The NamedControl takes over the standard object's reference, and answer_object gives up
        // the new one's, so the client's reference keeps the object alive.
        if (standard != nullptr) return answer_object(new NamedControl(standard, *row), wparam);
    } else if (message == WM_NCDESTROY) {
        // WM_NCDESTROY is the window's last message, so the subclass is removed there. The message
        // is still passed on below.
        RemoveWindowSubclass(control, named_control_procedure, subclass_id);
    }
    return DefSubclassProc(control, message, wparam, lparam);
}

// ---- the tab control -------------------------------------------------------------------------------

// Children 1 and 2 are the page tabs; the standard object's children follow from 3 on.
constexpr long page_tabs = shell::page_count;

// Child 1 to page_tabs are the tabs, with page = number − 1. The standard object's child n is n +
// page_tabs here: with two pages its child 1 is 3, and a request for 4 reaches it as 2.
class PageTabList final : public AccessibleProxy {
public:
    PageTabList(IAccessible* inner, HWND window) : AccessibleProxy(inner), window_(window) {}

    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        const HRESULT result = AccessibleProxy::get_accChildCount(count);
        // The tabs are added only to a successful count, so a failure passes through unchanged.
        if (SUCCEEDED(result)) *count += page_tabs;
        return result;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        if (tab(child) >= 0) {
            *object = nullptr;
            return S_FALSE;  // a simple element, answered here by its number
        }
        return AccessibleProxy::get_accChild(inner_child(child), object);
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        const int page = tab(child);
        if (page < 0) return AccessibleProxy::get_accName(inner_child(child), name);
        const PageTabs* tabs = control();
        if (tabs == nullptr) return E_FAIL;
        const std::wstring& caption = tabs->caption(page);
        // Trims spaces at both ends. For "  Tab " first is 2 and last is 4, so substr(2, 3) gives
        // "Tab". An empty or all-space caption makes first npos and gives an empty name.
        const std::size_t first = caption.find_first_not_of(L' '), last = caption.find_last_not_of(L' ');
        return answer_text(first == std::wstring::npos ? L"" : caption.substr(first, last - first + 1).c_str(), name);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        // The list itself and every page tab get their role here, while the standard object's
        // children keep theirs.
        if (!is_self(child) && tab(child) < 0) return AccessibleProxy::get_accRole(inner_child(child), role);
        role->vt = VT_I4;
        role->lVal = is_self(child) ? ROLE_SYSTEM_PAGETABLIST : ROLE_SYSTEM_PAGETAB;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        const int page = tab(child);
        if (page < 0) return AccessibleProxy::get_accState(inner_child(child), state);
        const PageTabs* tabs = control();
        if (tabs == nullptr) return E_FAIL;
        state->vt = VT_I4;
        // Every tab is selectable. Comparing the page with the selected and hovered page adds the
        // selected and hot-tracked bits.
        state->lVal = STATE_SYSTEM_SELECTABLE | (tabs->states().selected() == page ? STATE_SYSTEM_SELECTED : 0) |
                      (tabs->states().hovered() == page ? STATE_SYSTEM_HOTTRACKED : 0);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        if (tab(child) < 0) return AccessibleProxy::get_accDefaultAction(inner_child(child), action);
        return answer_text(L"切换", action);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        const int page = tab(child);
        if (page < 0) return AccessibleProxy::accDoDefaultAction(inner_child(child));
        // Pressed from the message loop, not from inside the client's call.
        return PostMessageW(window_, select_page_message, static_cast<WPARAM>(page), 0) ? S_OK : E_FAIL;
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        const int page = tab(child);
        if (page < 0) return AccessibleProxy::accSelect(flags, inner_child(child));
        // Only taking the selection is supported, and it is the same as pressing the tab. Any
        // other flags are refused.
        if ((flags & SELFLAG_TAKESELECTION) == 0) return E_INVALIDARG;
        return accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        const PageTabs* tabs = control();
        if (tabs == nullptr) return E_FAIL;
        children->vt = VT_I4;
        // Child numbers start at 1, so page 0 is child 1.
        children->lVal = tabs->states().selected() + 1;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
        const int page = tab(child);
        if (page < 0) return AccessibleProxy::accLocation(left, top, width, height, inner_child(child));
        const PageTabs* tabs = control();
        if (tabs == nullptr) return E_FAIL;
        // The layout rectangle is in the tab control's client coordinates. Only its corner is
        // moved to the screen, while width and height carry over.
        const shell::Rect rect = tabs->layout().tabs[static_cast<std::size_t>(page)];
        POINT corner{rect.left, rect.top};
        ClientToScreen(window_, &corner);
        *left = corner.x, *top = corner.y, *width = rect.width, *height = rect.height;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
        if (const PageTabs* tabs = control()) {
            POINT point{x, y};
            // The screen point is turned into client coordinates and tested against the tab layout
            // before the standard object is asked, so a point on a tab answers page + 1.
            ScreenToClient(window_, &point);
            const int page = shell::tab_at(tabs->layout(), {point.x, point.y});
            if (page >= 0) {
                child->vt = VT_I4;
                child->lVal = page + 1;
                return S_OK;
            }
        }
        const HRESULT result = AccessibleProxy::accHitTest(x, y, child);
        // A child number from the standard object is shifted past the tabs: its 1 becomes 3 with
        // two pages. CHILDID_SELF and non-VT_I4 answers are left as they are.
        if (result == S_OK && child->vt == VT_I4 && child->lVal != CHILDID_SELF) child->lVal += page_tabs;
        return result;
    }
    // Names, values and the rest of a page tab are empty.
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return tab(child) >= 0 ? empty(value) : AccessibleProxy::get_accValue(inner_child(child), value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
        return tab(child) >= 0 ? empty(text) : AccessibleProxy::get_accDescription(inner_child(child), text);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return tab(child) >= 0 ? empty(help) : AccessibleProxy::get_accHelp(inner_child(child), help);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
        return tab(child) >= 0 ? empty(keys) : AccessibleProxy::get_accKeyboardShortcut(inner_child(child), keys);
    }

private:
    // Answers no text with a null BSTR and S_FALSE, not an error.
    static HRESULT empty(BSTR* text) {
        *text = nullptr;
        return S_FALSE;
    }
    // The page of a page tab's child number, -1 for any other child.
    static int tab(const VARIANT& child) {
        // CHILDID_SELF, numbers above page_tabs and non-VT_I4 variants all give -1.
        return child.vt == VT_I4 && child.lVal >= 1 && child.lVal <= page_tabs ? static_cast<int>(child.lVal - 1) : -1;
    }
    // A child number as the standard object counts.
    static VARIANT inner_child(VARIANT child) {
        // The variant is taken by value, so the caller's stays untouched. CHILDID_SELF and
        // non-VT_I4 children pass unchanged.
        if (child.vt == VT_I4 && child.lVal > page_tabs) child.lVal -= page_tabs;
        return child;
    }
    const PageTabs* control() const {
        // The control is asked anew on each call and IsWindow is checked first, so a client that
        // keeps the object after the window is destroyed gets nullptr, and so E_FAIL.
        if (!IsWindow(window_)) return nullptr;
        return reinterpret_cast<const PageTabs*>(SendMessageW(window_, page_tabs_message, 0, 0));
    }

    HWND window_;
};

}  // namespace

// The procedure removes itself on the control's WM_NCDESTROY.
void name_for_accessibility(HWND control) { SetWindowSubclass(control, named_control_procedure, subclass_id, 0); }

LRESULT tab_control_accessible_object(HWND tab_control, WPARAM wparam, LPARAM lparam) {
    // Other object ids keep the default handling. If no standard object can be made, the answer is
    // 0.
    if (!asks_for_client(lparam)) return DefWindowProcW(tab_control, WM_GETOBJECT, wparam, lparam);
    IAccessible* standard = standard_client_object(tab_control);
    if (standard == nullptr) return 0;
    return answer_object(new PageTabList(standard, tab_control), wparam);
}

void report_tab_selected(HWND tab_control, int page) {
    // The selected tab is reported by its child number, page + 1.
    NotifyWinEvent(EVENT_OBJECT_SELECTION, tab_control, OBJID_CLIENT, page + 1);
}

}  // namespace win32_shell

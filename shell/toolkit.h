#pragma once

// What a toolkit does for the shell: the one interface that the Qt shell and the Win32 shell implement.
// Everything the window does that does not need a toolkit (the form, the start and end order, event
// dispatch, box access by name, focus and keys, placement, the tab strip) is the shell's and calls
// down through this interface; a toolkit calls up into the shell when the user acts (on_key,
// on_page_selected, on_activation_changed, on_main_window_destroyed and dispatch_event).
//
// Controls are addressed by their row in the form. Texts cross as UTF-16; GBK is the handlers' code page.

#include <string>
#include <string_view>

#include "shell/form.h"

namespace shell {

// Where the keyboard focus is, as the main window sees it.
struct Focus {
    enum class On {
        elsewhere,    // no window of the program, or another window
        window,       // the main window itself, none of its controls
        control,      // the control in `row`
        tab_control,  // the tab control (it never takes the focus by itself)
    };
    On on = On::elsewhere;
    Row row = 0;

    static constexpr Focus on_control(Row row) { return {On::control, row}; }
    friend constexpr bool operator==(const Focus&, const Focus&) = default;
};

// Why a control gets the focus. Moving along the focus cycle selects the whole text of an edit box that
// has no selection, as the platforms' dialogs do; the other reasons leave the selection as it is.
enum class FocusReason { forward, backward, activation, other };

class Toolkit {
public:
    virtual ~Toolkit() = default;

    // Start-up and the message loop.
    // The toolkit's own set-up before any window: fonts, the application icon, and the hook that shows
    // key presses to on_key before the focused control sees them.
    virtual void initialise() = 0;
    // Delivers the messages that are already waiting, and returns.
    virtual void deliver_waiting_messages() = 0;
    // Creates the main window, invisible, with the form's settings, centred on the primary screen by
    // place_window, and every control of the form in its stacking order, each a child of the tab control
    // at the form's place; the first page's controls are shown, the others hidden.
    virtual void create_main_window() = 0;
    virtual bool main_window_exists() const = 0;
    // Shows the main window in its normal state and makes it the active window.
    virtual void show_main_window() = 0;
    // Closes the main window as its close box does.
    virtual void close_main_window() = 0;
    // Delivers messages until the quit request arrives; returns the request's code.
    virtual int run_message_loop() = 0;
    // Posts the quit request that ends run_message_loop.
    virtual void post_quit(int code) = 0;

    // Controls.
    // The whole text of a control, as shown; a program write is in place when set_text returns. Writing
    // raises no event of the control's: the shell raises the content-changed event itself.
    virtual std::u16string text(Row row) const = 0;
    virtual void set_text(Row row, std::u16string_view text) = 0;
    virtual bool is_visible(Row row) const = 0;
    virtual bool is_enabled(Row row) const = 0;
    virtual Focus focus() const = 0;
    virtual void set_focus(Row row, FocusReason reason) = 0;

    // Pages.
    virtual int shown_page() const = 0;
    // Shows the controls of `page` and hides the others'; the focus is the shell's business.
    virtual void show_page_controls(int page) = 0;
    // Selects a page as a press on its tab does: the tab control's state and picture follow, and
    // on_page_selected is called.
    virtual void select_page(int page) = 0;

    // The GBK code page, plainly: a character that GBK lacks becomes "?", and bytes that are not GBK
    // become U+FFFD. (gbk.h adds what the shell does around this.)
    virtual std::string encode_gbk(std::u16string_view text) const = 0;
    virtual std::u16string decode_gbk(std::string_view bytes) const = 0;

    // A modal message box for a fatal error; returns when the user has dismissed it.
    virtual void show_fatal_box(std::string_view title, std::string_view message, std::string_view detail) = 0;
};

}  // namespace shell

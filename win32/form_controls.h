#pragma once

// One window per row of the form: its class, styles, place and font.
//
//   label     QuellmarLabel (painted by the program)
//   edit box  EDIT with a client edge, centred, scrolling sideways, no length limit, white
//   button    BUTTON, a plain push button (never the default button) with the default GUI font
//
// The controls are made in the form's order, each below those made before it, so one listed earlier
// covers one listed later; each clips its siblings, so painting keeps to that order. The controls of
// the page not shown are created hidden.

#include <windows.h>

#include <optional>

#include "shell/form.h"
#include "win32/control_ids.h"
#include "win32/fonts.h"

namespace win32_shell {

struct ControlClass {
    const wchar_t* name;
    DWORD style;
    DWORD extended_style;
};

ControlClass control_class(const shell::Control& control);

// The height the control is made with: the form's, but for an edit box never lower than one line of its
// font plus its sunken edge above and below.
int made_height(const shell::Control& control, HFONT font);

// Creates the control of `row` as a child of `parent` (the tab control), at the bottom of the stack.
HWND create_control(shell::Row row, HWND parent, Fonts& fonts);

}  // namespace win32_shell

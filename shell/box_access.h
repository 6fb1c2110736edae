#pragma once

// The handlers' access to the controls' texts by name, as GBK bytes: what the shell installs for
// get_control_text and set_control_text while the program runs.
//
// - A name the form does not have, or no main window to look in, is a fatal error.
// - An empty control reads as no text.
// - A write is in place when it returns: the next read of the control gives exactly the bytes written.
//   Writing an edit box raises its content-changed event once, after the text is in place.
// - While a handler runs, each control's text is converted to GBK once however often the handler reads
//   it (handler_run.h); outside a handler every read converts afresh.

#include <optional>
#include <string>
#include <string_view>

#include "calc/control_text.h"
#include "shell/toolkit.h"

namespace shell {

class BoxAccess final : public calc::ControlTexts {
public:
    explicit BoxAccess(Toolkit& toolkit) : toolkit_(toolkit) {}

    std::optional<std::string> get(std::string_view control_name) override;
    void set(std::string_view control_name, std::string_view text) override;

private:
    Row find(std::string_view control_name) const;

    Toolkit& toolkit_;
};

}  // namespace shell

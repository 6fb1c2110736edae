// The handlers' access to the texts of the window's boxes, by control name (UTF-8). Texts are GBK bytes.
// The boxes belong to whoever installs them: the window's shell while the window exists, or a test's
// in-memory store.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace calc {

class ControlTexts {
public:
    // The box's current text; nullopt for an empty box.
    virtual std::optional<std::string> get(std::string_view control_name) = 0;
    // Replaces the whole text of the box.
    virtual void set(std::string_view control_name, std::string_view text) = 0;

protected:
    ~ControlTexts() = default;
};

// The boxes that get_control_text and set_control_text reach from now on; nullptr for none, and then
// every box reads as empty and writes go nowhere. Returns the boxes installed before.
ControlTexts* install_control_texts(ControlTexts* texts);

std::optional<std::string> get_control_text(std::string_view control_name);
void set_control_text(std::string_view control_name, std::string_view text);

}  // namespace calc

/*
 * One pointer for the whole program holds the installed boxes, and reads and writes forward to it;
 * with none installed, reads give nullopt and writes are dropped.
 */
#include "calc/control_text.h"

#include <utility>

namespace calc {
namespace {

ControlTexts* installed = nullptr;

}  // namespace

// Returning the old pointer lets a caller restore it afterwards.
ControlTexts* install_control_texts(ControlTexts* texts) { return std::exchange(installed, texts); }

std::optional<std::string> get_control_text(std::string_view control_name) {
    if (installed == nullptr) return std::nullopt;
    return installed->get(control_name);
}

void set_control_text(std::string_view control_name, std::string_view text) {
    if (installed != nullptr) installed->set(control_name, text);
}

}  // namespace calc

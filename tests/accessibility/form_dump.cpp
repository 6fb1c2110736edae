// Prints the main window's form as JSON on standard output, so that a test written in another language
// checks the running window against the form itself rather than against a copy of it:
//
//   {"title": ..., "tab_control": {"place": [x, y], "captions": [...]},
//    "controls": [{"kind": "label"|"edit_box"|"button", "name": ..., "page": 0|1,
//                  "rect": [left, top, width, height], "text": ..., "takes_focus": ...,
//                  "tab_number": ..., "label_beside": ..., "heading": ...}, ...]}
//
// label_beside and heading name labels: for an edit box, the label that says what it holds; for an edit
// box or a button, the heading of its calculator.
//
// Controls come in the form's order; texts are UTF-8.

#include <cstdio>
#include <string>
#include <string_view>

#include "shell/form.h"

namespace {

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

const char* kind_name(shell::Kind kind) {
    switch (kind) {
        case shell::Kind::label: return "label";
        case shell::Kind::edit_box: return "edit_box";
        case shell::Kind::button: return "button";
    }
    return "";
}

std::string control_json(const shell::Control& control) {
    const shell::Rect& r = control.rect;
    return "{\"kind\": " + quoted(kind_name(control.kind)) + ", \"name\": " + quoted(control.name) +
           ", \"page\": " + std::to_string(control.page) + ", \"rect\": [" + std::to_string(r.left) + ", " +
           std::to_string(r.top) + ", " + std::to_string(r.width) + ", " + std::to_string(r.height) +
           "], \"text\": " + quoted(control.text) + ", \"takes_focus\": " + (control.takes_focus ? "true" : "false") +
           ", \"tab_number\": " + std::to_string(control.tab_number) +
           ", \"label_beside\": " + quoted(control.label_beside) + ", \"heading\": " + quoted(control.heading) + "}";
}

}  // namespace

int main() {
    const shell::TabControlSettings& tabs = shell::tab_control;
    std::string out = "{\"title\": " + quoted(shell::main_window.title) + ",\n \"tab_control\": {\"place\": [" +
                      std::to_string(tabs.place.x) + ", " + std::to_string(tabs.place.y) + "], \"captions\": [" +
                      quoted(tabs.captions[0]) + ", " + quoted(tabs.captions[1]) + "]},\n \"controls\": [\n";
    for (std::size_t row = 0; row < shell::controls.size(); ++row)
        out += "  " + control_json(shell::controls[row]) + (row + 1 < shell::controls.size() ? ",\n" : "\n");
    out += "]}\n";
    std::fputs(out.c_str(), stdout);
    return 0;
}

/*
 * Keeps box texts in a map and appends each read ('g') and write ('s') to the log in call order,
 * through a ControlTexts implementation that reset installs for the calc code. Tests seed boxes,
 * run a handler, then compare the log or the boxes.
 */
#include "box_store.h"

#include "calc/control_text.h"

namespace box_store {
std::map<std::string, std::string> boxes;
std::vector<access> log;

namespace {

class Store final : public calc::ControlTexts {
public:
    std::optional<std::string> get(std::string_view control_name) override {
        const auto found = boxes.find(std::string(control_name));
        // A missing box and a box holding "" both read as no value and are logged with empty text.
        const bool empty = found == boxes.end() || found->second.empty();
        log.push_back({'g', std::string(control_name), empty ? "" : found->second});
        if (empty) return std::nullopt;
        return found->second;
    }

    void set(std::string_view control_name, std::string_view text) override {
        log.push_back({'s', std::string(control_name), std::string(text)});
        boxes[std::string(control_name)] = std::string(text);
    }
};

Store store;

}  // namespace

void reset() {
    calc::install_control_texts(&store);
    boxes.clear();
    log.clear();
}
}  // namespace box_store

#pragma once

// The run of one handler. While a handler runs only its own writes change the boxes, so a control's text
// needs converting to GBK once per handler however often the handler reads it: the converted bytes are
// kept for the run, a write to the control drops them, and the end of the run drops them all.

#include <optional>
#include <string>

#include "shell/form.h"

namespace shell {

class HandlerRun {
public:
    HandlerRun();
    ~HandlerRun();
    HandlerRun(const HandlerRun&) = delete;
    HandlerRun& operator=(const HandlerRun&) = delete;
};

bool handler_running();

// The bytes converted for a control during this run, if any.
const std::string* converted_text(Row row);
// Keeps them for the rest of the run; outside a run, nothing is kept.
void keep_converted_text(Row row, const std::string& bytes);
void forget_converted_text(Row row);

}  // namespace shell

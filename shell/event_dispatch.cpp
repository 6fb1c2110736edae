/*
 * Routes each event first to the listener and then to the form's bound handler, wrapping the
 * handler call in a HandlerRun so box reads convert once per handler.
 */
#include "shell/event_dispatch.h"

#include "shell/fatal_error.h"
#include "shell/handler_run.h"

namespace shell {
namespace {

EventListener listener = nullptr;

void call(Handler handler) {
    if (handler == nullptr || events_held()) return;
    const HandlerRun run;
    handler();
}

}  // namespace

void dispatch_event(const Window& owner, int event_number) {
    if (listener != nullptr) listener(std::nullopt, event_number);
    call(bound_handler(owner, event_number));
}

void dispatch_event(Row owner, int event_number) {
    // A row past the table ends the program before the listener sees the event.
    if (owner >= controls.size()) fatal_error("事件的控件不存在。");
    if (listener != nullptr) listener(owner, event_number);
    call(bound_handler(controls[owner], event_number));
}

void listen_to_events(EventListener new_listener) { listener = new_listener; }

}  // namespace shell

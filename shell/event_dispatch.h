#pragma once

// Delivery of the window's and the controls' events to the handlers that the form binds to them.
// Handlers run synchronously, on the calling (user-interface) thread, and not at all while events are
// held (event_hold.h).

#include <optional>

#include "shell/event_hold.h"
#include "shell/form.h"

namespace shell {

// Calls the handler bound to this event of this owner, if there is one and events are not held. While a
// handler runs, reads of the boxes convert each box to GBK once (handler_run.h).
void dispatch_event(const Window& owner, int event_number);
void dispatch_event(Row owner, int event_number);

// Told of every event raised, whether a handler is bound to it or not and whether events are held or
// not, before its handler runs: the owner's row, none for the main window. For watching the events
// (tests); nullptr for no listener.
using EventListener = void (*)(std::optional<Row> owner, int event_number);
void listen_to_events(EventListener listener);

}  // namespace shell

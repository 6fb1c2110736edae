#pragma once

// The event hold count: while it is above zero, dispatch_event calls no handler. It is raised by one
// while a window is being built and lowered again once the build is complete; it is raised for good
// when the program begins to end and after a fatal error.

namespace shell {

void raise_event_hold();
void lower_event_hold();
void hold_events_for_good();
bool events_held();

}  // namespace shell

/*
 * Counts nested holds and keeps a permanent flag; lowering never goes below zero, so an extra
 * lower is ignored.
 */
#include "shell/event_hold.h"

namespace shell {
namespace {

int hold_count = 0;
bool held_for_good = false;

}  // namespace

void raise_event_hold() { ++hold_count; }

void lower_event_hold() {
    if (hold_count > 0) --hold_count;
}

void hold_events_for_good() { held_for_good = true; }

bool events_held() { return held_for_good || hold_count > 0; }

}  // namespace shell

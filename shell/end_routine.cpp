/*
 * Holds one optional end routine; running it clears it first, so a second run_end_routine calls
 * nothing.
 */
#include "shell/end_routine.h"

#include <utility>

namespace shell {
namespace {

Routine end_routine = nullptr;

}  // namespace

void register_end_routine(Routine routine) { end_routine = routine; }

void forget_end_routine() { end_routine = nullptr; }

void run_end_routine() {
    if (const Routine routine = std::exchange(end_routine, nullptr)) routine();
}

}  // namespace shell

// The program's start and end order on a toolkit without a screen. A program's run leaves its marks on
// the shell for good (events held, the loop once started), so each test runs it in a child process of
// its own, which reports what differs and ends with status 0 only when nothing does.

#include <cfenv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fake_toolkit.h"
#include "shell/event_dispatch.h"
#include "shell/program.h"

namespace {

using shell_test::FakeToolkit;
using Log = std::vector<std::string>;

std::vector<std::string>* event_log = nullptr;
void log_window_events(std::optional<shell::Row> owner, int event_number) {
    if (!owner && event_log != nullptr) event_log->push_back("window event " + std::to_string(event_number));
}

// In the child: ends the process, with status 0 when every check held.
[[noreturn]] void end_child(bool held, const Log& log) {
    if (!held)
        for (const std::string& line : log) std::fprintf(stderr, "  %s\n", line.c_str());
    std::exit(held ? 0 : 1);
}

TEST(ProgramStart, BuildsWithEventsHeldThenRaisesTheWindowsEventsBeforeShowingIt) {
    const auto run = [] {
        FakeToolkit toolkit;
        event_log = &toolkit.log;
        shell::listen_to_events(log_window_events);
        const int status = shell::run_program(toolkit);
        const Log expected{"initialise",
                           "deliver",
                           "create",
                           "deliver",
                           "window event 0",
                           "window event 1",
                           "window event 2",
                           "show",
                           "focus 销售额收入编辑框1 activation",
                           "loop"};
        end_child(status == 0 && toolkit.events_held_while_building && toolkit.log == expected &&
                      shell::events_held() && std::fegetround() == FE_TONEAREST,
                  toolkit.log);
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "");
}

TEST(ProgramEnd, AWindowClosedBeforeTheLoopLeavesNothingToRun) {
    const auto run = [] {
        FakeToolkit toolkit;
        toolkit.window_exists = true;
        toolkit.close_main_window();
        const int code = shell::run_message_loop(toolkit);
        end_child(code == 0 && toolkit.log == Log{"close"}, toolkit.log);
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "");
}

TEST(ProgramEnd, ClosingTheWindowWhileTheLoopRunsPostsTheQuitRequest) {
    const auto run = [] {
        FakeToolkit toolkit;
        toolkit.window_exists = true;
        shell::run_message_loop(toolkit);
        toolkit.close_main_window();
        end_child(toolkit.log == Log{"loop", "close", "quit 0"}, toolkit.log);
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "");
}

}  // namespace

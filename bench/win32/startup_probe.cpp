// Start-up benchmark under Windows (or wine): starts two programs in turn, RUNS times each, and times
// each start from CreateProcess until the program waits for input with nothing left to do
// (WaitForInputIdle), which is after its window's first paint; then closes its window and waits for it
// to end. Prints each program's median and the ratio of the first's to the second's:
//
//   startup_probe RUNS PROGRAM_A PROGRAM_B
//
// One untimed start of each comes first, to warm the caches.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

struct FoundWindow {
    DWORD process;
    HWND window;
};

BOOL CALLBACK find_window(HWND window, LPARAM context) {
    auto* found = reinterpret_cast<FoundWindow*>(context);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != found->process || !IsWindowVisible(window)) return TRUE;
    found->window = window;
    return FALSE;
}

double milliseconds_since(LARGE_INTEGER start) {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Milliseconds to the program's first idle wait, or a negative number when it did not get there.
double time_start(const wchar_t* program) {
    std::wstring command = L"\"" + std::wstring(program) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(program, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return -1;
    const DWORD idle = WaitForInputIdle(process.hProcess, 30'000);
    const double elapsed = milliseconds_since(start);
    FoundWindow found{process.dwProcessId, nullptr};
    for (int i = 0; i < 100 && found.window == nullptr; ++i) {
        EnumWindows(find_window, reinterpret_cast<LPARAM>(&found));
        if (found.window == nullptr) Sleep(10);
    }
    if (found.window != nullptr) PostMessageW(found.window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, 10'000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return idle == 0 ? elapsed : -1;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: startup_probe RUNS PROGRAM_A PROGRAM_B\n");
        return 2;
    }
    const int runs = std::max(1, static_cast<int>(std::wcstol(argv[1], nullptr, 10)));
    const wchar_t* programs[] = {argv[2], argv[3]};
    std::vector<double> times[2];
    for (const wchar_t* program : programs) time_start(program);
    for (int run = 0; run < runs; ++run)
        for (int p = 0; p < 2; ++p) {
            const double ms = time_start(programs[p]);
            if (ms < 0) {
                std::fprintf(stderr, "startup_probe: program %d did not come up\n", p + 1);
                return 1;
            }
            times[p].push_back(ms);
        }
    const double a = median(times[0]), b = median(times[1]);
    std::printf("runs %d\nfirst  median %.1f ms (min %.1f)\nsecond median %.1f ms (min %.1f)\nratio  %.3f\n", runs, a,
                *std::min_element(times[0].begin(), times[0].end()), b,
                *std::min_element(times[1].begin(), times[1].end()), a / b);
    return 0;
}

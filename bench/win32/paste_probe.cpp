// Pastes a long text into a box of the real window, clicks the calculator's button and then its clear
// button, and prints how long each took and how much memory the process held (private bytes, and the
// working set and its peak):
//
//   paste_probe [SIZE...]      default: 1 16
//
// SIZE is a number of Mi characters, or of Ki characters with "k": ASCII digits; with "w", full-width
// digits; with "s", written into the box as one text (WM_SETTEXT) instead of pasted. Run under wine or
// on Windows.

#include <windows.h>
// after windows.h, which it needs
#include <psapi.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calc/control_text.h"
#include "shell/form.h"
#include "shell/program.h"
#include "win32/toolkit.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void print_memory(const char* when) {
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters);
    constexpr double mib = 1024.0 * 1024.0;
    std::printf("  %-22s private %7.1f MiB, working set %7.1f MiB (peak %7.1f MiB)\n", when,
                static_cast<double>(counters.PrivateUsage) / mib, static_cast<double>(counters.WorkingSetSize) / mib,
                static_cast<double>(counters.PeakWorkingSetSize) / mib);
}

void put_on_clipboard(const std::wstring& text) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    std::copy(text.c_str(), text.c_str() + text.size() + 1, static_cast<wchar_t*>(GlobalLock(memory)));
    GlobalUnlock(memory);
    OpenClipboard(nullptr);
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

HWND control(const win32_shell::Toolkit& toolkit, const char* name) {
    return toolkit.control(*shell::find_control(name));
}

void measure(win32_shell::Toolkit& toolkit, const std::string& size) {
    const bool wide = size.find('w') != std::string::npos;
    const bool kibi = size.find('k') != std::string::npos;
    const bool written = size.find('s') != std::string::npos;
    const std::size_t count = static_cast<std::size_t>(std::strtol(size.c_str(), nullptr, 10)) << (kibi ? 10 : 20);
    std::wstring text;
    text.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        text.push_back(static_cast<wchar_t>((wide ? L'０' : L'0') + static_cast<wchar_t>(i % 10)));
    std::printf("%zu %s characters:\n", count, wide ? "full-width digit" : "ASCII digit");
    if (!written) {
        put_on_clipboard(text);
        text.clear();
        text.shrink_to_fit();
    }
    print_memory("before the paste");

    HWND box = control(toolkit, "销售额收入编辑框1");
    SetFocus(box);
    auto start = Clock::now();
    if (written)
        SetWindowTextW(box, text.c_str());
    else
        SendMessageW(box, WM_PASTE, 0, 0);
    toolkit.deliver_waiting_messages();
    std::printf("  %-22s %9.1f ms, %zu characters in the box\n", written ? "written" : "paste", ms_since(start),
                static_cast<std::size_t>(GetWindowTextLengthW(box)));
    text.clear();
    text.shrink_to_fit();
    print_memory("after the paste");

    calc::set_control_text("销售成本编辑框2", "70");
    start = Clock::now();
    SendMessageW(control(toolkit, "毛利率计算结果"), BM_CLICK, 0, 0);
    toolkit.deliver_waiting_messages();
    const auto profit = calc::get_control_text("毛利额编辑框3");
    std::printf("  click 计算等于          %9.1f ms, gross profit \"%.20s\"\n", ms_since(start),
                profit ? profit->c_str() : "");
    print_memory("after the click");

    start = Clock::now();
    SendMessageW(control(toolkit, "清空按钮1"), BM_CLICK, 0, 0);
    toolkit.deliver_waiting_messages();
    std::printf("  clear                  %9.1f ms\n", ms_since(start));
    OpenClipboard(nullptr);
    EmptyClipboard();
    CloseClipboard();
    print_memory("after the clear");
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    win32_shell::Toolkit toolkit;
    toolkit.initialise();
    shell::reset_floating_point();
    const shell::InstalledToolkit installed(toolkit);
    toolkit.create_main_window();
    toolkit.show_main_window();
    toolkit.deliver_waiting_messages();
    print_memory("window shown");
    if (argc < 2) {
        measure(toolkit, "1");
        measure(toolkit, "16");
    }
    for (int i = 1; i < argc; ++i) {
        char size[16] = {};
        std::snprintf(size, sizeof size, "%ls", argv[i]);
        measure(toolkit, size);
    }
    return 0;
}

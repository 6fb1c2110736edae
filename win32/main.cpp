// The program on Windows: the shell on the Win32 toolkit. The command line is ignored.

#include <windows.h>

#include "shell/program.h"
#include "win32/toolkit.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    win32_shell::Toolkit toolkit;
    return shell::run_program(toolkit);
}

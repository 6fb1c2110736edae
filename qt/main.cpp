#include "qt/program.h"

// Hands the arguments to run_program and returns its exit code.
int main(int argc, char** argv) { return qt_shell::run_program(argc, argv); }

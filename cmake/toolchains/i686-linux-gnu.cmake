# Linux programs for 32-bit x86 (i386) with x87 arithmetic, from Debian's cross compiler:
#   cmake -S . -B build-i686 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/i686-linux-gnu.cmake
# Needs g++-i686-linux-gnu. Linked statically, a program runs on the x86-64 machine itself, with
# the processor's own x87 unit, whether or not the i386 C library is installed.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(cross_triple i686-linux-gnu)
set(CMAKE_C_FLAGS_INIT "-m32 -mfpmath=387")
set(CMAKE_CXX_FLAGS_INIT "-m32 -mfpmath=387")
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)

# 32-bit Windows programs (i686, x87 arithmetic) from Debian's mingw-w64 (posix threads, static),
# run under wine:
#   cmake -S . -B build-win32 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-i686.cmake
# Needs g++-mingw-w64-i686-posix, and wine32 (of Debian's i386 architecture) to run what is built.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(mingw_triple i686-w64-mingw32)
set(mingw_wine_arch win32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)

# Shared part of the Windows toolchains (mingw-w64-x86_64.cmake, mingw-w64-i686.cmake): Debian's
# mingw-w64 compilers in their posix-threads variant (std::thread and std::mutex work), programs
# linked statically so that an .exe needs no DLL beside it, and wine wherever CMake runs a program
# it built (ctest, gtest_discover_tests). The including file sets mingw_triple, mingw_wine_arch
# (win64 or win32) and CMAKE_SYSTEM_PROCESSOR.
#
# Wine runs in a prefix of its own inside the build folder (MINGW_WINEPREFIX), made on first use,
# without its .NET and browser add-ons and with its debug messages off.
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)
set(CMAKE_MODULE_LINKER_FLAGS_INIT -static)

# Debian installs the loaders in /usr/lib/wine (the wine package adds /usr/bin/wine).
if(mingw_wine_arch STREQUAL win64)
  find_program(MINGW_WINE NAMES wine64 wine PATHS /usr/lib/wine DOC "wine for 64-bit Windows programs")
else()
  find_program(MINGW_WINE NAMES wine PATHS /usr/lib/wine DOC "wine for 32-bit Windows programs")
endif()
set(MINGW_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix CACHE PATH "The wine prefix in which built programs run")
if(MINGW_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR
      ${CMAKE_COMMAND} -E env WINEPREFIX=${MINGW_WINEPREFIX} WINEARCH=${mingw_wine_arch} WINEDEBUG=-all
      WINEDLLOVERRIDES=mscoree,mshtml= ${MINGW_WINE}
      CACHE STRING "The command that runs a built program")
endif()

# Shared part of the Linux cross toolchains: Debian's cross compiler for cross_triple (package
# g++-<triple>, which brings the target's C and C++ libraries to /usr/<triple>) and, where the
# including file names qemu's CPU in cross_qemu, qemu-user (package qemu-user) wherever CMake runs
# a program it built (ctest, gtest_discover_tests). The including file sets cross_triple and
# CMAKE_SYSTEM_PROCESSOR.
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${cross_triple}-gcc)
set(CMAKE_CXX_COMPILER ${cross_triple}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${cross_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(DEFINED cross_qemu)
  find_program(CROSS_QEMU NAMES qemu-${cross_qemu} qemu-${cross_qemu}-static DOC "qemu-user for ${cross_triple}")
  if(CROSS_QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CROSS_QEMU} -L /usr/${cross_triple} CACHE STRING "The command that runs a built program")
  endif()
endif()

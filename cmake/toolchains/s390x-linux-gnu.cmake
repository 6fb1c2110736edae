# Linux programs for big-endian 64-bit IBM Z (s390x) from Debian's cross compiler, run under qemu-user:
#   cmake -S . -B build-s390x-linux-gnu -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/s390x-linux-gnu.cmake
# Needs g++-s390x-linux-gnu, and qemu-user to run what is built.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(cross_triple s390x-linux-gnu)
set(cross_qemu s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)

# SPDX-License-Identifier: MIT
# Debian's cross compiler for arm64, the :arm64 development packages of
# multiarch, and qemu-user to run what it builds.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
# The arm64 C library of multiarch (libc6:arm64), not the cross
# compiler's copy in /usr/aarch64-linux-gnu: mixing the two hangs threads.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

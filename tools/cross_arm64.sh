#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Cross-builds simulation/ and its tests for arm64 and runs them under
# qemu-user: the lanes on NEON, SVE, SVE2 and the scalar fallback, each
# forced in turn, held to the literal tests. Needs the CI packages of
# tools/setup.sh (g++-aarch64-linux-gnu, qemu-user, libhwy-dev:arm64,
# libgtest-dev:arm64).
# tools/cross_arm64.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-arm64}
cmake -S tools/cross_arm64 -B "$dir" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/tools/cross_arm64/toolchain.cmake" >/dev/null
cmake --build "$dir"
ctest --test-dir "$dir" --output-on-failure

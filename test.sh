#!/usr/bin/env bash
# Install what is missing, build, and run every test headless.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
export QT_QPA_PLATFORM=offscreen
build_tree build
ctest --test-dir build --output-on-failure -j"$(nproc)"

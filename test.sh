#!/usr/bin/env bash
# Install what is missing, build, and run every test headless. Under CI
# (CI set), also the whole suite with AddressSanitizer and
# UndefinedBehaviorSanitizer, and a short run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

if [ -n "${CI:-}" ]; then
  build_tree build-sanitize -DHEMIQUEST_SANITIZE=ON -DHEMIQUEST_BENCH=OFF
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
  CC=clang CXX=clang++ build_tree build-fuzz -DHEMIQUEST_FUZZ=ON
  ctest --test-dir build-fuzz --output-on-failure -j"$jobs"
fi

build_tree build
ctest --test-dir build --output-on-failure -j"$jobs"

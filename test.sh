#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Install what is missing, build, and run every test headless; prints a
# short summary per tree, and every failing test's output in full. The
# release tree builds with Debian's hardening flags (dpkg-buildflags), as
# every Release build does. Under CI (CI set), it builds with -Werror, the
# whole suite also runs under a German locale and under C, and with
# AddressSanitizer and UndefinedBehaviorSanitizer, each fuzz target runs briefly,
# simulation/ and its tests are cross-built for arm64 and run under
# qemu-user, the Debian package is built and checked with lintian, the
# web edition is built and its tests run in headless Chromium, and the C++
# files are held to .clang-format.
set -euo pipefail
cd "$(dirname "$0")"
if [ -n "${CI:-}" ]; then
  # Emscripten, Chromium and what drives it, for the web edition.
  HQ_EXTRA_PACKAGES="${HQ_EXTRA_PACKAGES:-} $(tr '\n' ' ' < web/packages)"
fi
source tools/setup.sh
export QT_QPA_PLATFORM=offscreen
# Qt wants a private runtime folder; headless sessions often have none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
jobs=${CTEST_PARALLEL_LEVEL:-$CMAKE_BUILD_PARALLEL_LEVEL}
failed=0

# run_tests DIR [NAME=VALUE...]: the tests of one tree, with the variables
# given; the full log stays in DIR/Testing.
run_tests() {
  local dir=$1; shift
  local log=$dir/Testing/test.log
  if [ $# -gt 0 ]; then
    log=$dir/Testing/test-$(tr -c 'A-Za-z0-9_.\n-' _ <<<"${*: -1}").log
    echo "== $dir with $*"
  fi
  mkdir -p "$dir/Testing"
  local status=0
  env "$@" ctest --test-dir "$dir" --output-on-failure -j"$jobs" >"$log" 2>&1 || status=$?
  # Leave out the lines of tests that started, passed or were skipped.
  grep -Ev '^Internal ctest |^ *Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .*( Passed|\*\*\*Skipped) ' "$log" | cat -s || true
  echo "(full log: $log)"
  [ $status -eq 0 ] || failed=1
}

if [ -n "${CI:-}" ]; then
  # The C++ files as .clang-format writes them.
  tools/format_check.sh || failed=1
  build_tree build-sanitize -DHEMIQUEST_SANITIZE=ON -DHEMIQUEST_BENCH=OFF
  run_tests build-sanitize
  CC=clang CXX=clang++ build_tree build-fuzz -DHEMIQUEST_FUZZ=ON
  run_tests build-fuzz
  build_tree build -DHEMIQUEST_WERROR=ON
  # axe-core, which the page's accessibility test runs, at the version
  # web/package-lock.json pins, into web/node_modules.
  npm ci --prefix web --no-audit --no-fund || failed=1
  # The web edition before the tree's tests and its package, which carry
  # it; a tree without it would package the program alone.
  web_built=1
  build_tree build --target web || { rm -rf build/web; web_built=0; failed=1; }
else
  build_tree build
fi
run_tests build

if [ -n "${CI:-}" ]; then
  # The suite passes in any locale: again where numbers are written 0,750
  # (a German locale of the tree's own, as no root is needed for it), and
  # in plain C.
  locales=$PWD/build/locales
  mkdir -p "$locales"
  localedef -i de_DE -f UTF-8 "$locales/de_DE.UTF-8" >/dev/null 2>&1 || [ -f "$locales/de_DE.UTF-8/LC_NUMERIC" ]
  run_tests build LOCPATH="$locales:/usr/lib/locale" LC_ALL=de_DE.UTF-8
  run_tests build LC_ALL=C

  # simulation/ and its tests for arm64, under qemu-user.
  tools/cross_arm64.sh build-arm64 || failed=1
  rm -f build/hemiquest_*.deb
  (cd build && cpack -G DEB)
  lintian --display-info --fail-on error,warning build/hemiquest_*.deb || failed=1
  # The web edition against this tree's programs.
  [ $web_built -eq 0 ] || run_tests build/web-tree
fi
exit $failed

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages the build needs (only those missing), then
# offers build_tree to configure and build. Sourced by run.sh and test.sh.
# CMAKE_BUILD_PARALLEL_LEVEL sets the number of build jobs (default: every
# core).
#   bash tools/setup.sh --missing   prints the packages that would be
#                                   installed, one a line, and installs none
set -euo pipefail

PACKAGES=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-svg-dev libqt6svg6 libfontconfig-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libpcg-cpp-dev libhwy-dev
  fonts-liberation fonts-noto-core fonts-noto-ui-core fonts-noto-cjk
  libgtest-dev libbenchmark-dev
  dpkg-dev
  locales
  desktop-file-utils appstream
  acl attr
)
# libfontconfig-dev: the window has fontconfig read its configuration
# while Qt starts (window/platform.h). fonts-noto-ui-core (Noto Sans Arabic
# UI) and fonts-noto-cjk (Noto Sans CJK SC and JP): the window's letters in
# Arabic, Chinese and Japanese, which the design face lacks (platform.cpp);
# fonts-noto-core: Noto Sans Arabic and Noto Sans Hebrew.
# desktop-file-utils and appstream validate the installed desktop entry and
# metainfo (InstalledTree); acl and attr set the ACL and the extended
# attributes that a replaced chart must keep (hq_output_tests).
# Extra packages for the CI pass: the fuzz build, lintian for the package,
# clang-format for the sources' form (tools/format_check.sh), zsh and fish
# for the syntax and a few completions of theirs (tests/completion_check.sh),
# and the arm64 pass (tools/cross_arm64.sh: cross compiler, qemu-user,
# multiarch libraries); bindfs, a FUSE file system without unnamed files or
# fallocate, where a chart is written as on sshfs or a VM's shared folder
# (tests/plot_filesystem_test.cpp).
if [ -n "${CI:-}" ]; then
  PACKAGES+=(clang libclang-rt-14-dev clang-format lintian zsh fish bindfs)
  PACKAGES+=(g++-aarch64-linux-gnu qemu-user libhwy-dev:arm64 libgtest-dev:arm64)
fi
PACKAGES+=(${HQ_EXTRA_PACKAGES:-})

# installed NAME[:ARCH]: whether dpkg has the package installed for ARCH,
# by default the native architecture. dpkg-query prints one status for each
# architecture that has a copy (libhwy-dev and libhwy-dev:arm64 side by
# side), so the copy of the architecture wanted is looked for; a package of
# architecture "all" serves every one.
native=$(dpkg --print-architecture)
installed() {
  local arch=${1#*:}
  [ "$arch" != "$1" ] || arch=$native
  # The status's second letter is "i" for installed; the third is blank
  # unless the copy is broken.
  local statuses
  statuses=$(dpkg-query -W -f='${db:Status-Abbrev}${Architecture}\n' "$1" 2>/dev/null) || return 1
  grep -Eq "^.i ($arch|all)\$" <<<"$statuses"
}

missing=()
for p in "${PACKAGES[@]}"; do
  installed "$p" || missing+=("$p")
done
# Run (not sourced) with --missing: only the list.
if [ "${BASH_SOURCE[0]}" = "$0" ] && [ "${1:-}" = --missing ]; then
  [ ${#missing[@]} -eq 0 ] || printf '%s\n' "${missing[@]}"
  exit 0
fi

if [ ${#missing[@]} -gt 0 ]; then
  # Waits for another apt-get that holds the lock instead of failing.
  install_cmd="apt-get update && apt-get -o DPkg::Lock::Timeout=300 install -y ${missing[*]}"
  # Packages of another architecture need it known to dpkg first.
  if [[ " ${missing[*]}" == *:arm64* ]] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
    install_cmd="dpkg --add-architecture arm64 && $install_cmd"
  fi
  if [ "$(id -u)" -eq 0 ]; then
    SUDO=()
    echo "Installing the missing Debian packages: ${missing[*]}"
  elif command -v sudo >/dev/null 2>&1; then
    SUDO=(sudo)
    echo "Installing the missing Debian packages through sudo (it may ask for your password): ${missing[*]}"
  else
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Run this as root, then start again:" >&2
    echo "  $install_cmd" >&2
    exit 1
  fi
  if ! "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive sh -c "$install_cmd"; then
    echo "Installing failed; as root, run:" >&2
    echo "  $install_cmd" >&2
    exit 1
  fi
fi

export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# build_tree DIR [--target TARGET] [cmake options...]: configures DIR when
# it is new or when options are given, then builds TARGET (default: all)
# incrementally.
build_tree() {
  local dir=$1; shift
  local target=()
  if [ "${1:-}" = --target ]; then
    target=(--target "$2")
    shift 2
  fi
  if [ ! -f "$dir/CMakeCache.txt" ] || [ $# -gt 0 ]; then
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@"
  fi
  cmake --build "$dir" "${target[@]}"
}

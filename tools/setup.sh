#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing), then
# configures and builds. Sourced by run.sh and test.sh.
set -euo pipefail

PACKAGES=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-qpa-plugins libqt6svg6 qt6-svg-dev
  libpcg-cpp-dev
  fonts-liberation
  libgtest-dev libbenchmark-dev
)
# Extra packages for the CI pass: the fuzz build and the desktop entry check.
if [ -n "${CI:-}" ]; then
  PACKAGES+=(clang libclang-rt-14-dev desktop-file-utils)
fi
PACKAGES+=(${HQ_EXTRA_PACKAGES:-})

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then
    SUDO=()
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    SUDO=(sudo)
  else
    echo "Cannot install packages (not root, no sudo). Run:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${SUDO[@]}" apt-get update -qq
  "${SUDO[@]}" apt-get install -y -qq "${missing[@]}"
fi

# build_tree DIR [cmake options...]: configure once, then build incrementally.
build_tree() {
  local dir=$1; shift
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@"
  fi
  cmake --build "$dir" -j"$(nproc)"
}

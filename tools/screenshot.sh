#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the program on a virtual screen at 120 pixels per inch, presses
# "Method 3 (Good)", closes the result, clicks a sample line and saves a
# picture of the window.
#   tools/screenshot.sh                  every language: docs/screenshot.png (English)
#                                        and docs/screenshot_LL.png for each LL of
#                                        HQ_LANGUAGES (translations/CMakeLists.txt)
#   tools/screenshot.sh OUT.png [LL]     one picture, in English or in language LL
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -gt 0 ]; then
  shots=("${2:-en}:$1")
else
  shots=(en:docs/screenshot.png)
  for lang in $(sed -n 's/^set(HQ_LANGUAGES \([a-zA-Z_ ]*\))$/\1/p' translations/CMakeLists.txt); do
    shots+=("$lang:docs/screenshot_$lang.png")
  done
fi
HQ_EXTRA_PACKAGES="xvfb xdotool imagemagick" source tools/setup.sh
build_tree build

display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1400x900x24 -dpi 120 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=
trap 'kill $app $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# shoot LANGUAGE OUT
shoot() {
  # The language as a user's system names it; no locale of the C library
  # is needed for it.
  env -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 LANGUAGE="$1" QT_SCALE_FACTOR=1.25 ./build/app/hemiquest >/dev/null 2>&1 &
  app=$!
  local window=
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Hemiquest$' 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "the window did not open" >&2; exit 1; }
  sleep 0.5

  # Design coordinates are device pixels at 120 ppi, which this screen is.
  # Arabic and Hebrew mirror the window: a control's x is then 1175 - x -
  # width, and the list's lines still start at its left edge.
  click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
  local button=396 line=720
  case $1 in ar | he) button=$((1175 - 396)) line=$((1175 - 680 - 481 + 40)) ;; esac
  click "$button" 636    # Method 3 (Good)
  sleep 1.5
  xdotool key Return     # close the result message
  sleep 0.3
  click "$line" 148      # the fifth sample line
  sleep 0.5
  import -window "$window" "$2"
  kill "$app"
  wait "$app" 2>/dev/null || true
  app=
  echo "saved $2"
}

for shot in "${shots[@]}"; do
  shoot "${shot%%:*}" "${shot#*:}"
done

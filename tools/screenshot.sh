#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the program on a virtual screen at 120 pixels per inch, presses
# "Method 3 (Good)", closes the result, clicks a sample line and saves a
# picture of the window (default: docs/screenshot.png).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshot.png}
HQ_EXTRA_PACKAGES="xvfb xdotool imagemagick" source tools/setup.sh
build_tree build

display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1400x900x24 -dpi 120 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $app $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

QT_SCALE_FACTOR=1.25 ./build/app/hemiquest >/dev/null 2>&1 &
app=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name '^Hemiquest$' 2>/dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "the window did not open" >&2; exit 1; }
sleep 0.5

# Design coordinates are device pixels at 120 ppi, which this screen is.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
click 396 636          # Method 3 (Good)
sleep 1.5
xdotool key Return     # close the result message
sleep 0.3
click 720 148          # the fifth sample line
sleep 0.5
import -window "$window" "$out"
echo "saved $out"

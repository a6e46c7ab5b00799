#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks the installed tree:
# the program, a desktop entry that validates, and the scalable icon.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/hemiquest share/applications/hemiquest.desktop share/icons/hicolor/scalable/apps/hemiquest.svg; do
  [ -f "$prefix/$f" ] || { echo "missing: $f"; exit 1; }
done
[ -x "$prefix/bin/hemiquest" ] || { echo "not executable: bin/hemiquest"; exit 1; }
grep -q '^Categories=Education;Math;$' "$prefix/share/applications/hemiquest.desktop"
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/hemiquest.svg"
if ! command -v desktop-file-validate >/dev/null; then
  echo "desktop-file-validate not installed (desktop-file-utils): skipped"
  exit 77
fi
desktop-file-validate "$prefix/share/applications/hemiquest.desktop"
echo "installed tree is complete"

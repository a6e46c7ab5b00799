#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks that the tree's C++ files follow .clang-format: lists each line
# that clang-format would change and fails if there is one. Changes no file.
#   tools/format_check.sh [FILE...]   (default: every tracked .cpp and .h)
# CLANG_FORMAT names the binary (default: clang-format).
set -euo pipefail
cd "$(dirname "$0")/.."
format=${CLANG_FORMAT:-clang-format}
if ! command -v "$format" >/dev/null; then
  echo "format_check: $format not found (Debian package clang-format)" >&2
  exit 2
fi
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
fi
status=0
for f in "${files[@]}"; do
  "$format" --style=file --dry-run --Werror "$f" || status=1
done
if [ $status -ne 0 ]; then
  echo "format_check: files above differ from .clang-format; $format -i FILE formats one" >&2
fi
exit $status

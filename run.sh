#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Install what is missing, build the program (nothing else), and open the
# window.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
build_tree build --target hemiquest
exec ./build/app/hemiquest "$@"

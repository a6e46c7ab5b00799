#!/usr/bin/env bash
# Install what is missing, build, and open the window.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
build_tree build
exec ./build/app/hemiquest "$@"

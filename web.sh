#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the web edition into build-web/web/ and serves it on 127.0.0.1,
# printing the address. PORT chooses the port (default: a free one).
set -euo pipefail
cd "$(dirname "$0")"
# Emscripten and what the page's tests drive, with the build's own packages.
HQ_EXTRA_PACKAGES="$(tr '\n' ' ' < web/packages)"
source tools/setup.sh
# Debian's emscripten finds its JavaScript modules here also when the node
# on PATH is not Debian's.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
if [ ! -f build-web/CMakeCache.txt ]; then
  emcmake cmake -S web -B build-web -DCMAKE_BUILD_TYPE=Release
fi
cmake --build build-web --target web
exec /usr/bin/python3 web/tools/serve.py build-web/web --port "${PORT:-0}"

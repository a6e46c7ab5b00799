#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the web edition into build/web/ (the desktop build's target web,
# which writes the page's texts and builds the page with emscripten) and
# serves it on 127.0.0.1, printing the address. PORT chooses the port
# (default: a free one).
set -euo pipefail
cd "$(dirname "$0")"
# Emscripten and what the page's tests drive, with the build's own packages.
HQ_EXTRA_PACKAGES="$(tr '\n' ' ' < web/packages)"
source tools/setup.sh
build_tree build --target web
exec /usr/bin/python3 web/tools/serve.py build/web --port "${PORT:-0}"

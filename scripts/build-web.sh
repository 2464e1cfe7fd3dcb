#!/usr/bin/env bash
# Builds the web page into build/web/site/: index.html, its style and script, the program's
# module (.js and .wasm) and the icon. It works offline, from any plain web server
# (scripts/serve-web.sh). Installs what it needs first (root or sudo).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh web
scripts/build-web-deps.sh
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)" --target web-site
echo "The page: build/web/site/index.html (serve it with scripts/serve-web.sh)"

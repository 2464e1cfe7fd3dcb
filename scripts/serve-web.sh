#!/usr/bin/env bash
# Serves the web page (built by scripts/build-web.sh) on this machine only, and says where.
#   serve-web.sh [PORT]     (default 8000)
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8000}
case $port in '' | *[!0-9]*) echo "serve-web: the port must be a number" >&2; exit 2 ;; esac
site=build/web/site
[ -f "$site/index.html" ] || { echo "serve-web: no page yet; build it with scripts/build-web.sh" >&2; exit 1; }
echo "Open http://127.0.0.1:$port/ (add e.g. ?matrix=0,1,0,-1,0,0,0,0,1 for another transform); Ctrl-C ends."
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"

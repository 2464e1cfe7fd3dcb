#!/usr/bin/env bash
# Takes docs/screenshot.png: both windows on a virtual X screen after one press of "Draw".
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
cmake --preset release >/dev/null
cmake --build --preset release --target linear-transform >/dev/null
xvfb-run -a -s "-screen 0 760x580x24" bash -c '
  set -euo pipefail
  export XDG_RUNTIME_DIR=$(mktemp -d)
  trap "rm -rf \"$XDG_RUNTIME_DIR\"" EXIT
  build/release/linear-transform &
  pid=$!
  scripts/x11-press-draw.sh
  import -window root -crop 740x560+0+0 +repage docs/screenshot.png
  kill $pid
'
echo "docs/screenshot.png"

#!/usr/bin/env bash
# Takes docs/screenshot.png: both windows on a virtual X screen after one press of "Draw".
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target linear-transform >/dev/null
xvfb-run -a -s "-screen 0 760x580x24" bash -c '
  set -euo pipefail
  export XDG_RUNTIME_DIR=$(mktemp -d)
  build/release/linear-transform &
  pid=$!
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^Control Panel$" >/dev/null 2>&1 && break
    sleep 0.1
  done
  sleep 0.3
  xdotool mousemove 60 64 click 1
  sleep 0.5
  import -window root -crop 740x560+0+0 +repage docs/screenshot.png
  kill $pid
'
echo "docs/screenshot.png"

#!/usr/bin/env bash
# Takes docs/screenshot.png: both windows on a virtual X screen after one press of "Draw"; and
# docs/transform-window.png: the three windows with the Transform window showing a rotation.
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
xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
  set -euo pipefail
  export XDG_RUNTIME_DIR=$(mktemp -d)
  trap "rm -rf \"$XDG_RUNTIME_DIR\"" EXIT
  build/release/linear-transform --explore --matrix "0.8660254037844386 0.5 0; -0.5 0.8660254037844386 0; 0 0 1" --fit &
  pid=$!
  scripts/x11-press-draw.sh
  import -window root -crop 1270x670+0+0 +repage docs/transform-window.png
  kill $pid
'
# docs/grab.png: corner A1 of the image held with the pointer, M following, its note beside it.
xvfb-run -a -s "-screen 0 760x580x24" bash -c '
  set -euo pipefail
  export XDG_RUNTIME_DIR=$(mktemp -d)
  trap "rm -rf \"$XDG_RUNTIME_DIR\"" EXIT
  build/release/linear-transform --show labels,grid &
  pid=$!
  scripts/x11-press-draw.sh
  eval "$(xdotool getwindowgeometry --shell "$(xdotool search --onlyvisible --name "^Linear Transform\$" | head -n 1)")"
  xdotool mousemove $((X + 318)) $((Y + 250)) mousedown 1
  for step in 1 2 3 4 5 6; do xdotool mousemove $((X + 318 + 15 * step)) $((Y + 250 - 15 * step)); sleep 0.1; done
  sleep 0.5
  import -window root -crop 740x560+0+0 +repage docs/grab.png
  xdotool mouseup 1
  kill $pid
'
echo "docs/screenshot.png docs/transform-window.png docs/grab.png"

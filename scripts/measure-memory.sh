#!/usr/bin/env bash
# Peak memory: the program through start-up, one press of "Draw" and "Exit", against a bare Qt
# program with the same two windows; and the export tool.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
cmake --preset release >/dev/null
cmake --build --preset release --target linear-transform linear-transform-export bare-qt-startup \
  >/dev/null
peak() { grep 'Maximum resident' "$1" | awk '{print $NF " kB"}'; }
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  export XDG_RUNTIME_DIR=$(mktemp -d)
  trap "rm -rf \"$XDG_RUNTIME_DIR\"" EXIT
  /usr/bin/time -v -o /tmp/lt-mem-program build/release/linear-transform &
  scripts/x11-press-draw.sh
  xdotool mousemove 151 64 click 1
  wait
  /usr/bin/time -v -o /tmp/lt-mem-bare build/release/bench/bare-qt-startup
'
/usr/bin/time -v -o /tmp/lt-mem-export build/release/linear-transform-export /tmp/lt-mem.png
echo "program:           $(peak /tmp/lt-mem-program)"
echo "bare Qt, 2 windows: $(peak /tmp/lt-mem-bare)"
echo "export tool:       $(peak /tmp/lt-mem-export)"

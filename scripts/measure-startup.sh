#!/usr/bin/env bash
# Start-up of the real program, from exec to both windows mapped and showing their pixels on the
# X server (startup-watch, from outside: the shipped binary, unchanged), against a bare Qt program
# with the same two windows, on a virtual X screen with no window manager; the two run in turn,
# so that a machine slowing down on the way weighs on both alike. Prints the medians and their
# ratio. With --probe, also the in-process probes (which end at Qt's first paint event of each
# window, before the X server has the pixels) timed by hyperfine, as before.
#   measure-startup.sh [RUNS] [--probe]   (default 30)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
runs=${1:-30}
probe=${2:-}
cmake --preset release >/dev/null
cmake --build --preset release --target linear-transform bare-qt-startup startup-watch \
  linear-transform-startup >/dev/null
# A black root (-br), so that a window not yet painted shows black.
xvfb-run -a -s "-screen 0 1024x768x24 -br" bash -c '
  set -euo pipefail
  export XDG_RUNTIME_DIR=$(mktemp -d)
  trap "rm -rf \"$XDG_RUNTIME_DIR\"" EXIT
  runs=$1 probe=$2
  watch=build/release/bench/startup-watch
  times=$XDG_RUNTIME_DIR/times
  # One of each first, not counted: the files come into the page cache.
  "$watch" 2 build/release/linear-transform >/dev/null
  LT_STARTUP_UNTIL_ENDED=1 "$watch" 2 build/release/bench/bare-qt-startup >/dev/null
  for _ in $(seq "$runs"); do
    echo "program $("$watch" 2 build/release/linear-transform)" >>"$times"
    echo "bare $(LT_STARTUP_UNTIL_ENDED=1 "$watch" 2 build/release/bench/bare-qt-startup)" >>"$times"
  done
  median() { awk -v w="$1" "\$1 == w { print \$2 }" "$times" | sort -g |
    awk "{ v[NR] = \$1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }"; }
  p=$(median program) b=$(median bare)
  awk -v p="$p" -v b="$b" -v n="$runs" "BEGIN {
    printf \"real binaries, exec to both windows on the X server: program %.1f ms, bare Qt program %.1f ms, ratio %.3f (medians of %d alternated runs each)\n\", p, b, p / b, n
  }"
  if [ "$probe" = --probe ]; then
    printf "in-process probes (first paint events): "
    scripts/startup-ratio.sh "$runs" build/release/bench/bare-qt-startup build/release/bench/linear-transform-startup
  fi
' startup "$runs" "$probe"

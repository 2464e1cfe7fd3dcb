#!/usr/bin/env bash
# Start-up, from exec to both windows painted: the program against a bare Qt program with the
# same two windows, on a virtual X screen; prints the ratio of the medians.
#   measure-startup.sh [RUNS]   (default 30)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
command -v hyperfine >/dev/null || { echo "needs hyperfine (apt-get install hyperfine)"; exit 1; }
cmake --preset release >/dev/null
cmake --build --preset release --target linear-transform-startup bare-qt-startup >/dev/null
runs=${1:-30}
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  export XDG_RUNTIME_DIR=$(mktemp -d)
  trap "rm -rf \"$XDG_RUNTIME_DIR\"" EXIT
  scripts/startup-ratio.sh "$1" build/release/bench/bare-qt-startup build/release/bench/linear-transform-startup
' startup "$runs"

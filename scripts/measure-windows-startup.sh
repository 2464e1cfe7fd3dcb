#!/usr/bin/env bash
# Start-up of the Windows program under Wine, from its start to both windows painted, against a
# bare Win32 program with the same two windows and buttons, in one run, on a virtual X screen,
# with one Wine server kept alive for both. Needs the win64 build (LT_TEST_STAGES=windows
# scripts/test.sh, or cmake --preset win64 after scripts/build-windows-deps.sh) and hyperfine.
# Prints the ratio of the medians.   measure-windows-startup.sh [RUNS]   (default 30)
set -euo pipefail
cd "$(dirname "$0")/.."
command -v hyperfine >/dev/null || { echo "measure-windows-startup: needs hyperfine (apt-get install hyperfine)" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "measure-windows-startup: needs xvfb-run (apt-get install xvfb)" >&2; exit 1; }
cmake --build --preset win64 --target linear-transform-startup bare-win32-startup >/dev/null
export WINEPREFIX=$PWD/build/wine-prefix-startup
runs=${1:-30}
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  trap "wineserver -k 2>/dev/null || true" EXIT
  bash scripts/wine-run.sh cmd /c exit >/dev/null 2>&1
  wineserver -w
  wineserver -p
  bash scripts/wine-run.sh cmd /c exit </dev/null >/dev/null 2>&1
  scripts/startup-ratio.sh "$1" "bash scripts/wine-run.sh build/win64/bench/bare-win32-startup.exe" \
    "bash scripts/wine-run.sh build/win64/bench/linear-transform-startup.exe"
' startup "$runs"

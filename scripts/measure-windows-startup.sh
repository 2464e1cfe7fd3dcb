#!/usr/bin/env bash
# Start-up of the Windows program under Wine, from exec to both windows mapped and showing their
# pixels on the X server (startup-watch, from outside: the shipped linear-transform.exe,
# unchanged), against a bare Win32 program with the same two windows and buttons, run in turn on
# a virtual X screen with no window manager and one Wine server kept alive for both. With
# --probe, also the in-process probes (which end at their own first WM_PAINT) timed by
# hyperfine, as before. Needs the win64 build (LT_TEST_STAGES=windows scripts/test.sh, or cmake
# --preset win64 after scripts/build-windows-deps.sh). Prints the medians and their ratio, and the
# median of the ratios within each pair of runs.
#   measure-windows-startup.sh [RUNS] [--probe]   (default 30)
set -euo pipefail
cd "$(dirname "$0")/.."
command -v hyperfine >/dev/null || { echo "measure-windows-startup: needs hyperfine (apt-get install hyperfine)" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "measure-windows-startup: needs xvfb-run (apt-get install xvfb)" >&2; exit 1; }
runs=${1:-30}
probe=${2:-}
cmake --preset release >/dev/null
cmake --build --preset release --target startup-watch >/dev/null
cmake --build --preset win64 --target linear-transform linear-transform-startup bare-win32-startup >/dev/null
export WINEPREFIX=$PWD/build/wine-prefix-startup
# A black root (-br), so that a window not yet painted shows black.
xvfb-run -a -s "-screen 0 1024x768x24 -br" bash -c '
  set -euo pipefail
  runs=$1 probe=$2
  times=$(mktemp)
  trap "wineserver -k 2>/dev/null || true; rm -f \"$times\"" EXIT
  bash scripts/wine-run.sh cmd /c exit >/dev/null 2>&1
  wineserver -w
  wineserver -p
  bash scripts/wine-run.sh cmd /c exit </dev/null >/dev/null 2>&1
  watch=build/release/bench/startup-watch
  program="bash scripts/wine-run.sh build/win64/linear-transform.exe"
  bare="bash scripts/wine-run.sh build/win64/bench/bare-win32-startup.exe"
  export LT_STARTUP_UNTIL_ENDED=1
  # One of each first, not counted: the files come into the page cache.
  $watch 2 $program >/dev/null
  $watch 2 $bare >/dev/null
  # The two go first in turn: the run that follows another starts while Wine is still ending
  # that one, which costs the second of a pair a little.
  for i in $(seq "$runs"); do
    if [ $((i % 2)) = 1 ]; then
      echo "program $($watch 2 $program)" >>"$times"
      echo "bare $($watch 2 $bare)" >>"$times"
    else
      echo "bare $($watch 2 $bare)" >>"$times"
      echo "program $($watch 2 $program)" >>"$times"
    fi
  done
  median() { awk -v w="$1" "\$1 == w { print \$2 }" "$times" | sort -g |
    awk "{ v[NR] = \$1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }"; }
  p=$(median program) b=$(median bare)
  # The two runs of each turn make a pair: a load that comes and goes while the runs go on weighs
  # on both halves of a pair alike, so the ratios within pairs scatter less than two medians do.
  r=$(awk "{ t[\$1] = \$2 } NR % 2 == 0 { print t[\"program\"] / t[\"bare\"] }" "$times" | sort -g |
    awk "{ v[NR] = \$1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }")
  awk -v p="$p" -v b="$b" -v r="$r" -v n="$runs" "BEGIN {
    printf \"real binaries under Wine, exec to both windows on the X server: program %.1f ms, bare Win32 program %.1f ms, ratio %.3f (medians of %d alternated runs each); median ratio within a pair %.3f\n\", p, b, p / b, n, r
  }"
  if [ "$probe" = --probe ]; then
    unset LT_STARTUP_UNTIL_ENDED
    printf "in-process probes (first WM_PAINT): "
    scripts/startup-ratio.sh "$runs" "bash scripts/wine-run.sh build/win64/bench/bare-win32-startup.exe" \
      "bash scripts/wine-run.sh build/win64/bench/linear-transform-startup.exe"
  fi
' startup "$runs" "$probe"

#!/usr/bin/env bash
# Installs what is needed, builds, and runs the whole test suite, stage by stage:
#   release   optimised, x87 arithmetic
#   asan      AddressSanitizer with UndefinedBehaviorSanitizer
#   portable  the MPFR emulation of extended arithmetic on this CPU
#   arm64     cross-built for arm64 and run under qemu-user, pictures compared with release
#   i686      cross-built for 32-bit x86 with the 32-bit Windows build's flags, run under
#             qemu-i386: pictures and the x87 arithmetic compared with release
#   fuzz      each libFuzzer target for half a minute (LT_FUZZ_SECONDS)
#   package   the Debian package, built with CMake's default generator (Make) and checked by lintian
#   windows   cross-built with mingw-w64 for 64-bit Windows: tests, the program and the installer
#             under Wine, pictures compared with release; the 32-bit build and its zip checked
#   web       compiled to WebAssembly with emscripten: the headless tests and the export under
#             node, the page in headless Chromium, arithmetic and pictures compared with release
# LT_TEST_STAGES picks some of them, in this order (default: all). LT_JOBS is how many builds
# and tests run at once (default: the processors this may use). At the end it prints each
# stage's minutes and ccache's hits.
set -euo pipefail
cd "$(dirname "$0")/.."
all_stages="release asan portable arm64 i686 fuzz package windows web"
stages=" ${LT_TEST_STAGES:-$all_stages} "
for stage in $stages; do
  if [[ " $all_stages " != *" $stage "* ]]; then
    echo "unknown stage \"$stage\"; the stages are: $all_stages" >&2
    exit 2
  fi
done
wants() { [[ $stages == *" $1 "* ]]; }

scripts/install-deps.sh test
if wants arm64; then scripts/install-deps.sh arm64; fi
if wants i686; then scripts/install-deps.sh i686; fi
if wants windows; then scripts/install-deps.sh windows; fi
if wants web; then scripts/install-deps.sh web; fi

# Every compiler of every stage goes through ccache (its folder is outside the clone, in the
# user's cache): a rebuild of the same sources costs seconds. ccache's own checks decide reuse.
if command -v ccache >/dev/null; then
  # Paths inside the clone are hashed relative to it, so that another clone reuses the results;
  # the stages built with debug information (asan, fuzz) would otherwise hash the clone's folder
  # too, and rebuild everything in every new clone. Their objects may then name an earlier
  # clone's folder in their debug information: only a debugger's source lookup sees that.
  export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR=$PWD
  export CCACHE_NOHASHDIR=1
  ccache --zero-stats >/dev/null
fi

# Each stage's minutes, printed at the end.
timings=()
stage_started=$SECONDS
run_started=$SECONDS
stage_done() {
  timings+=("$(awk -v s=$((SECONDS - stage_started)) -v n="$1" 'BEGIN { printf "%-9s %5.1f min", n, s / 60 }')")
  stage_started=$SECONDS
}
print_timings() {
  echo "== minutes per stage"
  printf '  %s\n' "${timings[@]}"
  awk -v s=$((SECONDS - run_started)) 'BEGIN { printf "  %-9s %5.1f min\n", "total", s / 60 }'
  if command -v ccache >/dev/null; then ccache --show-stats | sed -n '/[Hh]its:/,/[Mm]isses:/p'; fi
}
stage_done install

jobs=${LT_JOBS:-$(nproc)}
run_preset() {
  echo "== $1: build ($(date +%T))"
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$jobs"
  echo "== $1: test ($(date +%T))"
  # LT_CTEST_EXCLUDE: a regular expression of tests this machine cannot run, left out by name.
  ctest --preset "$1" -j "$jobs" --no-tests=error ${LT_CTEST_EXCLUDE:+-E "$LT_CTEST_EXCLUDE"}
}

for preset in release asan; do
  if wants $preset; then
    run_preset $preset
    stage_done $preset
  fi
done
# The portable and arm64 pictures are compared with the release build's export tool.
for preset in portable arm64; do
  if wants $preset; then
    cmake --preset release >/dev/null
    cmake --build --preset release -j "$jobs" --target linear-transform-export
    run_preset $preset
    stage_done $preset
  fi
done
if wants i686; then
  # The pictures and the arithmetic table are the release build's, the x87 reference.
  cmake --preset release >/dev/null
  cmake --build --preset release -j "$jobs" --target linear-transform-export \
    linear-transform-differential-table
  run_preset i686
  stage_done i686
fi
if wants fuzz; then
  cmake --preset fuzz -DLT_FUZZ_SECONDS="${LT_FUZZ_SECONDS:-30}" >/dev/null
  run_preset fuzz
  for log in build/fuzz/fuzz/corpus/*.log; do
    echo "$(basename "$log" .log): $(grep -h number_of_executed_units "$log")"
  done
  stage_done fuzz
fi
if wants package; then
  scripts/build-package.sh
  stage_done package
fi
if wants windows; then
  scripts/build-windows-deps.sh
  cmake --preset release >/dev/null
  cmake --build --preset release -j "$jobs" --target linear-transform-export \
    linear-transform-differential-table linear-transform-tests
  # One Wine server for the whole stage, in the project's own prefix; ended however the stage ends.
  export WINEPREFIX=$PWD/build/wine-prefix
  trap 'wineserver -k 2>/dev/null || true' EXIT
  bash scripts/wine-run.sh cmd /c exit # makes the prefix on first use
  wineserver -w                        # that server has ended: start the lasting one
  wineserver -p
  # Wine's own services start with the first program and would hold that program's output open:
  # start them here, so that no test's output pipe is kept by them.
  bash scripts/wine-run.sh cmd /c exit </dev/null >/dev/null 2>&1
  run_preset win64
  wineserver -k 2>/dev/null || true
  trap - EXIT
  echo "== win32: build"
  cmake --preset win32 >/dev/null
  cmake --build --preset win32 -j "$jobs"
  cmake --build --preset win32 -j "$jobs" --target windows-zip
  bash tests/windows/imports-only-windows.sh i686-w64-mingw32-objdump \
    build/win32/linear-transform-export.exe build/win32/linear-transform.exe
  if bash tests/windows/can-run-32-bit.sh; then
    # The headless suites under the 32-bit Wine, in a 32-bit prefix of their own.
    scripts/install-deps.sh win32-run
    export WINEPREFIX=$PWD/build/wine-prefix-win32 WINEARCH=win32
    trap 'wineserver -k 2>/dev/null || true' EXIT
    # One lasting Wine server for the whole run, as for win64.
    LT_WINE_ARCH=i686 bash scripts/wine-run.sh cmd /c exit
    wineserver -w
    wineserver -p
    LT_WINE_ARCH=i686 bash scripts/wine-run.sh cmd /c exit </dev/null >/dev/null 2>&1
    echo "== win32: test"
    ctest --preset win32 -j "$jobs" --no-tests=error -E 'UnderWine|Placement|Installer'
    wineserver -k 2>/dev/null || true
    trap - EXIT
  else
    echo "win32: built (tests too) and its imports checked; not run: this machine's kernel runs no 32-bit code"
  fi
  stage_done windows
fi
if wants web; then
  echo "== web: libraries and the page test driver ($(date +%T))"
  scripts/build-web-deps.sh
  scripts/install-web-driver.sh
  # The arithmetic and the pictures are compared with the release build's.
  cmake --preset release >/dev/null
  cmake --build --preset release -j "$jobs" --target linear-transform-export \
    linear-transform-differential-table linear-transform-tests
  run_preset web
  stage_done web
fi
echo "== all stages passed ($(date +%T))"
print_timings

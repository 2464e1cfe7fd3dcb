#!/usr/bin/env bash
# Installs what is needed, builds, and runs the whole test suite, stage by stage:
#   release   optimised, x87 arithmetic
#   asan      AddressSanitizer with UndefinedBehaviorSanitizer
#   portable  the MPFR emulation of extended arithmetic on this CPU
#   arm64     cross-built for arm64 and run under qemu-user, pictures compared with release
#   fuzz      each libFuzzer target for a minute
#   package   the Debian package, built and checked by lintian
# LT_TEST_STAGES picks some of them, in this order (default: all).
set -euo pipefail
cd "$(dirname "$0")/.."
stages=" ${LT_TEST_STAGES:-release asan portable arm64 fuzz package} "
wants() { [[ $stages == *" $1 "* ]]; }

scripts/install-deps.sh test
if wants arm64; then scripts/install-deps.sh arm64; fi

jobs=$(nproc)
run_preset() {
  echo "== $1: build"
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$jobs"
  echo "== $1: test"
  ctest --preset "$1" -j "$jobs" --no-tests=error
}

for preset in release asan portable; do
  if wants $preset; then run_preset $preset; fi
done
if wants arm64; then
  # The arm64 pictures are compared with the release build's export tool.
  cmake --preset release >/dev/null
  cmake --build --preset release -j "$jobs" --target linear-transform-export
  run_preset arm64
fi
if wants fuzz; then
  run_preset fuzz
  for log in build/fuzz/fuzz/corpus/*.log; do
    echo "$(basename "$log" .log): $(grep -h number_of_executed_units "$log")"
  done
fi
if wants package; then scripts/build-package.sh; fi

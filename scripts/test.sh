#!/usr/bin/env bash
# Installs what is needed, builds, and runs the whole test suite: optimised, then under
# AddressSanitizer with UndefinedBehaviorSanitizer, then each libFuzzer target for a minute.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

jobs=$(nproc)
for preset in release asan fuzz; do
  echo "== $preset: build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset: test"
  ctest --preset "$preset" -j "$jobs" --no-tests=error
done
for log in build/fuzz/fuzz/corpus/*.log; do echo "$(basename "$log" .log): $(grep -h number_of_executed_units "$log")"; done

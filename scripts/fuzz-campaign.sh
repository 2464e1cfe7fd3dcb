#!/usr/bin/env bash
# A longer fuzzing campaign than the test command's half minute a target: every libFuzzer target
# for SECONDS each (default 600), one after another, their corpora kept under build/fuzz between
# campaigns. Any crash, sanitizer report or hang fails it, with the input kept beside the corpus.
#   scripts/fuzz-campaign.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
[[ $seconds =~ ^[0-9]+$ ]] || { echo "usage: $0 [SECONDS] [TARGET...]" >&2; exit 2; }
scripts/install-deps.sh test
cmake --preset fuzz -DLT_FUZZ_SECONDS="$seconds" >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
filter=()
[ $# -gt 0 ] && filter=(-R "^($(IFS='|'; echo "$*"))\$")
# One target at a time: each has both cores' worth of work to itself.
ctest --test-dir build/fuzz --output-on-failure "${filter[@]}"
for log in build/fuzz/fuzz/corpus/*.log; do
  echo "$(basename "$log" .log): $(grep -h number_of_executed_units "$log")"
done

#!/usr/bin/env bash
# Runs one libFuzzer target for a while from its seed corpus: run-fuzzer.sh BINARY CORPUS SECONDS
# Any crash, sanitizer report, hang over 2 s or exception other than the floating-point fault
# fails the run.
set -euo pipefail
binary=$1 corpus=$2 seconds=$3
target=$(basename "$binary")
"$(dirname "$0")/make-fuzz-corpus.sh" "$target" "$corpus"
artifacts=$(dirname "$corpus")/artifacts-$target
mkdir -p "$artifacts"
log=$(dirname "$corpus")/$target.log
status=0
"$binary" -max_total_time="$seconds" -timeout=2 -rss_limit_mb=4096 -print_final_stats=1 \
  -artifact_prefix="$artifacts/" "$corpus" >"$log" 2>&1 || status=$?
if [ $status -ne 0 ]; then
  tail -n 60 "$log"
  echo "$target failed; the input is in $artifacts"
  exit $status
fi
echo "$target: $(grep -E 'stat::number_of_executed_units' "$log")"
echo "1 passed, 0 failed"

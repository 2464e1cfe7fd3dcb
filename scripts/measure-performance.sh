#!/usr/bin/env bash
# The speed figures: the benchmarks (medians of 5 repetitions, with the cairo peer in the same
# run), and the export tool's whole process against a small cairo program doing the same.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
command -v hyperfine >/dev/null || { echo "needs hyperfine (apt-get install hyperfine)"; exit 1; }
cmake --preset release >/dev/null
cmake --build --preset release --target linear-transform-bench linear-transform-bench-portable \
  linear-transform-export cairo-export >/dev/null
# Each binary measures cairo beside its own figures: the x87 press, then the emulated one.
for bench in linear-transform-bench linear-transform-bench-portable; do
  build/release/bench/$bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    2>&1 | grep -E '^Benchmark|median'
done
out=$(mktemp -d)
hyperfine -N -w 5 -r 50 "build/release/bench/cairo-export $out/cairo.png" \
  "build/release/linear-transform-export $out/export.png"
rm -rf "$out"

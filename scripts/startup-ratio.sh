#!/usr/bin/env bash
# Times two commands with hyperfine and prints the second's median against the first's:
#   startup-ratio.sh RUNS BARE_COMMAND PROGRAM_COMMAND
# The runs are taken in rounds, the two commands in turn, so that a machine slowing down or
# speeding up on the way weighs on both alike; the medians are those of every timed run of each
# (from hyperfine's --export-json; the warm-up runs of each round are not counted).
# LT_STARTUP_ROUNDS sets the number of rounds (default 5).
set -euo pipefail
runs=$1 bare=$2 program=$3
rounds=${LT_STARTUP_ROUNDS:-5}
[ "$rounds" -ge 1 ] && [ "$runs" -ge "$rounds" ] || rounds=1
per_round=$(((runs + rounds - 1) / rounds))
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for round in $(seq "$rounds"); do
  hyperfine -N -w 1 -r "$per_round" --export-json "$work/round-$round.json" "$bare" "$program" \
    >/dev/null
done
# Each result's "times" list, in the order of the commands: the bare program's first.
awk '
  /"times": *\[/ { inside = 1; command = (command + 1) % 2; next }
  inside && /\]/ { inside = 0; next }
  inside { gsub(/[ ,]/, ""); print command, $0 }
' "$work"/round-*.json >"$work/times"
median() { awk -v c="$1" '$1 == c { print $2 }' "$work/times" | sort -g |
  awk '{ v[NR] = $1 } END { if (NR == 0) exit 1; print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
bare_median=$(median 1) && program_median=$(median 0) ||
  { echo "startup-ratio: no times in hyperfine's reports" >&2; exit 1; }
awk -v b="$bare_median" -v p="$program_median" -v n="$((per_round * rounds))" -v r="$rounds" 'BEGIN {
  printf "median of the program: %.1f ms, of the bare program: %.1f ms, ratio %.3f (%d runs each, in %d rounds)\n", p * 1000, b * 1000, p / b, n, r
}'

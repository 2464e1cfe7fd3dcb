#!/usr/bin/env bash
# Times two commands with hyperfine and prints the second's median against the first's:
#   startup-ratio.sh RUNS BARE_COMMAND PROGRAM_COMMAND
# (the medians from hyperfine's --export-json; the warm-up runs are not counted).
set -euo pipefail
runs=$1 bare=$2 program=$3
json=$(mktemp)
trap 'rm -f "$json"' EXIT
hyperfine -N -w 3 -r "$runs" --export-json "$json" "$bare" "$program"
mapfile -t medians < <(sed -n 's/^ *"median": *\([0-9.eE+-]*\),*$/\1/p' "$json")
[ ${#medians[@]} -eq 2 ] || { echo "startup-ratio: no medians in hyperfine's report" >&2; exit 1; }
awk -v b="${medians[0]}" -v p="${medians[1]}" 'BEGIN {
  printf "median of the program: %.1f ms, of the bare program: %.1f ms, ratio %.3f\n", p * 1000, b * 1000, p / b
}'

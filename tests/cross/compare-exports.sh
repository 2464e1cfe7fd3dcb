#!/usr/bin/env bash
# The picture this build exports after 0, 1 and 2 presses must be byte for byte the one the
# reference build (the x87 one) exports. Usage: compare-exports.sh "RUNNER TOOL" REFERENCE_TOOL
set -euo pipefail
tool=$1
reference=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0
for presses in 0 1 2; do
  $tool --presses "$presses" "$out/this.png"
  "$reference" --presses "$presses" "$out/reference.png"
  if cmp -s "$out/this.png" "$out/reference.png"; then
    echo "after $presses presses: identical ($(stat -c %s "$out/this.png") bytes)"
  else
    echo "after $presses presses: the pictures differ"
    status=1
  fi
done
exit $status

#!/usr/bin/env bash
# Runs a test program under Wine (scripts/wine-run.sh) as ctest's emulator: the same, but for a
# program that ended in failure before it printed anything at all. Wine then never reached the
# program's own code (a test program's first words come before any test) and it now and then
# fails so on a busy machine; such a start is said so and made once more. A program that fails
# the same way twice fails with what it printed the second time.
# usage: wine-run-test.sh PROGRAM.exe ARGS...
set -uo pipefail
wine_run="$(cd "$(dirname "$0")" && pwd)/wine-run.sh"
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
show() { cat "$out" && cat "$err" >&2; }
# A test stopped at its timeout still shows what it printed.
trap 'show; exit 143' TERM INT
for try in 1 2; do
  bash "$wine_run" "$@" >"$out" 2>"$err"
  status=$?
  if [ "$status" -eq 0 ] || [ -s "$out" ] || [ -s "$err" ] || [ "$try" -eq 2 ]; then break; fi
  echo "wine-run-test: $1 ended with status $status before printing anything; starting it again" >&2
done
show
exit "$status"

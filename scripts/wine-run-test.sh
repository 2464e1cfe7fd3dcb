#!/usr/bin/env bash
# Runs a test program under Wine (scripts/wine-run.sh) as ctest's emulator: the same, but for a
# program that ended in failure with no word of its own, at most Wine's ("wine client error:0:
# recvmsg: Connection reset by peer"). Wine then never reached the program's code (a test
# program's first words come before any test), as now and then on a busy machine; such a start is
# said so and made once more. A program that fails so twice fails with what the second start said.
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
  # Nothing on standard output, and on standard error no line but Wine's own.
  if [ "$status" -eq 0 ] || [ -s "$out" ] || grep -qv '^wine' "$err" || [ "$try" -eq 2 ]; then break; fi
  echo "wine-run-test: $1 ended with status $status before a word of its own" \
    "(Wine said: $(tr '\n' ' ' <"$err" | sed 's/ *$//')); starting it again" >&2
done
show
exit "$status"

#!/usr/bin/env bash
# The Windows tests' emulator starts a program once more only where it failed with no word of its
# own (Wine's words at most), and then only once; a program's own failure stands as it was.
# usage: wine-run-test-starts-again.sh
set -euo pipefail
emulator="$(cd "$(dirname "$0")/../.." && pwd)/scripts/wine-run-test.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$emulator" "$work/"
# In wine-run.sh's place: each case's program as the emulator would meet it, starts counted.
cat >"$work/wine-run.sh" <<'STUB'
starts=$(dirname "$0")/starts
n=$(cat "$starts" 2>/dev/null || echo 0)
echo $((n + 1)) >"$starts"
case $1:$n in
dropped:0) echo "wine client error:0: recvmsg: Connection reset by peer" >&2; exit 1 ;;
dropped:*) echo "[  PASSED  ] 1 test." ;;
silent:*) exit 3 ;;
own-error:*) echo "linear-transform-export: --lang: unknown language" >&2; exit 2 ;;
failed:*) echo "[  FAILED  ] 1 test."; exit 1 ;;
passes:*) echo "[  PASSED  ] 1 test." ;;
esac
STUB
failures=0
# case, status, starts, a word of standard output, a word of standard error (-: none asked)
while read -r name status starts out_word err_word; do
  rm -f "$work/starts"
  set +e
  bash "$work/wine-run-test.sh" "$name" >"$work/out" 2>"$work/err"
  got_status=$?
  set -e
  got_starts=$(cat "$work/starts")
  if [ "$got_status" != "$status" ] || [ "$got_starts" != "$starts" ] ||
    { [ "$out_word" != - ] && ! grep -q -- "$out_word" "$work/out"; } ||
    { [ "$err_word" != - ] && ! grep -q -- "$err_word" "$work/err"; }; then
    echo "FAIL: $name: status $got_status after $got_starts starts, said: $(cat "$work/out" "$work/err")" \
      "(expected status $status after $starts)"
    failures=$((failures + 1))
  fi
done <<'CASES'
dropped 0 2 PASSED Connection.reset.by.peer);.starting.it.again
silent 3 2 - starting.it.again
own-error 2 1 - unknown.language
failed 1 1 FAILED -
passes 0 1 PASSED -
CASES
[ "$failures" -eq 0 ] && echo "every case as expected"

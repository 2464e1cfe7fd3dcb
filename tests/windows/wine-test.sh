# Sourced by the Windows tests that run under Wine: a prefix and Wine server of the test's own,
# ended with whatever it started, and its prefix and scratch folder removed, however the test
# ends.
# usage: . wine-test.sh WINE-PREFIX
# Gives: run (wine-run.sh as an array), work (a scratch folder), pid (set it to a started
# program's pid: it is ended too), fail MESSAGE.
export WINEPREFIX=$1
run=("bash" "$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/wine-run.sh")
work=$(mktemp -d)
pid=
# The prefix goes too: each holds over a gigabyte of Wine's own files (most of them hard links
# to the template's, where LT_WINE_TEMPLATE names one), made afresh in seconds.
wine_test_cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  rm -rf "$work"
  case $WINEPREFIX in
  */tests/wine-*-prefix*) rm -rf "$WINEPREFIX" "$WINEPREFIX.part" "$WINEPREFIX.lock" ;;
  esac
}
trap wine_test_cleanup EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}
# The prefix is made before anything is waited for: on a busy machine making one takes longer
# than a test waits for a window.
"${run[@]}" --make-prefix || fail "the Wine prefix could not be made"

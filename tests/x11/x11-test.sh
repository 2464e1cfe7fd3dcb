# Sourced by the Qt program's tests on a bare X server: a scratch folder (and a runtime folder)
# of the test's own, removed, and the program it started ended, however the test ends.
# usage: . x11-test.sh
# Gives: work, pid (set it to a started program's pid), fail MESSAGE (with the program's output,
# kept in $work/out).
work=$(mktemp -d)
pid=
x11_test_cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap x11_test_cleanup EXIT
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/out" ] && { echo "--- the program's output:" >&2; cat "$work/out" >&2; }
  exit 1
}

#!/usr/bin/env bash
# The program on Wayland alone, on weston's headless compositor: both windows appear with their
# final captions, a 500 x 500 picture is committed, and the program ends when terminated. Without
# a reachable compositor it says so in one line and ends with status 1.
# usage: smoke.sh PROGRAM
set -euo pipefail
program=$1
work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work
chmod 700 "$work"
weston_pid=
cleanup() {
  [ -z "$weston_pid" ] || kill "$weston_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/program.out" ] && { echo "--- the program's Wayland log:" >&2; grep -E 'set_title|create_buffer|error' "$work/program.out" | head -40 >&2; }
  [ -s "$work/weston.log" ] && { echo "--- weston:" >&2; tail -20 "$work/weston.log" >&2; }
  exit 1
}

# No compositor: one line, status 1, no crash.
status=0
env -u DISPLAY WAYLAND_DISPLAY=nowhere "$program" >"$work/none.out" 2>&1 || status=$?
[ $status -eq 1 ] || fail "with no compositor the program ended with $status"
[ "$(wc -l <"$work/none.out")" -eq 1 ] || fail "with no compositor it printed: $(cat "$work/none.out")"

# weston's headless backend is named differently across releases.
backend=headless
weston --help 2>&1 | grep -q 'headless-backend.so' && backend=headless-backend.so
weston --backend="$backend" --socket=lt-wayland --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do [ -S "$work/lt-wayland" ] && break; sleep 0.1; done
[ -S "$work/lt-wayland" ] || fail "weston did not start"

# The client's own protocol log tells what it asked the compositor to show.
env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=lt-wayland WAYLAND_DEBUG=client \
  "$program" >"$work/program.out" 2>&1 &
pid=$!
shown() {
  grep -q 'set_title("Linear Transform")' "$work/program.out" &&
    grep -q 'set_title("Control Panel")' "$work/program.out" &&
    grep -Eq 'create_buffer\(new id wl_buffer[@#][0-9]+, [0-9]+, (5[0-9][0-9]), (5[0-9][0-9]),' "$work/program.out"
}
for _ in $(seq 300); do shown && break; kill -0 $pid 2>/dev/null || break; sleep 0.1; done
shown || fail "the windows did not appear"
! grep -q 'set_title("2D - Curves")' "$work/program.out" || fail "a window was shown with its design caption"
sleep 0.5
kill -0 $pid 2>/dev/null || fail "the program ended by itself"
kill -TERM $pid
for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
! kill -0 $pid 2>/dev/null || fail "the program did not end when terminated"
status=0
wait $pid || status=$?
[ $status -eq 0 ] || [ $status -eq 143 ] || fail "terminated, the program ended with $status"
echo "1 passed, 0 failed"

#!/usr/bin/env bash
# The native Windows program under Wine on the current X display: both windows appear with their
# captions, the drawing window's client is 500 x 500, a click on "Draw" shows exactly the Linux
# export's picture after 1 and then 2 presses, and "Exit" ends the program with status 0.
# With DPI (the screen's, 96 by default) the drawing window's client is k * 500 with
# k = round(DPI / 96), each picture pixel a k x k block.
# usage: gui-smoke.sh PROGRAM.exe LINUX-EXPORT-TOOL WINE-PREFIX [DPI]
set -euo pipefail
program=$1 reference=$2
. "$(dirname "$0")/wine-test.sh" "$3" # its own prefix and Wine server, ended here
dpi=${4:-96}
k=$(((dpi + 48) / 96))
scaled() { echo $(($1 * dpi / 96)); }
window() { xdotool search --name "^$1\$" 2>/dev/null | head -n 1; }

"${run[@]}" reg add 'HKCU\Control Panel\Desktop' /v LogPixels \
  /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
wineserver -w
"${run[@]}" "$program" >"$work/out" 2>&1 &
pid=$!
for _ in $(seq 240); do
  [ -n "$(window "Control Panel")" ] && [ -n "$(window "Linear Transform")" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended at start: $(cat "$work/out")"
  sleep 0.25
done
panel=$(window "Control Panel")
drawing=$(window "Linear Transform")
[ -n "$panel" ] && [ -n "$drawing" ] || fail "the windows did not appear"
sleep 1
size=$(xwininfo -id "$drawing" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$size" = $((k * 500))x$((k * 500)) ] || fail "the drawing window's client is $size at $dpi dpi"

for presses in 1 2; do
  eval "$(xdotool getwindowgeometry --shell "$panel")"
  xdotool mousemove $((X + $(scaled 46))) $((Y + $(scaled 23))) click 1
  "$reference" --presses "$presses" "$work/expected.png"
  [ "$k" -eq 1 ] || convert "$work/expected.png" -filter point -resize "$((k * 100))%" "$work/expected.png"
  differing=
  for _ in $(seq 40); do
    sleep 0.25
    import -window "$drawing" "$work/shown.png"
    differing=$(compare -metric AE "$work/shown.png" "$work/expected.png" null: 2>&1 || true)
    [ "$differing" = 0 ] && break
  done
  [ "$differing" = 0 ] || fail "after $presses presses $differing pixels differ from the export"
  echo "after $presses presses: the client equals the Linux export (${k} x ${k} blocks)"
done

eval "$(xdotool getwindowgeometry --shell "$panel")"
xdotool mousemove $((X + $(scaled 137))) $((Y + $(scaled 23))) click 1
status=0
for _ in $(seq 80); do kill -0 "$pid" 2>/dev/null || break; sleep 0.25; done
kill -0 "$pid" 2>/dev/null && fail "Exit did not end the program"
wait "$pid" || status=$?
pid=
[ $status -eq 0 ] || fail "Exit ended the program with status $status"
grep -v '^\s*$' "$work/out" && fail "the program printed something"
echo "1 passed, 0 failed"

#!/usr/bin/env bash
# The native program in Wine's virtual desktop, where Wine draws Windows' own frames: the outer
# frames stand where the design puts them (control panel 14,41 at 205 x 121, drawing window
# 220,40 with a 500 x 500 client); closing the control panel only hides it; closing the drawing
# window ends the program with status 0. A change of the monitor's DPI rescales the drawing window.
# usage: placement.sh PROGRAM.exe WINDOW-PROBE.exe WINE-PREFIX
set -euo pipefail
program=$1 probe=$2
. "$(dirname "$0")/wine-test.sh" "$3" # its own prefix and Wine server, ended here
# A virtual desktop, named in the prefix, so that the program's own exit status comes back.
"${run[@]}" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
"${run[@]}" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1600x1200 /f >/dev/null 2>&1
wineserver -w

"${run[@]}" "$program" >"$work/out" 2>&1 &
pid=$!
probe() { "${run[@]}" "$probe" "$@" 2>/dev/null | tr -d '\r'; }
for _ in $(seq 120); do
  panel=$(probe rect "Control Panel" || true)
  drawing=$(probe rect "Linear Transform" || true)
  [ "${panel##* }" = 1 ] && [ "${drawing##* }" = 1 ] && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended at start: $(cat "$work/out")"
  sleep 0.25
done
echo "control panel: $panel; drawing window: $drawing; client: $(probe client "Linear Transform")"
[ "$panel" = "14 41 205 121 1" ] || fail "the control panel stands at $panel"
read -r left top _ _ visible <<<"$drawing"
[ "$left $top $visible" = "220 40 1" ] || fail "the drawing window stands at $drawing"
[ "$(probe client "Linear Transform")" = "500 500" ] || fail "the client is not 500 x 500"

# Moved to a monitor at 200 %, the drawing window doubles its client where it stands; back at
# 100 % it is 500 x 500 again.
probe dpi "Linear Transform" 192
[ "$(probe client "Linear Transform")" = "1000 1000" ] || fail "at 192 dpi the client is $(probe client "Linear Transform")"
[ "$(probe rect "Linear Transform" | cut -d' ' -f1,2)" = "220 40" ] || fail "the DPI change moved the window"
probe dpi "Linear Transform" 96
[ "$(probe client "Linear Transform")" = "500 500" ] || fail "back at 96 dpi the client is $(probe client "Linear Transform")"
echo "DPI change: the drawing window's client 1000 x 1000 at 192 dpi, 500 x 500 again at 96"

probe close "Control Panel"
sleep 1
[ "$(probe rect "Control Panel" | cut -d' ' -f5)" = 0 ] || fail "closing the control panel did not hide it"
kill -0 "$pid" 2>/dev/null || fail "closing the control panel ended the program"
probe close "Linear Transform"
for _ in $(seq 80); do kill -0 "$pid" 2>/dev/null || break; sleep 0.25; done
kill -0 "$pid" 2>/dev/null && fail "closing the drawing window did not end the program"
status=0
wait "$pid" || status=$?
pid=
[ $status -eq 0 ] || fail "closing the drawing window ended the program with $status"
echo "closing: the control panel hides; the drawing window ends the program with 0"
echo "1 passed, 0 failed"

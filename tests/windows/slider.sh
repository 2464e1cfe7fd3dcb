#!/usr/bin/env bash
# The Transform window's slider in the native Windows program under Wine, on the current X
# display: a trackbar that screen readers hear named "Value to vary" with its position in words; the
# arrow keys turn the step a degree each, and the picture follows as the Linux export draws
# those steps; another language chosen, its name follows.
# usage: slider.sh PROGRAM.exe PROBE.exe LINUX-EXPORT-TOOL WINE-PREFIX [SCREENSHOT.png]
set -euo pipefail
program=$1 probe=$2 reference=$3 shot=${5:-}
. "$(dirname "$0")/wine-test.sh" "$4" # its own prefix and Wine server, ended here
. "$(dirname "$0")/../transform-window-steps.sh"
read_slider() { "${run[@]}" "$probe" slider Transform 2>/dev/null | tr -d '\r'; }

start_program 1 "${run[@]}" "$program" --explore --steps "rotate 30; scale 1.5"
wait_for "Transform"
transform=$(window "Transform")
read_slider >"$work/before"
grep -qx 'role=51' "$work/before" || fail "not a slider (ROLE_SYSTEM_SLIDER): $(cat "$work/before")"
grep -qx 'name=Value to vary' "$work/before" || fail "not named Value to vary: $(cat "$work/before")"
grep -qx 'description=step 2, scale: the factor, 1.5' "$work/before" ||
  fail "the position is not in words: $(cat "$work/before")"
echo "the slider: a trackbar named Value to vary, its position in words"

# The list beside "Vary" chooses what it moves (a click opens it, Home and Enter take the first);
# Tab goes on to the slider itself.
give_keys_to "$transform"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$transform")"
xdotool mousemove $((X + 150)) $((Y + 460)) click 1
sleep 0.5
xdotool key Home Return
sleep 0.3
xdotool key Tab Right Right
"$reference" --steps "rotate 32; scale 1.5" "$work/turned.png"
same_picture "$work/turned.png" "two presses of Right on the slider"
read_slider >"$work/after"
grep -qx 'description=step 1, rotate: the angle, 32°' "$work/after" ||
  fail "the words did not follow: $(cat "$work/after")"
echo "Right twice: the step turned by 2 degrees, and the picture is the export's"
if [ -n "$shot" ]; then import -window "$transform" "$shot"; fi

# Deutsch, one down from English in the Language list below the slider: the slider is then heard
# by its German name, as the other controls' names follow at once.
xdotool mousemove $((X + 150)) $((Y + 520)) click 1
sleep 0.5
xdotool key Down Return
sleep 0.5
"${run[@]}" "$probe" slider Transformation 2>/dev/null | tr -d '\r' >"$work/german"
grep -qx 'name=Zu variierender Wert' "$work/german" ||
  fail "the name did not follow the language: $(cat "$work/german")"
echo "in German: the slider named Zu variierender Wert"
# A list's name follows too where only its label changes, as the Language list's does.
"${run[@]}" "$probe" controls Transformation 2>/dev/null | tr -d '\r' >"$work/german"
grep -qxF 'role=46|name=Sprache|value=Deutsch|description=' "$work/german" ||
  fail "the Language list is not named by its German label: $(cat "$work/german")"
echo "in German: the Language list named by its label, Sprache"
echo "1 passed, 0 failed"

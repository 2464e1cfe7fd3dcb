#!/usr/bin/env bash
# The picture this build exports after 0, 1 and 2 presses, and the motion's 46 frames (t = k/45)
# of a few scenes as animated GIFs, must be byte for byte what the reference build (the x87 one) exports.
# Usage: compare-exports.sh "RUNNER TOOL" REFERENCE_TOOL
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
# The overlays: every one on the design's scene and on a window 1e12 wide, the names of a
# reflection that maps the triangle onto itself.
for scene in "--show all" "--matrix 0,1,0;1,0,0;0,0,1 --show labels" \
  "--matrix 2,1,0;1,2,0;0,0,1 --window -1e12,1e12,-5,5 --show all"; do
  # shellcheck disable=SC2086 # the scene is words on purpose
  $tool "$out/this.png" $scene
  # shellcheck disable=SC2086
  "$reference" "$out/reference.png" $scene
  if cmp -s "$out/this.png" "$out/reference.png"; then
    echo "with $scene: identical ($(stat -c %s "$out/this.png") bytes)"
  else
    echo "with $scene: the pictures differ"
    status=1
  fi
done
# The design's (straight), a turn fitted, a turn by 90 degrees about (1, 1), a spiral, and the
# turn with every overlay moving.
for scene in "" "--matrix 0.8,0.6,0;-0.6,0.8,0;0,0,1 --fit" "--matrix 0,1,0;-1,0,0;2,0,1" \
  "--matrix -0.5,0.9,0;-0.9,-0.5,0;3,1,1 --fit" "--matrix 0,1,0;-1,0,0;2,0,1 --show all"; do
  # shellcheck disable=SC2086 # the scene is words on purpose
  $tool --animate "$out/this.gif" $scene
  # shellcheck disable=SC2086
  "$reference" --animate "$out/reference.gif" $scene
  digest=$(sha256sum <"$out/this.gif" | cut -c1-16)
  if cmp -s "$out/this.gif" "$out/reference.gif"; then
    echo "the motion${scene:+ with $scene}: identical frames (GIF sha256 $digest...)"
  else
    echo "the motion${scene:+ with $scene}: the frames differ (GIF sha256 $digest...)"
    status=1
  fi
done
exit $status

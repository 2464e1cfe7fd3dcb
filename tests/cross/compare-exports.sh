#!/usr/bin/env bash
# The picture this build exports after 0, 1 and 2 presses and with overlays, and the motion's frames
# of a few scenes as animated GIFs, must be byte for byte what the reference build (the x87 one) exports.
# Usage: compare-exports.sh "RUNNER TOOL" REFERENCE_TOOL
set -euo pipefail
tool=$1
reference=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0
# The picture the arguments export, from both builds: says whether it is the same.
compare_pictures() {
  local what=$1
  shift
  $tool "$@" "$out/this.png"
  "$reference" "$@" "$out/reference.png"
  if cmp -s "$out/this.png" "$out/reference.png"; then
    echo "$what: identical ($(stat -c %s "$out/this.png") bytes)"
  else
    echo "$what: the pictures differ"
    status=1
  fi
}
for presses in 0 1 2; do
  compare_pictures "after $presses presses" --presses "$presses"
done
# The overlays: every one on the design's scene and on a window 1e12 wide, the names of a
# reflection that maps the triangle onto itself, the triangles of steps.
for scene in "--show all" "--matrix 0,1,0;1,0,0;0,0,1 --show labels" \
  "--matrix 2,1,0;1,2,0;0,0,1 --window -1e12,1e12,-5,5 --show all"; do
  # shellcheck disable=SC2086 # the scene is words on purpose
  compare_pictures "with $scene" $scene
done
compare_pictures "with steps shown" --steps "rotate 30 about 1 1; scale 2 0.5; shear x 0.25" \
  --show all --fit
# Where the words go: beside their corners, the kept point's "centre", a kept direction off the
# picture and the determinant in the legend, words slid away from the axes' labels; a mirror at
# 30 degrees, a scaling about a point, a near-flat matrix, the unit triangle and windows a
# millionth and a trillion wide.
compare_pictures "words of a turn about (1, 1) as steps" \
  --steps "translate -1 -1; rotate 90; translate 1 1" --show all
compare_pictures "words of a mirror at 30 degrees" --steps "rotate -30; reflect x; rotate 30" \
  --triangle "2 0; 5 1; 4 2" --fit --show all
compare_pictures "words of a scaling about (2, 2)" --steps "scale 3 about 2 2" --fit --show all
compare_pictures "words of a near-flat matrix" --matrix "1 2 0; 0.5 1.0000001 0; 0 0 1" --fit \
  --show all
compare_pictures "words of the unit triangle fitted" --triangle "0 0; 1 0; 0 1" --fit --show all
compare_pictures "words of a scaling by 100 fitted" --matrix "100 0 0; 0 100 0; 0 0 1" --fit \
  --show all
compare_pictures "words in a window a millionth wide" --matrix "0 1 0; -1 0 0; 0 0 1" \
  --triangle "0 0; 4e-7 0; 0 3e-7" --window "-5e-7 5e-7 -5e-7 5e-7" --show all
compare_pictures "words in a window a trillion wide" --matrix "2 1 0; 1 2 0; 0 0 1" \
  --window "-1e12 1e12 -1e12 1e12" --show all
# The motion's frames the arguments export as a GIF, from both builds.
compare_motions() {
  local what=$1
  shift
  $tool --animate "$out/this.gif" "$@"
  "$reference" --animate "$out/reference.gif" "$@"
  digest=$(sha256sum <"$out/this.gif" | cut -c1-16)
  if cmp -s "$out/this.gif" "$out/reference.gif"; then
    echo "$what: identical frames (GIF sha256 $digest...)"
  else
    echo "$what: the frames differ (GIF sha256 $digest...)"
    status=1
  fi
}
# The design's (straight), a turn fitted, a turn by 90 degrees about (1, 1), a spiral, the turn
# with every overlay moving, and the turn as three steps played in turn.
for scene in "" "--matrix 0.8,0.6,0;-0.6,0.8,0;0,0,1 --fit" "--matrix 0,1,0;-1,0,0;2,0,1" \
  "--matrix -0.5,0.9,0;-0.9,-0.5,0;3,1,1 --fit" "--matrix 0,1,0;-1,0,0;2,0,1 --show all"; do
  # shellcheck disable=SC2086 # the scene is words on purpose
  compare_motions "the motion${scene:+ with $scene}" $scene
done
compare_motions "the motion of steps" --steps "translate -1 -1; rotate 90; translate 1 1" --fit \
  --show steps
exit $status

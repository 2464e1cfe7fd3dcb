#!/usr/bin/env bash
# Makes the README's pictures of other transforms with the export tool: docs/transform-*.png, the
# overlays: docs/show-*.png, and
# four frames of the design's motion side by side: docs/motion.png, and of a turn by 90 degrees
# about (1, 1): docs/motion-turn.png, and of that turn as three steps: docs/motion-steps.png (needs
# ImageMagick).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target linear-transform-export >/dev/null
export_tool=build/release/linear-transform-export
"$export_tool" --matrix "0 1 0; -1 0 0; 0 0 1" --fit docs/transform-rotation.png
"$export_tool" --matrix "1 0 0; 1 1 0; 0 0 1" --fit docs/transform-shear.png
"$export_tool" --matrix "0.5 0 0; 0 0.5 0; 3 -2 1" --triangle "-4 -2; 6 -1; 2 5" --fit \
  docs/transform-scaling.png
"$export_tool" --matrix "0 1 0; 1 0 0; 0 0 1" --show labels docs/show-labels.png
"$export_tool" --show all docs/show-all.png
frames=$(mktemp -d)
trap 'rm -rf "$frames"' EXIT
for k in 0 15 30 45; do "$export_tool" --frame "$k/45" "$frames/$k.png"; done
montage "$frames"/{0,15,30,45}.png -tile 4x1 -geometry 250x250+4+4 docs/motion.png
for k in 0 15 30 45; do
  "$export_tool" --matrix "0 1 0; -1 0 0; 2 0 1" --fit --frame "$k/45" "$frames/turn-$k.png"
done
montage "$frames"/turn-{0,15,30,45}.png -tile 4x1 -geometry 250x250+4+4 docs/motion-turn.png
steps="translate -1 -1; rotate 90; translate 1 1"
for k in 0 30 45 60 90; do
  "$export_tool" --steps "$steps" --fit --show steps,labels --frame "$k/90" "$frames/steps-$k.png"
done
montage "$frames"/steps-{0,30,45,60,90}.png -tile 5x1 -geometry 200x200+4+4 docs/motion-steps.png
ls docs/transform-*.png docs/show-*.png docs/motion.png docs/motion-turn.png docs/motion-steps.png

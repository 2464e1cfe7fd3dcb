#!/usr/bin/env bash
# The web build's figures, in one run: what the page loads (raw and gzipped), a Draw press in
# wasm under node against the native press on the same MPFR arithmetic (BM_DrawPressPortable),
# page load to the first picture beside a blank page's load, and a field's edit to the canvas
# painted, and Lighthouse's performance score. Needs build/web (the web
# preset, scripts/build-web.sh), the release benchmarks and scripts/install-web-driver.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
site=build/web/site
for need in "$site/index.html" build/web/bench/linear-transform-web-press.js \
  build/release/bench/linear-transform-bench-portable build/web-driver/node_modules; do
  [ -e "$need" ] || { echo "measure-web: $need is missing; build the web and release presets first" >&2; exit 1; }
done

echo "== What the page loads (bytes, gzip -9)"
total=0 total_gz=0
for f in $(cd "$site" && find . -type f | sort); do
  f=${f#./}
  [ "$f" = linear-transform.html ] && continue # the one-file variant, not loaded
  size=$(stat -c %s "$site/$f") gz=$(gzip -9c "$site/$f" | wc -c)
  printf '  %-38s %8d %8d\n' "$f" "$size" "$gz"
  total=$((total + size)) total_gz=$((total_gz + gz))
done
printf '  %-38s %8d %8d\n' total "$total" "$total_gz"
f=$site/linear-transform.html
printf '  %-38s %8d %8d  (the one-file variant, on its own)\n' "$(basename "$f")" "$(stat -c %s "$f")" "$(gzip -9c "$f" | wc -c)"

echo "== A Draw press"
native=$(build/release/bench/linear-transform-bench-portable --benchmark_filter='^BM_DrawPressPortable$' \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null |
  awk '$1 == "BM_DrawPressPortable_median" { print $2 / 1000 }')
wasm=$(node --no-experimental-fetch build/web/bench/linear-transform-web-press.js | awk '{ print $4 }')
echo "  native, MPFR arithmetic (BM_DrawPressPortable, median of 5): $native us"
echo "  wasm under node (best of 5 rounds): $wasm us"
awk -v w="$wasm" -v n="$native" 'BEGIN { printf "  ratio: %.2f x\n", w / n }'

echo "== Page load"
node bench/web/measure-load.mjs "$PWD/build/web-driver" "$PWD/$site" 10

echo "== Editing the Transform window's fields"
node bench/web/measure-edits.mjs "$PWD/build/web-driver" "$PWD/$site" 200

echo "== Dragging a corner of the picture"
node bench/web/measure-drag.mjs "$PWD/build/web-driver" "$PWD/$site" 200

echo "== Playing the motion"
node bench/web/measure-play.mjs "$PWD/build/web-driver" "$PWD/$site" 10

echo "== Lighthouse's performance score"
node bench/web/measure-lighthouse.mjs "$PWD/build/web-driver" "$PWD/$site"

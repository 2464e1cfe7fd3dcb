#!/usr/bin/env bash
# Installs what is needed, builds, and starts the program. Where no display is reachable it says
# so and writes the picture after one press of "Draw" instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target linear-transform linear-transform-export \
  >/dev/null

display_ok=no
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  display_ok=yes
elif [ -z "${DISPLAY:-}" ] && [ -n "${WAYLAND_DISPLAY:-}" ]; then
  display_ok=yes
fi
if [ $display_ok = yes ]; then
  exec build/release/linear-transform
fi
out="$PWD/linear-transform.png"
echo "No display is reachable; writing the picture after one press of \"Draw\" instead."
build/release/linear-transform-export "$out"
echo "$out"

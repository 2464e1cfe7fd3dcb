#!/usr/bin/env bash
# Installs what is needed, builds, and starts the program. Where no display is reachable it says
# so and writes the picture after one press of "Draw" instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
# Through ccache, as the tests build (scripts/test.sh): a rebuild of the same sources costs seconds.
if command -v ccache >/dev/null; then
  export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR=$PWD
fi
cmake --preset program >/dev/null
cmake --build --preset program -j "$(nproc)" >/dev/null

display_ok=no
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  display_ok=yes
elif [ -z "${DISPLAY:-}" ] && [ -n "${WAYLAND_DISPLAY:-}" ]; then
  display_ok=yes
fi
if [ $display_ok = yes ]; then
  exec build/program/linear-transform
fi
out="$PWD/linear-transform.png"
echo "No display is reachable; writing the picture after one press of \"Draw\" instead."
build/program/linear-transform-export "$out"
echo "$out"

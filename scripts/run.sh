#!/usr/bin/env bash
# Installs what is needed, builds, and writes the picture after one press of "Draw".
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target linear-transform-export >/dev/null
out="${1:-$PWD/linear-transform.png}"
build/release/linear-transform-export "$out"
echo "Picture written to $out"

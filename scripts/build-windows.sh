#!/usr/bin/env bash
# Builds what a Windows user downloads into build/windows-dist/: the 64- and 32-bit zips (both
# programs and a short readme, nothing to install) and the 64-bit installer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh windows
scripts/build-windows-deps.sh
mkdir -p build/windows-dist
for preset in win64 win32; do
  cmake --preset "$preset" >/dev/null
  targets=(windows-zip)
  [ "$preset" = win64 ] && targets+=(windows-installer)
  cmake --build --preset "$preset" -j "$(nproc)" --target "${targets[@]}"
  cp build/"$preset"/linear-transform-*.zip build/windows-dist/
done
cp build/win64/linear-transform-*-setup.exe build/windows-dist/
ls -l build/windows-dist

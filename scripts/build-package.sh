#!/usr/bin/env bash
# Builds the Debian package the Debian way and has lintian review it. The .deb lands in
# build/package/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
# dpkg-buildpackage works in the source tree and writes beside it: build in a copy.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/src"
tar --exclude=./build --exclude=./.git -cf - . | tar -xf - -C "$work/src"
echo "== package: build"
if ! (cd "$work/src" && dpkg-checkbuilddeps && dpkg-buildpackage -us -uc -b) >"$work/build.log" 2>&1; then
  tail -40 "$work/build.log"
  exit 1
fi
mkdir -p build/package
rm -f build/package/*.deb
cp "$work"/*.deb build/package/
deb=$(ls build/package/linear-transform_*.deb)
echo "built $deb"
echo "== package: lintian"
lintian --fail-on error --info "$deb"
echo "lintian: no errors"

#!/usr/bin/env bash
# Installs what drives and audits the page in its tests, puppeteer-core, axe-core and Lighthouse
# 12, exactly as tests/web/package-lock.json pins them (npm ci checks every package's integrity;
# no install scripts run), into build/web-driver. Skipped while the lock file is unchanged.
# Lighthouse's trace engine asks for two packages as "latest": the lock records the versions it
# holds instead, so that npm ci stays with the lock without looking up what "latest" is now. (An
# override in package.json would do the same, but Debian 13's npm fails on any override of a
# dependency asked for by a tag.)
set -euo pipefail
cd "$(dirname "$0")/.."
driver=build/web-driver
command -v npm >/dev/null || { echo "install-web-driver: npm is missing (scripts/install-deps.sh web)" >&2; exit 1; }
key=$(cat tests/web/package.json tests/web/package-lock.json | sha256sum | cut -c1-16)
if [ "$(cat "$driver/lock.key" 2>/dev/null)" = "$key" ] && [ -d "$driver/node_modules/puppeteer-core" ]; then
  echo "page test driver: kept"
  exit 0
fi
rm -rf "$driver"
mkdir -p "$driver"
cp tests/web/package.json tests/web/package-lock.json "$driver/"
(cd "$driver" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error >/dev/null)
echo "$key" >"$driver/lock.key"
echo "page test driver: installed"

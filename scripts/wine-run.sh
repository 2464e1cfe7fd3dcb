#!/usr/bin/env bash
# Runs a Windows program under Wine, quietly and in the project's own prefix (made on first use):
# wine-run.sh PROGRAM.exe ARGS...   (wine-run.sh --make-prefix only makes the prefix)
# WINEPREFIX may name another prefix. The first caller makes the prefix; others wait for it.
# LT_WINE_ARCH=i686 runs a 32-bit program (in build/wine-prefix-win32, or LT_WINE_PREFIX_32).
# LT_WINE_TEMPLATE may name a prefix made by wine-run.sh --make-template: a new prefix starts as
# its copy where the template was made by this Wine for this user, in a fraction of a second
# where wineboot takes many.
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$project/build/wine-prefix}
export WINEDEBUG=-all
# No menu entries or file associations written into the home folder.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
if [ "${LT_WINE_ARCH:-}" = i686 ]; then
  # 32-bit programs need the 32-bit loader (Debian's wine32) and a 32-bit prefix.
  export WINEARCH=win32 WINEPREFIX=${LT_WINE_PREFIX_32:-$project/build/wine-prefix-win32}
  if [ -x /usr/lib/wine/wine ]; then loader=/usr/lib/wine/wine; else loader=$(command -v wine || true); fi
elif [ -x /usr/lib/wine/wine64 ]; then loader=/usr/lib/wine/wine64; else loader=$(command -v wine64 || command -v wine || true); fi
[ -n "$loader" ] || { echo "wine-run: Wine is not installed (apt-get install wine wine64)" >&2; exit 1; }
mkdir -p "$(dirname "$WINEPREFIX")"
# What a template must have been made with to stand for a prefix made here.
template_key="$("$loader" --version) ${WINEARCH:-win64} user ${USER:-$(id -un)} overrides $WINEDLLOVERRIDES"
if [ -n "${LT_WINE_TEMPLATE:-}" ] && [ "$LT_WINE_TEMPLATE" != "$WINEPREFIX" ] &&
  [ "$(cat "$LT_WINE_TEMPLATE/.lt-template-key" 2>/dev/null)" = "$template_key" ]; then
  template=$LT_WINE_TEMPLATE
else
  template=
fi
# copy_template: the prefix as a copy of the template. Wine's programs, libraries and tables are
# only ever read: they are hard links to the template's. Every other file (the registry, which
# wineserver rewrites, the .ini files, the timestamps) is the prefix's own.
copy_template() {
  local part=$WINEPREFIX.part
  rm -rf "$part"
  cp -a --link "$template" "$part" || return 1
  rm -f "$part/.lt-template-key"
  find "$part" -type f ! -iregex '.*\.\(dll\|exe\|nls\|drv\|sys\|vxd\|ocx\|cpl\|acm\|tlb\|com\|ax\|ds\|mod\|msstyles\|icm\)' \
    -print0 | while IFS= read -r -d '' file; do
    cp -p "$file" "$file.own" && mv -f "$file.own" "$file" || exit 1
  done || return 1
  mv "$part" "$WINEPREFIX"
}
(
  flock 9
  # A template is made afresh by this Wine for this user, never taken over from another: Wine
  # would bring a prefix of another version up to date in place, through the copies' hard links.
  if [ "${1:-}" = --make-template ] &&
    [ "$(cat "$WINEPREFIX/.lt-template-key" 2>/dev/null)" != "$template_key" ]; then
    rm -rf "$WINEPREFIX"
  fi
  if [ -n "$template" ] && [ ! -f "$WINEPREFIX/system.reg" ]; then
    rm -rf "$WINEPREFIX"
    copy_template || { rm -rf "$WINEPREFIX.part"; echo "wine-run: copying $template failed" >&2; }
  fi
  # On a busy machine wineboot now and then gives up on a new prefix: it is made again from
  # nothing, and what Wine said is shown if every try fails.
  boot_log=$(mktemp)
  trap 'rm -f "$boot_log"' EXIT
  for try in 1 2 3; do
    [ -f "$WINEPREFIX/system.reg" ] && break
    if ! { "$loader" wineboot -i && wineserver -w; } >"$boot_log" 2>&1 ||
      [ ! -f "$WINEPREFIX/system.reg" ]; then
      wineserver -k 2>/dev/null || true
      rm -rf "$WINEPREFIX"
      echo "wine-run: making the prefix failed (try $try)" >&2
      sleep "$try"
    fi
  done
  [ -f "$WINEPREFIX/system.reg" ] || { cat "$boot_log" >&2; exit 1; }
) 9>"$WINEPREFIX.lock"
case ${1:-} in
--make-prefix) exit 0 ;;
# Marked only once whole, so that no prefix is copied from a template half made.
--make-template) printf '%s' "$template_key" >"$WINEPREFIX/.lt-template-key" && exit 0 ;;
esac
exec "$loader" "$@"

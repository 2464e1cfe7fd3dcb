#!/usr/bin/env bash
# The installed catalogues as the system's gettext reads them, in German: the locale is made here
# in a scratch folder (LOCPATH), since a bare system has none but C, where LANGUAGE counts for
# nothing.
# usage: system-gettext.sh LOCALE-FOLDER
set -euo pipefail
catalogues=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
localedef -i de_DE -f UTF-8 "$work/de_DE.UTF-8" 2>/dev/null ||
  { echo "FAIL: localedef could not make de_DE.UTF-8 (Debian: apt-get install locales)"; exit 1; }
said=$(env -i PATH="$PATH" LOCPATH="$work" LC_ALL=de_DE.UTF-8 TEXTDOMAINDIR="$catalogues" \
  gettext -d linear-transform "no output file given")
[ "$said" = "keine Ausgabedatei angegeben" ] || { echo "FAIL: gettext said \"$said\""; exit 1; }
echo "1 passed, 0 failed"

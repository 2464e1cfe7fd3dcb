#!/usr/bin/env bash
# The manual pages: each English page has its translation in every language of po/LINGUAS, and
# every page, English or translated, is formatted by groff with no warning, and each PROGRAM's
# pages have an entry (.TP) for every option its --help names.
#   tests/manual-pages.sh GROFF SOURCE_DIR [PROGRAM...]
set -uo pipefail
groff=$1
source_dir=$2
shift 2
programs=("$@")
cd "$source_dir" || exit 1
read -ra languages < po/LINGUAS
fault=0
for page in data/man/*.1; do
  name=$(basename "$page")
  for language in "${languages[@]}"; do
    if [[ ! -f data/man/$language/$name ]]; then
      echo "data/man/$language/$name is missing"
      fault=1
    fi
  done
done
for page in data/man/*.1 data/man/*/*.1; do
  warnings=$(LC_ALL=C.UTF-8 "$groff" -man -K utf8 -Tutf8 -ww -z "$page" 2>&1)
  if [[ -n $warnings ]]; then
    echo "$page: $warnings"
    fault=1
  fi
done
for program in "${programs[@]}"; do
  name=$(basename "$program" .exe)
  options=$(LC_ALL=C.UTF-8 "$program" --lang en --help | grep -oE '(^|[ [])--?[a-z][a-z-]*' |
    grep -oE -- '--?[a-z-]+' | sort -u)
  if [[ -z $options ]]; then
    echo "$name --help names no option"
    fault=1
  fi
  for page in data/man/$name.1 data/man/*/$name.1; do
    # the lines after .TP, with roff's \- as a plain hyphen
    entries=$(awk 'tagged { print; tagged = 0 } /^\.TP/ { tagged = 1 }' "$page" | sed 's/\\-/-/g')
    for option in $options; do
      if ! grep -qE -- "(^|[ \"])$option( |\"|\$)" <<<"$entries"; then
        echo "$page has no entry for $option"
        fault=1
      fi
    done
  done
done
exit $fault

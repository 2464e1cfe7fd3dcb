#!/usr/bin/env bash
# The manual pages: each English page has its translation in every language of po/LINGUAS, and
# every page, English or translated, is formatted by groff with no warning.
#   tests/manual-pages.sh GROFF SOURCE_DIR
set -uo pipefail
groff=$1
cd "$2" || exit 1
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
exit $fault

#!/usr/bin/env bash
# The page's words said before its module is there (web/app.js keeps its own copy, as it cannot
# ask the module for them) are the catalogues' words: each translation of each such text in
# po/LANG.po stands in the page's table, as "text": "translation".
#   tests/page-words.sh SOURCE_DIR
set -euo pipefail
source=$1
script=$source/web/app.js
texts=(
  "This browser cannot run WebAssembly, which this program needs. Please open it in a current browser."
  "The program could not be loaded: %s"
)
read -ra languages < "$source/po/LINGUAS"
fault=0
for language in "${languages[@]}"; do
  for text in "${texts[@]}"; do
    translation=$(msggrep --msgid -F -e "$text" --no-wrap "$source/po/$language.po" |
      sed -n 's/^msgstr "\(.*\)"$/\1/p' | tail -n 1)
    if [[ -z $translation ]]; then
      echo "po/$language.po has no translation of: $text" >&2
      fault=1
    elif ! grep -qF "\"$text\": \"$translation\"" "$script"; then
      echo "web/app.js does not say, in $language: \"$text\": \"$translation\"" >&2
      fault=1
    fi
  done
done
exit $fault

#!/usr/bin/env bash
# The catalogues' template and catalogues: extracts every marked text (_("..."), N_("..."),
# TranslatePlural("one", "many", n)) of the program's sources, and the desktop entry's and the
# AppStream file's names and summaries, into po/linear-transform.pot, and merges it into each
# po/LANG.po, whose new texts the translators then fill in.
#   scripts/update-po.sh           write the template and merge it into the catalogues
#   scripts/update-po.sh --check   change nothing; fail where the template is out of date or a
#                                  catalogue lacks a translation (untranslated, fuzzy or missing)
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C.UTF-8

check=false
if [[ ${1:-} == --check ]]; then check=true; fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The sources that speak to the learner: the program's floors, its entries and the export tool.
mapfile -t sources < <(find i18n numeric graphics forms plot app tools -name '*.cpp' -o -name '*.h' \
  | grep -v '/catalogue-table/\|/glyph-table/' | sort)
version=$(sed -n 's/^project(linear-transform VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
xgettext --from-code=UTF-8 --language=C++ --keyword=_ --keyword=N_ --keyword=TranslatePlural:1,2 \
  --add-comments=TRANSLATORS: --package-name=linear-transform --package-version="$version" \
  --msgid-bugs-address=developers@lineartransform.org --copyright-holder="Linear Transform developers" \
  --sort-by-file --no-wrap --add-location=file -o "$work/sources.pot" "${sources[@]}"
xgettext --from-code=UTF-8 --language=Desktop --no-wrap --add-location=file -o "$work/desktop.pot" \
  data/org.lineartransform.LinearTransform.desktop
cp data/org.lineartransform.LinearTransform.metainfo.xml.in "$work/org.lineartransform.LinearTransform.metainfo.xml"
(cd "$work" && xgettext --from-code=UTF-8 --its=/usr/share/gettext/its/metainfo.its --no-wrap --add-location=file \
  -o metainfo.pot org.lineartransform.LinearTransform.metainfo.xml)
sed -i 's|^#: org.lineartransform|#: data/org.lineartransform|; s|metainfo.xml:|metainfo.xml.in:|' "$work/metainfo.pot"
msgcat --use-first --no-wrap --add-location=file -o "$work/all.pot" "$work/sources.pot" "$work/desktop.pot" "$work/metainfo.pot"
# The program's name is the design's own, the same in every language.
msggrep --invert-match --msgid -E -e '^Linear Transform$' --no-wrap --add-location=file -o "$work/all.pot" "$work/all.pot"
# The creation date alone would change the template on every run.
sed -i 's/^"POT-Creation-Date: .*"$/"POT-Creation-Date: 2026-12-19 00:00+0000\\n"/' "$work/all.pot"

read -ra languages < po/LINGUAS
if ! $check; then
  cp "$work/all.pot" po/linear-transform.pot
  for language in "${languages[@]}"; do
    if [[ ! -f po/$language.po ]]; then
      msginit --no-translator --no-wrap --add-location=file --locale="$language.UTF-8" -i po/linear-transform.pot -o "po/$language.po"
    fi
    msgmerge --quiet --update --backup=none --no-fuzzy-matching --no-wrap --add-location=file "po/$language.po" po/linear-transform.pot
    # A text no longer marked leaves the catalogue with it.
    msgattrib --no-obsolete --no-wrap --add-location=file -o "po/$language.po" "po/$language.po"
  done
  exit 0
fi

fault=0
# Compared by their texts, not line by line, so that another gettext's layout is no fault.
if ! msgcmp --use-untranslated po/linear-transform.pot "$work/all.pot" 2>"$work/cmp" ||
   ! msgcmp --use-untranslated "$work/all.pot" po/linear-transform.pot 2>>"$work/cmp"; then
  echo "po/linear-transform.pot is out of date (scripts/update-po.sh writes it):" >&2
  cat "$work/cmp" >&2
  fault=1
fi
for language in "${languages[@]}"; do
  if ! msgfmt --check --statistics -o /dev/null "po/$language.po" 2>"$work/stats"; then
    echo "po/$language.po is not a valid catalogue:" >&2
    cat "$work/stats" >&2
    fault=1
  elif grep -q "fuzzy\|untranslated" "$work/stats"; then
    echo "po/$language.po: $(cat "$work/stats")" >&2
    fault=1
  fi
  # msgcmp counts an untranslated or fuzzy entry of the catalogue as missing.
  if ! msgcmp "po/$language.po" "$work/all.pot" 2>"$work/cmp"; then
    echo "po/$language.po lacks translations:" >&2
    cat "$work/cmp" >&2
    fault=1
  fi
done
exit $fault

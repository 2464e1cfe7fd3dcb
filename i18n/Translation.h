#pragma once
// The program's words in the learner's language. A text is marked where it is written, as
// gettext marks it, so that xgettext finds it (scripts/update-po.sh):
//   _("text")                  the text in the current language
//   N_("text")                 only marked: looked up later, where it is shown, with _(...)
//   TranslatePlural("one", "many", n)  the form for the count n
// The catalogues (po/*.po) are compiled into the program, so every platform says the same words
// and nothing is read at start-up. A text with no entry, and every text in English, is itself.
// The design's own texts ("Draw", "Exit", the window captions, the credit and the fault
// messages) are never marked: they stay as the design gives them in every language.

const char* Translate(const char* text);
const char* TranslatePlural(const char* one, const char* many, unsigned long count);

#define _(text) Translate(text)
#define N_(text) text

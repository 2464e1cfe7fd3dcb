// The program's words in each language: lookups in the compiled-in catalogues, and which
// language the environment, Windows and the browser choose.
#include "i18n/Translation.h"
#include "app/text/SceneOptions.h"
#include "i18n/Filled.h"
#include "i18n/Language.h"
#include "i18n/SystemError.h"

#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test leaves the program speaking English, as the others expect.
class Translation : public ::testing::Test {
protected:
    // Runs even when an ASSERT_ has ended a test's body early. The language set by SetLanguage
    // outlives the call, so without this a test that stopped in German would hand German to the
    // next one.
    void TearDown() override { SetLanguage(kEnglish); }
};

TEST_F(Translation, EachLanguageLooksUpItsOwnWords) {
    struct Case {
        const char* language;
        const char* english;
        const char* expected;
    };
    const Case cases[] = {
        {"en", "no output file given", "no output file given"},
        {"de", "no output file given", "keine Ausgabedatei angegeben"},
        {"fr", "no output file given", "aucun fichier de sortie donné"},
        {"es", "no output file given", "no se dio ningún archivo de salida"},
        {"pt_BR", "no output file given", "nenhum arquivo de saída dado"},
        {"it", "no output file given", "nessun file di uscita dato"},
        // A text no catalogue holds is itself, in every language.
        {"de", "a text no catalogue holds", "a text no catalogue holds"},
        // The design's own texts are never translated.
        {"fr", "Draw", "Draw"},
        {"it", "Linear Transform", "Linear Transform"},
    };
    for (const Case& c : cases) {
        // An ASSERT_, because after a failed switch the lookups below would be compared against
        // the language of an earlier row.
        ASSERT_TRUE(SetLanguage(c.language)) << c.language;
        // Compared as characters; comparing the pointers would say nothing about the words.
        EXPECT_STREQ(_(c.english), c.expected) << c.language;
        EXPECT_EQ(CurrentLanguage(), c.language);
    }
}

// A refusal is put together from several marked texts: each language's whole sentence.
TEST_F(Translation, RefusalsSpeakTheLanguage) {
    struct Case {
        const char* language;
        std::vector<std::string> args;
        const char* expected;
    };
    // The options' own keywords stay as they are typed in every language; only the sentence around
    // them changes. In the Spanish row "rotate 90" reads well as step 1, so the refusal counts to
    // step 2 and quotes just "spin 3", not the whole list.
    const Case cases[] = {
        {"en", {"--matrix=1 2"}, "--matrix \"1 2\": needs 9 numbers, got 2"},
        {"de", {"--matrix=1 2"}, "--matrix \"1 2\": braucht 9 Zahlen, erhielt 2"},
        {"fr", {"--matrix=1 2"}, "--matrix \"1 2\" : demande 9 nombres, en a reçu 2"},
        {"es",
         {"--steps=rotate 90; spin 3"},
         "--steps: paso 2, \"spin 3\": paso desconocido (translate, rotate, scale, shear, reflect "
         "o matrix)"},
        {"pt_BR",
         {"--triangle=0 0; 1 x; 0 1"},
         "--triangle \"0 0; 1 x; 0 1\": \"x\" não é um número"},
        {"it",
         {"--show=grid,sparkles"},
         "--show \"grid,sparkles\": \"sparkles\" non è una sovrapposizione; le sovrapposizioni "
         "sono "
         "labels, grid, basis, area, eigen, steps o all"},
        {"de", {"--window=1 0 0 1"}, "--window \"1 0 0 1\": xmin muss kleiner als xmax sein"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(SetLanguage(c.language));
        // A fresh scene for each row, so no row depends on what an earlier one read.
        TScene scene = DesignScene();
        EXPECT_EQ(ReadSceneArguments(c.args, scene).Why(), c.expected) << c.language;
    }
}

// A file's refusal: the program's own sentence for the common causes in another language, the C
// library's text in English and for a cause it has no sentence for.
TEST_F(Translation, SystemErrorsSpeakTheLanguageWhereTheyCan) {
    // English is still in force here, so the C library's text is expected as it stands.
    EXPECT_EQ(SystemErrorText(ENOSPC), std::strerror(ENOSPC));
    // The overload for std::error_code. Codes made from std::errc carry errno's values, so
    // permission_denied must give the text of EACCES.
    EXPECT_EQ(SystemErrorText(std::make_error_code(std::errc::permission_denied)),
              std::strerror(EACCES));
    ASSERT_TRUE(SetLanguage("de"));
    EXPECT_EQ(SystemErrorText(ENOSPC), "auf dem Datentr\u00e4ger ist kein Platz mehr");
    EXPECT_EQ(SystemErrorText(std::make_error_code(std::errc::no_such_file_or_directory)),
              "diese Datei oder dieser Ordner existiert nicht");
    // EIO has no German sentence, so even in German the C library's text is the answer.
    EXPECT_EQ(SystemErrorText(EIO), std::strerror(EIO));
}

TEST_F(Translation, UnknownCodesChangeNothing) {
    // Starts from German, not English: a refused code that fell back to English would then show in
    // CurrentLanguage below.
    ASSERT_TRUE(SetLanguage("de"));
    // A code must match a catalogue's exactly: "DE" fails on its case, "pt" for want of its
    // region, "de_DE" for a region too many. Cutting a locale's name down to a code is the work of
    // LanguageOfVariables.
    for (const char* code : {"", "xx", "DE", "pt", "de_DE", "en_GB"})
        EXPECT_FALSE(SetLanguage(code)) << code;
    EXPECT_EQ(CurrentLanguage(), "de");
    EXPECT_EQ(LanguagesText(), "en, de, fr, es, pt_BR, it");
}

TEST_F(Translation, PluralsFollowEachLanguagesRule) {
    // Untranslated, English's rule: one, and everything else.
    EXPECT_STREQ(TranslatePlural("%s apple", "%s apples", 1), "%s apple");
    EXPECT_STREQ(TranslatePlural("%s apple", "%s apples", 0), "%s apples");
    EXPECT_STREQ(TranslatePlural("%s apple", "%s apples", 2), "%s apples");
    // French takes the singular for 0 and 1, the others for 1 alone.
    struct Case {
        const char* language;
        // The count only selects the form. The pattern comes back with its %s still in place, to
        // be filled separately.
        unsigned long count;
        const char* expected;
    };
    // The pt_BR row takes the singular for 0 as the French one does: "passo", where German and
    // Italian give the plurals "Schritte" and "passi" for the same count.
    const Case cases[] = {
        {"en", 0, "more than %s steps"},  {"en", 1, "more than %s step"},
        {"fr", 0, "plus de %s étape"},    {"fr", 1, "plus de %s étape"},
        {"fr", 2, "plus de %s étapes"},   {"de", 0, "mehr als %s Schritte"},
        {"de", 1, "mehr als %s Schritt"}, {"pt_BR", 0, "mais de %s passo"},
        {"it", 0, "più di %s passi"},     {"es", 100, "más de %s pasos"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(SetLanguage(c.language));
        EXPECT_STREQ(TranslatePlural("more than %s step", "more than %s steps", c.count),
                     c.expected)
            << c.language << " " << c.count;
    }
}

TEST_F(Translation, FilledPutsTheValuesInTurn) {
    EXPECT_EQ(Filled("%s and %s", {"a", "b"}), "a and b");
    // With too few values the %s left over stays in the text.
    EXPECT_EQ(Filled("%s, %s", {"only"}), "only, %s");
    // A value with no %s to take it is dropped.
    EXPECT_EQ(Filled("none", {"x"}), "none");
    EXPECT_EQ(Filled("%s", {"%s"}), "%s"); // a value is not read again
}

TEST(LanguageChoice, TheDesktopsVariablesAsGettextReadsThem) {
    struct Case {
        // The variables' values are passed in, nullptr for one that is not set, so the machine's
        // own environment has no say in the result.
        const char *language, *lcAll, *lcMessages, *lang;
        std::string_view expected;
    };
    // The first column is a list tried in order: in "nl:fr:de" Dutch has no catalogue, so French
    // is taken before German or the last column is looked at. With "nl" alone the list runs out
    // and es_ES.UTF-8 decides. Among the other three, lcAll goes before lcMessages and lcMessages
    // before lang.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, "en"},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", "de"},
        {nullptr, nullptr, nullptr, "fr_CA", "fr"},
        {nullptr, nullptr, nullptr, "pt_BR.UTF-8", "pt_BR"},
        {nullptr, nullptr, nullptr, "pt_PT.UTF-8", "en"}, // only Brazil's Portuguese is there
        {nullptr, nullptr, nullptr, "it_IT@euro", "it"},
        {nullptr, nullptr, nullptr, "C.UTF-8", "en"},
        {nullptr, nullptr, nullptr, "nl_NL.UTF-8", "en"}, // no error, English
        {nullptr, nullptr, "es_ES.UTF-8", "de_DE.UTF-8", "es"},
        {nullptr, "it_IT.UTF-8", "es_ES.UTF-8", "de_DE.UTF-8", "it"},
        {nullptr, "", "", "de_DE.UTF-8", "de"}, // an empty variable is no choice
        {"nl:fr:de", nullptr, nullptr, "de_DE.UTF-8", "fr"},
        {"nl", nullptr, nullptr, "es_ES.UTF-8", "es"},
        {"en:de", nullptr, nullptr, "de_DE.UTF-8", "en"},
        {"", nullptr, nullptr, "pt_BR", "pt_BR"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageOfVariables(c.language, c.lcAll, c.lcMessages, c.lang), c.expected)
            << (c.language ? c.language : "-") << " " << (c.lang ? c.lang : "-");
}

// A Windows id holds the language in its low ten bits and the region above them: 0x0407 and 0x0c07
// share 0x07, so both are German. Portuguese needs the region too, as 0x0416 and 0x0816 share 0x16
// but only the first has a catalogue.
TEST(LanguageChoice, WindowsLanguageIds) {
    EXPECT_EQ(LanguageOfWindowsId(0x0407), "de"); // German (Germany)
    EXPECT_EQ(LanguageOfWindowsId(0x0c07), "de"); // German (Austria)
    EXPECT_EQ(LanguageOfWindowsId(0x040c), "fr");
    EXPECT_EQ(LanguageOfWindowsId(0x0c0a), "es");
    EXPECT_EQ(LanguageOfWindowsId(0x0416), "pt_BR");
    EXPECT_EQ(LanguageOfWindowsId(0x0816), "en"); // Portugal's Portuguese
    EXPECT_EQ(LanguageOfWindowsId(0x0410), "it");
    EXPECT_EQ(LanguageOfWindowsId(0x0409), "en");
    EXPECT_EQ(LanguageOfWindowsId(0x0411), "en"); // Japanese: no catalogue
}

TEST(LanguageChoice, TheBrowsersLanguages) {
    EXPECT_EQ(LanguageOfBrowser(""), "en");
    EXPECT_EQ(LanguageOfBrowser("de-AT,en"), "de");
    // The first entry with a catalogue wins, so German is not reached.
    EXPECT_EQ(LanguageOfBrowser("en-US,de"), "en");
    EXPECT_EQ(LanguageOfBrowser("nl, fr-CA"), "fr");
    EXPECT_EQ(LanguageOfBrowser("pt-BR"), "pt_BR");
    EXPECT_EQ(LanguageOfBrowser("pt-br"), "pt_BR");
    // Portugal's Portuguese is passed over, not replaced by Brazil's, and the search goes on to
    // Italian.
    EXPECT_EQ(LanguageOfBrowser("pt-PT,it"), "it");
    // Tags may have more than two parts, or digits for a region: the Chinese one is passed over
    // whole, and "es-419" still counts as Spanish.
    EXPECT_EQ(LanguageOfBrowser("zh-Hant-TW,es-419"), "es");
}

} // namespace

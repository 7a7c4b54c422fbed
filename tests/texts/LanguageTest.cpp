#include "texts/Language.h"
#include "texts/PseudoTranslator.h"

#include "support/PseudoLanguage.h"

#include <gtest/gtest.h>

namespace pelmora::texts {
namespace {

struct DesktopCase {
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* shown;
};

TEST(LanguageTest, FollowsGettextVariables) {
    const DesktopCase cases[] = {
        {"", "", "", "", "en"},
        {"", "", "", "de_DE.UTF-8", "de"},
        {"", "", "ru_RU.UTF-8", "de_DE.UTF-8", "ru"},
        {"", "fr_CA.UTF-8", "ru_RU.UTF-8", "de_DE.UTF-8", "fr"},
        {"es", "fr_FR.UTF-8", "", "", "es"},
        // The first entry of LANGUAGE that Pelmora speaks.
        {"pt_BR:ru:de", "", "", "en_US.UTF-8", "ru"},
        {"pt_BR", "", "", "de_AT.UTF-8@euro", "de"},
        // A locale Pelmora does not speak gives English, not a later variable.
        {"", "", "it_IT.UTF-8", "de_DE.UTF-8", "en"},
        {"", "C", "", "de_DE.UTF-8", "en"},
        {"de", "C.UTF-8", "", "", "de"},
        {"en_GB:de", "", "", "", "en"},
    };
    for (const DesktopCase& c : cases) {
        EXPECT_EQ(DesktopLanguage(c.language, c.lcAll, c.lcMessages, c.lang), c.shown)
            << c.language << " / " << c.lcAll << " / " << c.lcMessages << " / " << c.lang;
    }
}

TEST(LanguageTest, StoredChoiceWinsWhenSpoken) {
    EXPECT_EQ(SpokenLanguage("ru"), "ru");
    EXPECT_EQ(SpokenLanguage("de-CH"), "de");
    EXPECT_EQ(SpokenLanguage("it"), "");
    EXPECT_EQ(ShownLanguage("fr"), "fr");
    EXPECT_EQ(ShownLanguage("en"), "en");
}

TEST(LanguageTest, PseudoTextMarksLengthensAndKeepsPlaceholders) {
    EXPECT_EQ(PseudoTranslator::PseudoText("Age: %1"), "[Age: %1~]");
    EXPECT_EQ(PseudoTranslator::PseudoText("  Physical \t"), "  [Physical~~~] \t");
    EXPECT_EQ(PseudoTranslator::PseudoText("&File"), "[&File~~]");
    EXPECT_EQ(PseudoTranslator::PseudoText("One\nTwo lines"), "[One~]\n[Two lines~~~]");
    // Nothing to translate in a text without letters.
    EXPECT_EQ(PseudoTranslator::PseudoText(", "), ", ");
    EXPECT_EQ(PseudoTranslator::PseudoText("%1%"), "%1%");
}

TEST(LanguageTest, UnmarkedLettersFindTextsThatEscapedTranslation) {
    using testsupport::UnmarkedLetters;
    EXPECT_EQ(UnmarkedLetters("[Age: [5 years~~] (or 12,000 [days~])~]"), "");
    EXPECT_EQ(UnmarkedLetters("[Person~] Anna [was not born yet.~~]", {"Anna"}), "");
    EXPECT_EQ(UnmarkedLetters("[Age:~] 5 years"), "years");
    EXPECT_EQ(UnmarkedLetters("Physical"), "Physical");
}

} // namespace
} // namespace pelmora::texts

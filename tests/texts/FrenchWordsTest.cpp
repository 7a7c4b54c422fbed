// The French file's dates and plurals: its patterns reorder and leave out
// placeholders, and French takes the singular for 0 and 1.
#include "texts/AdditionalInfoText.h"
#include "texts/ShownWords.h"

#include "support/PseudoLanguage.h"

#include <gtest/gtest.h>

namespace pelmora::texts {
namespace {

using namespace std::chrono;

TEST(FrenchWordsTest, DatesPutTheDayFirstWithoutALeadingZero) {
    const testsupport::ScopedLanguage french(QStringLiteral("fr"));
    const sys_days day{year{1999} / 9 / 7};
    const year_month_day ymd{day};
    EXPECT_EQ(LongDateText(day), QStringLiteral("mardi 7 septembre 1999"));
    EXPECT_EQ(LongDateText(sys_days{year{5} / 1 / 31}), QStringLiteral("lundi 31 janvier 0005"));
    EXPECT_EQ(SearchDayText(ymd), QStringLiteral("7 septembre 1999"));
    EXPECT_EQ(MonthYearText(year_month_day{year{2000} / 8 / 15}), QStringLiteral("août 2000"));
    // The navigation bar reads back what it shows, in any case.
    EXPECT_EQ(ParseMonthYearText(QStringLiteral("Décembre 2024")),
              year_month_day{year{2024} / 12 / 1});
    EXPECT_EQ(ComponentCaption(model::ComponentKind::Emotional), QStringLiteral("Émotionnel"));
}

// French writes the first of a month "1er" in every date that drops the
// leading zero, and only there.
TEST(FrenchWordsTest, TheFirstOfAMonthIsWrittenPremier) {
    const testsupport::ScopedLanguage french(QStringLiteral("fr"));
    const sys_days first{year{1999} / 9 / 1};
    EXPECT_EQ(LongDateText(first), QStringLiteral("mercredi 1er septembre 1999"));
    EXPECT_EQ(SearchDayText(year_month_day{year{2000} / 1 / 1}), QStringLiteral("1er janvier 2000"));
    // A day in the lists of good and bad days: the weekday, then the day.
    EXPECT_EQ(DayListEntry(first, 6), QStringLiteral("  lundi 6"));
    EXPECT_EQ(LongDateText(sys_days{year{1999} / 9 / 11}), QStringLiteral("samedi 11 septembre 1999"));
}

TEST(FrenchWordsTest, LivedTimeAndPercentsKeepTheirFrenchForms) {
    const testsupport::ScopedLanguage french(QStringLiteral("fr"));
    const QString nbsp(QChar(0x00a0));
    const QString narrow(QChar(0x202f));
    EXPECT_EQ(LivedCountText(LivedUnit::Days, QStringLiteral("1")), QStringLiteral("1 jour"));
    EXPECT_EQ(LivedCountText(LivedUnit::Hours, QStringLiteral("0")), QStringLiteral("0 heure"));
    EXPECT_EQ(LivedCountText(LivedUnit::Seconds, QStringLiteral("2")), QStringLiteral("2 secondes"));
    // The count comes grouped in the locale's way; its number still picks the form.
    EXPECT_EQ(LivedCountText(LivedUnit::Minutes, QStringLiteral("32") + narrow + QStringLiteral("518")),
              QStringLiteral("32") + narrow + QStringLiteral("518 minutes"));
    EXPECT_EQ(PercentText(87), QStringLiteral("87") + nbsp + QStringLiteral("%"));
}

TEST(FrenchWordsTest, AgeTakesTheSingularForZeroAndOne) {
    const testsupport::ScopedLanguage french(QStringLiteral("fr"));
    const struct {
        model::AgeParts age;
        const char* text;
    } cases[] = {
        {{0, 0, 0}, "0 an 0 mois 0 jour"},
        {{1, 1, 1}, "1 an 1 mois 1 jour"},
        {{2, 11, 30}, "2 ans 11 mois 30 jours"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AgeText(c.age), QString::fromUtf8(c.text));
    }
}

} // namespace
} // namespace pelmora::texts

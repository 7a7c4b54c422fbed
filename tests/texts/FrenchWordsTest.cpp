// The French file's dates and plurals: its patterns reorder and leave out
// placeholders, and French takes the singular for 0 and 1.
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

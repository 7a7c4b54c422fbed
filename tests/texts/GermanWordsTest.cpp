// The German file's dates and plurals: the day comes first without a leading
// zero and with a full stop, the month title stays "<month> <year>" so that the
// period dialog can read it back (März with its umlaut too), and counts take
// the singular for one only, a grouped count by its last digits.
#include "texts/ShownWords.h"

#include "support/PseudoLanguage.h"

#include <gtest/gtest.h>

namespace pelmora::texts {
namespace {

using namespace std::chrono;

TEST(GermanWordsTest, DatesPutTheDayFirstWithAFullStop) {
    const testsupport::ScopedLanguage german(QStringLiteral("de"));
    EXPECT_EQ(LongDateText(sys_days{year{1999} / 9 / 7}),
              QStringLiteral("Dienstag, 7. September 1999"));
    EXPECT_EQ(LongDateText(sys_days{year{2027} / 3 / 1}), QStringLiteral("Montag, 1. März 2027"));
    EXPECT_EQ(SearchDayText(year_month_day{year{2000} / 1 / 5}), QStringLiteral("5. Januar 2000"));
    EXPECT_EQ(PercentText(87), QStringLiteral("87\u00a0%"));
    EXPECT_EQ(ComponentCaption(model::ComponentKind::Intuitional), QStringLiteral("Intuitiv"));
}

// A title the parser cannot read leaves "Gewählten Zeitraum einstellen" doing
// nothing.
TEST(GermanWordsTest, EveryMonthTitleReadsBack) {
    const testsupport::ScopedLanguage german(QStringLiteral("de"));
    EXPECT_EQ(MonthYearText(year_month_day{year{2000} / 3 / 15}), QStringLiteral("März 2000"));
    for (unsigned m = 1; m <= 12; ++m) {
        const year_month_day first{year{2027} / month{m} / 1};
        EXPECT_EQ(ParseMonthYearText(MonthYearText(first)), first) << m;
    }
}

TEST(GermanWordsTest, CountsTakeTheSingularForOneOnly) {
    const testsupport::ScopedLanguage german(QStringLiteral("de"));
    const struct {
        model::AgeParts age;
        const char* text;
    } ages[] = {
        {{0, 0, 0}, "0 Jahre, 0 Monate, 0 Tage"},
        {{1, 1, 1}, "1 Jahr, 1 Monat, 1 Tag"},
        {{2, 11, 30}, "2 Jahre, 11 Monate, 30 Tage"},
    };
    for (const auto& c : ages) {
        EXPECT_EQ(AgeText(c.age), QString::fromUtf8(c.text));
    }
    const struct {
        LivedUnit unit;
        const char* count;
        const char* text;
    } lived[] = {
        {LivedUnit::Days, "1", "1 Tag"},
        {LivedUnit::Hours, "1", "1 Stunde"},
        {LivedUnit::Minutes, "2", "2 Minuten"},
        {LivedUnit::Seconds, "1", "1 Sekunde"},
        // 1,001 ends in 01, but it is not one: the plural.
        {LivedUnit::Days, "1,001", "1,001 Tage"},
    };
    for (const auto& c : lived) {
        EXPECT_EQ(LivedCountText(c.unit, QString::fromLatin1(c.count)), QString::fromUtf8(c.text))
            << c.count;
    }
}

} // namespace
} // namespace pelmora::texts

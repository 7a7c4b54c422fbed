// The Spanish file's dates and plurals: the day comes first without a leading
// zero, months and weekdays in a date are lower case, and the month title
// stays "<month> <year>" so that the period dialog can read it back.
#include "texts/ShownWords.h"

#include "support/PseudoLanguage.h"

#include <gtest/gtest.h>

namespace pelmora::texts {
namespace {

using namespace std::chrono;

TEST(SpanishWordsTest, DatesPutTheDayFirstWithoutALeadingZero) {
    const testsupport::ScopedLanguage spanish(QStringLiteral("es"));
    const sys_days day{year{1999} / 9 / 7};
    EXPECT_EQ(LongDateText(day), QStringLiteral("martes, 7 de septiembre de 1999"));
    EXPECT_EQ(LongDateText(sys_days{year{5} / 1 / 1}), QStringLiteral("sábado, 1 de enero de 0005"));
    EXPECT_EQ(SearchDayText(year_month_day{day}), QStringLiteral("7 de septiembre de 1999"));
    EXPECT_EQ(ComponentCaption(model::ComponentKind::Intuitional), QStringLiteral("Intuitivo"));
}

// The navigation bar and the period dialog read the month title back: a
// title the parser cannot read leaves "Set selected period" doing nothing.
TEST(SpanishWordsTest, EveryMonthTitleReadsBack) {
    const testsupport::ScopedLanguage spanish(QStringLiteral("es"));
    EXPECT_EQ(MonthYearText(year_month_day{year{2000} / 8 / 15}), QStringLiteral("Agosto 2000"));
    for (unsigned m = 1; m <= 12; ++m) {
        const year_month_day first{year{2027} / month{m} / 1};
        EXPECT_EQ(ParseMonthYearText(MonthYearText(first)), first) << m;
    }
    EXPECT_EQ(ParseMonthYearText(QStringLiteral("septiembre 1999")),
              year_month_day{year{1999} / 9 / 1});
}

TEST(SpanishWordsTest, AgeTakesTheSingularForOneOnly) {
    const testsupport::ScopedLanguage spanish(QStringLiteral("es"));
    const struct {
        model::AgeParts age;
        const char* text;
    } cases[] = {
        {{0, 0, 0}, "0 años 0 meses 0 días"},
        {{1, 1, 1}, "1 año 1 mes 1 día"},
        {{2, 11, 30}, "2 años 11 meses 30 días"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AgeText(c.age), QString::fromUtf8(c.text));
    }
}

} // namespace
} // namespace pelmora::texts

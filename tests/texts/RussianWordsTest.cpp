// The Russian file's dates and plurals: the day comes first without a leading
// zero and the month in the genitive, a month alone is in the nominative, and
// every count takes one of three forms (1, 2-4, 5-20, by its last two digits).
#include "texts/AdditionalInfoText.h"
#include "texts/ShownWords.h"

#include "support/PseudoLanguage.h"

#include <gtest/gtest.h>

namespace pelmora::texts {
namespace {

using namespace std::chrono;

TEST(RussianWordsTest, DatesPutTheDayFirstWithTheMonthInTheGenitive) {
    const testsupport::ScopedLanguage russian(QStringLiteral("ru"));
    EXPECT_EQ(LongDateText(sys_days{year{1999} / 9 / 7}),
              QString::fromUtf8("вторник, 7 сентября 1999 г."));
    EXPECT_EQ(LongDateText(sys_days{year{2000} / 1 / 1}),
              QString::fromUtf8("суббота, 1 января 2000 г."));
    EXPECT_EQ(SearchDayText(year_month_day{year{2000} / 1 / 5}),
              QString::fromUtf8("5 января 2000 г."));
    EXPECT_EQ(MonthYearText(year_month_day{year{2000} / 8 / 15}), QString::fromUtf8("Август 2000"));
    // The navigation bar reads back what it shows, in any case.
    EXPECT_EQ(ParseMonthYearText(QString::fromUtf8("сентябрь 1999")),
              year_month_day{year{1999} / 9 / 1});
    EXPECT_EQ(PercentText(57), QString::fromUtf8("57\u00a0%"));
}

TEST(RussianWordsTest, CountsTakeTheFormTheirLastDigitsAsk) {
    const testsupport::ScopedLanguage russian(QStringLiteral("ru"));
    const struct {
        model::AgeParts age;
        const char* text;
    } ages[] = {
        {{0, 0, 0}, "0 лет 0 месяцев 0 дней"},
        {{1, 1, 1}, "1 год 1 месяц 1 день"},
        {{2, 3, 4}, "2 года 3 месяца 4 дня"},
        {{5, 11, 14}, "5 лет 11 месяцев 14 дней"},
        {{21, 0, 22}, "21 год 0 месяцев 22 дня"},
        {{111, 2, 25}, "111 лет 2 месяца 25 дней"},
    };
    for (const auto& c : ages) {
        EXPECT_EQ(AgeText(c.age), QString::fromUtf8(c.text));
    }
    // Grouped counts past a thousand choose by their last two digits too.
    const struct {
        LivedUnit unit;
        const char* count;
        const char* text;
    } lived[] = {
        {LivedUnit::Days, "10,837", "10,837 дней"},
        {LivedUnit::Days, "1,001", "1,001 день"},
        {LivedUnit::Hours, "260,088", "260,088 часов"},
        {LivedUnit::Hours, "3,112", "3,112 часов"},
        {LivedUnit::Minutes, "15,606,722", "15,606,722 минуты"},
        {LivedUnit::Seconds, "930,441,621", "930,441,621 секунда"},
    };
    // How many days two persons' cycles are apart.
    EXPECT_EQ(CompatibilityDaysText(1), QString::fromUtf8("1 день"));
    EXPECT_EQ(CompatibilityDaysText(3), QString::fromUtf8("3 дня"));
    EXPECT_EQ(CompatibilityDaysText(12), QString::fromUtf8("12 дней"));
    for (const auto& c : lived) {
        EXPECT_EQ(LivedCountText(c.unit, QString::fromUtf8(c.count)), QString::fromUtf8(c.text))
            << c.count;
    }
}

} // namespace
} // namespace pelmora::texts

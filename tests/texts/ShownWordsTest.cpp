/*
 * Checks placeholder filling, then holds the shown date and age texts against the strings the
 * model formats for the same input. Most expected values come from the model itself, so wording
 * changed on one side only fails here. No test installs a language, as the comparison needs the
 * untranslated words.
 */
#include "texts/ShownWords.h"

#include "model/Calendar.h"
#include "model/Search.h"

#include <gtest/gtest.h>

namespace pelmora::texts {
namespace {

using namespace std::chrono;

TEST(ShownWordsTest, FillInFillsOncePerPlaceAndInAnyOrder) {
    EXPECT_EQ(FillIn("%2, %1", {"a", "b"}), "b, a");
    // A value holding a placeholder is not filled again.
    EXPECT_EQ(FillIn("Person %1 was %2.", {"%2 Anna", "here"}), "Person %2 Anna was here.");
    EXPECT_EQ(FillIn("%3 left out: %1", {"x", "y", "z"}), "z left out: x");
    // Only one value is given, so %5 has nothing to take and stays as written; %% is not collapsed
    // either.
    EXPECT_EQ(FillIn("50%% and %5", {"x"}), "50%% and %5");
}

// Without a translation the shown words are the model's English ones.
TEST(ShownWordsTest, EnglishIsTheModelsText) {
    for (const sys_days day : {sys_days{year{1999} / 9 / 7}, sys_days{year{5} / 1 / 31},
                               sys_days{year{9999} / 12 / 31}, sys_days{year{2024} / 2 / 29}}) {
        const year_month_day ymd{day};
        EXPECT_EQ(LongDateText(day).toStdString(), model::FormatLongDate(day));
        EXPECT_EQ(MonthYearText(ymd).toStdString(), model::FormatMonthYear(ymd));
        EXPECT_EQ(SearchDayText(ymd).toStdString(), model::FormatSearchDay(ymd));
        // The title carries no day, so 29 February 2024 reads back as 1 February 2024.
        EXPECT_EQ(ParseMonthYearText(MonthYearText(ymd)),
                  year_month_day{ymd.year() / ymd.month() / 1});
    }
    const model::LivedTime lived =
        model::FormatAge(sys_days{year{2001} / 5 / 10}, sys_days{year{2027} / 6 / 11}, ",");
    EXPECT_EQ(
        AgeText(model::AgeBetween(sys_days{year{2001} / 5 / 10}, sys_days{year{2027} / 6 / 11}))
            .toStdString(),
        lived.ageText);
    // Untranslated text has no singular: a count of 1 still takes the plural words.
    EXPECT_EQ(AgeText({1, 1, 1}), "1 years 1 months 1 days");
    EXPECT_EQ(ComponentCaption(model::ComponentKind::Intuitional), "Intuitional");
    EXPECT_EQ(MonthWords().size(), 12);
}

} // namespace
} // namespace pelmora::texts

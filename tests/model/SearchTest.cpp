#include "model/Search.h"
#include "model/Errors.h"
#include "model/PersonMonth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace pelmora::model {
namespace {

using namespace std::chrono;

SearchInputs Inputs(int month, int year, int yearsForward,
                    AverageSettings average = {{true, true, true, true}, false}) {
    SearchInputs in;
    in.startMonth = month;
    in.startYear = year;
    in.yearsForward = yearsForward;
    in.average = average;
    return in;
}

SearchHooks Hooks(sys_days birth, int best = 51, int worst = 49) {
    SearchHooks h;
    h.readBirthDate = [birth] { return birth; };
    h.bestThreshold = [best] { return best; };
    h.worstThreshold = [worst] { return worst; };
    return h;
}

bool Contains(const std::vector<year_month_day>& list, year_month_day date) {
    return std::find(list.begin(), list.end(), date) != list.end();
}

TEST(FormatSearchDayTest, MonthTwoDigitDayYear) {
    EXPECT_EQ(FormatSearchDay(2000y / 1 / 5), "January 05, 2000");
    EXPECT_EQ(FormatSearchDay(2001y / 3 / 7), "March 07, 2001");
    EXPECT_EQ(FormatSearchDay(1999y / 12 / 31), "December 31, 1999");
    EXPECT_EQ(FormatSearchDay(999y / 9 / 10), "September 10, 999");
}

TEST(SearchTest, OneYearFromJanuary2000TestsEveryDayOnce) {
    // A best threshold of 0 makes every tested day a best day.
    SearchHooks hooks = Hooks(sys_days{1970y / 5 / 17}, 0);
    std::vector<std::int64_t> progress;
    hooks.afterMonth = [&](std::int64_t done, std::int64_t total) {
        progress.push_back(done);
        EXPECT_EQ(total, 366);
        return false;
    };
    const SearchResult r = SearchBestWorstDays(Inputs(1, 2000, 1), hooks);
    EXPECT_EQ(r.totalDays, 366);
    EXPECT_EQ(r.daysSearched, 366);
    ASSERT_EQ(r.bestDays.size(), 366u);
    EXPECT_TRUE(r.worstDays.empty());
    EXPECT_EQ(r.bestDays.front(), 2000y / 1 / 1);
    EXPECT_EQ(r.bestDays.back(), 2000y / 12 / 31);
    EXPECT_EQ(progress,
              (std::vector<std::int64_t>{31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366}));
}

TEST(SearchTest, FebruaryLengths) {
    const SearchResult r =
        SearchBestWorstDays(Inputs(2, 2001, 4), Hooks(sys_days{1970y / 5 / 17}, 0));
    EXPECT_EQ(r.bestDays.size(), std::size_t(r.totalDays));
    EXPECT_TRUE(Contains(r.bestDays, 2001y / 2 / 28));
    EXPECT_FALSE(Contains(r.bestDays, 2001y / 2 / 29));
    EXPECT_TRUE(Contains(r.bestDays, 2004y / 2 / 29));
    EXPECT_FALSE(Contains(r.bestDays, 2004y / 2 / 30));
    EXPECT_FALSE(Contains(r.bestDays, 2002y / 4 / 31));
}

TEST(SearchTest, AlwaysEnhancedShape) {
    // Born 1 January 2000: that day every cycle is at the start of its period,
    // -2/3 in the Enhanced shape (0 in the Standard one), so p = 16.7: worst.
    const SearchResult r = SearchBestWorstDays(Inputs(1, 2000, 1), Hooks(sys_days{2000y / 1 / 1}));
    ASSERT_FALSE(r.worstDays.empty());
    EXPECT_EQ(r.worstDays.front(), 2000y / 1 / 1);
    EXPECT_FALSE(Contains(r.bestDays, 2000y / 1 / 1));
    EXPECT_FALSE(r.bestDays.empty());
}

TEST(SearchTest, ThresholdsAreReadForEveryDay) {
    // Best is 0 during January, then 101: only January's days are best days.
    SearchHooks hooks = Hooks(sys_days{1970y / 5 / 17});
    int calls = 0;
    hooks.bestThreshold = [&calls] { return ++calls <= 31 ? 0 : 101; };
    hooks.worstThreshold = [] { return -1; };
    const SearchResult r = SearchBestWorstDays(Inputs(1, 2000, 1), hooks);
    EXPECT_EQ(calls, 366);
    ASSERT_EQ(r.bestDays.size(), 31u);
    EXPECT_EQ(r.bestDays.back(), 2000y / 1 / 31);
    EXPECT_TRUE(r.worstDays.empty());
}

TEST(SearchTest, ZeroAverageListsNothing) {
    const AverageSettings noMembers{{false, false, false, false}, false};
    const AverageSettings zeroWeights{{true, true, true, true}, true};
    for (const AverageSettings& average : {noMembers, zeroWeights}) {
        SearchInputs in = Inputs(1, 2000, 1, average);
        in.scores = {0, 0, 0, 0};
        const SearchResult r = SearchBestWorstDays(in, Hooks(sys_days{1980y / 2 / 3}));
        EXPECT_TRUE(r.bestDays.empty());
        EXPECT_TRUE(r.worstDays.empty());
        EXPECT_EQ(r.daysSearched, 366);
    }
}

TEST(SearchTest, AverageExactlyOnTheBestThresholdIsABestDay) {
    // With no cycle in the Average the line is 0 every day: exactly on a best
    // threshold of 50, which is also the worst one. The best list takes it.
    const SearchResult r =
        SearchBestWorstDays(Inputs(1, 2000, 1, {{false, false, false, false}, false}),
                            Hooks(sys_days{1980y / 2 / 3}, 50, 50));
    EXPECT_EQ(r.bestDays.size(), 366u);
    EXPECT_TRUE(r.worstDays.empty());
}

TEST(SearchTest, AverageExactlyOnTheWorstThresholdIsAWorstDay) {
    // With no cycle in the Average the line is 0 every day, p = 50: a worst
    // threshold of 50 lists every day, one of 49, just below the day, none.
    struct Case {
        int worst;
        std::size_t listed;
    };
    for (const Case c : {Case{50, 366}, Case{49, 0}}) {
        const SearchResult r =
            SearchBestWorstDays(Inputs(1, 2000, 1, {{false, false, false, false}, false}),
                                Hooks(sys_days{1980y / 2 / 3}, 51, c.worst));
        EXPECT_EQ(r.worstDays.size(), c.listed) << c.worst;
        EXPECT_TRUE(r.bestDays.empty()) << c.worst;
    }
}

TEST(SearchTest, BestAndWorstSplitByThresholds) {
    // Every day is in at most one list; a narrow band leaves some days out.
    const SearchResult wide =
        SearchBestWorstDays(Inputs(1, 2000, 1), Hooks(sys_days{1975y / 8 / 2}));
    EXPECT_FALSE(wide.bestDays.empty());
    EXPECT_FALSE(wide.worstDays.empty());
    for (const auto& day : wide.bestDays) {
        EXPECT_FALSE(Contains(wide.worstDays, day)) << FormatSearchDay(day);
    }
    const SearchResult narrow =
        SearchBestWorstDays(Inputs(1, 2000, 1), Hooks(sys_days{1975y / 8 / 2}, 90, 10));
    EXPECT_LT(narrow.bestDays.size(), wide.bestDays.size());
    EXPECT_LT(narrow.worstDays.size(), wide.worstDays.size());
    for (const auto& day : narrow.bestDays) {
        EXPECT_TRUE(Contains(wide.bestDays, day)) << FormatSearchDay(day);
    }
}

TEST(SearchTest, MonthsBeforeBirthUseNegativeOffsets) {
    // Physical only: born 6 January 2000 (offset -5 in January) runs like born
    // 18 days before 1 January (offset 18), one period earlier.
    const AverageSettings physical{{true, false, false, false}, false};
    const SearchResult late =
        SearchBestWorstDays(Inputs(1, 2000, 1, physical), Hooks(sys_days{2000y / 1 / 6}));
    const SearchResult early =
        SearchBestWorstDays(Inputs(1, 2000, 1, physical), Hooks(sys_days{1999y / 12 / 14}));
    EXPECT_FALSE(late.bestDays.empty());
    EXPECT_EQ(late.bestDays, early.bestDays);
    EXPECT_EQ(late.worstDays, early.worstDays);
}

TEST(SearchTest, ListsAgreeWithTheAverageOfEachDay) {
    // The lists against the Average line of every day worked out one by one,
    // for persons born before, during and after the span's first month, with
    // scores that shift the Enhanced wave and with partial memberships.
    struct Case {
        sys_days birth;
        CycleScores scores;
        AverageSettings average;
        int best;
        int worst;
    };
    const Case cases[] = {
        {sys_days{1970y / 5 / 17}, {80, 40, 50, 100}, {{true, true, true, true}, true}, 51, 49},
        {sys_days{2001y / 3 / 10}, {0, 100, 150, -20}, {{true, true, true, true}, false}, 60, 40},
        {sys_days{2000y / 11 / 20}, {30, 70, 55, 90}, {{true, false, true, false}, true}, 55, 45},
        {sys_days{2004y / 2 / 29}, {50, 50, 50, 50}, {{false, true, false, true}, false}, 51, 49},
    };
    for (const Case& c : cases) {
        SearchInputs in = Inputs(11, 2000, 3, c.average);
        in.scores = c.scores;
        std::vector<year_month_day> best;
        std::vector<year_month_day> worst;
        for (int k = 0; k < 36; ++k) {
            const year_month month = year_month{2000y, November} + months{k};
            const PersonMonth person(c.birth, c.scores, sys_days{month / 1}, ShapeMode::Enhanced,
                                     c.average);
            for (int x = 0; x < person.DaysInPeriod(); ++x) {
                const double average = person.Average(x);
                const year_month_day date = month / unsigned(x + 1);
                if (average + 1 >= c.best * 0.02) {
                    best.push_back(date);
                } else if (average + 1 <= c.worst * 0.02) {
                    worst.push_back(date);
                }
            }
        }
        const SearchResult r = SearchBestWorstDays(in, Hooks(c.birth, c.best, c.worst));
        EXPECT_EQ(r.bestDays, best) << int(year_month_day{c.birth}.year());
        EXPECT_EQ(r.worstDays, worst) << int(year_month_day{c.birth}.year());
    }
}

TEST(SearchTest, StopLetsTheMonthFinishAndKeepsWhatWasFound) {
    // A stop asked for after February: both lists hold exactly what a search
    // that runs on finds in January and February 2000.
    const SearchHooks runOn = Hooks(sys_days{1975y / 8 / 2});
    SearchHooks hooks = runOn;
    int months = 0;
    hooks.afterMonth = [&months](std::int64_t, std::int64_t) { return ++months == 2; };
    const SearchResult r = SearchBestWorstDays(Inputs(1, 2000, 10), hooks);
    EXPECT_EQ(months, 2);
    EXPECT_EQ(r.daysSearched, 60);
    EXPECT_EQ(r.totalDays, 3653);
    const SearchResult year = SearchBestWorstDays(Inputs(1, 2000, 1), runOn);
    const auto upToFebruary = [](const std::vector<year_month_day>& days) {
        std::vector<year_month_day> kept;
        std::copy_if(days.begin(), days.end(), std::back_inserter(kept),
                     [](year_month_day d) { return d <= 2000y / 2 / 29; });
        return kept;
    };
    ASSERT_FALSE(r.bestDays.empty());
    ASSERT_FALSE(r.worstDays.empty());
    EXPECT_EQ(r.bestDays, upToFebruary(year.bestDays));
    EXPECT_EQ(r.worstDays, upToFebruary(year.worstDays));
}

TEST(SearchTest, SpanPastYear9999SearchesNothing) {
    SearchHooks hooks = Hooks(sys_days{1970y / 5 / 17});
    int tested = 0;
    hooks.bestThreshold = [&tested] { return ++tested, 51; };
    EXPECT_THROW(SearchBestWorstDays(Inputs(1, 9999, 1), hooks), PelmoraError);
    EXPECT_THROW(SearchBestWorstDays(Inputs(2, 9001, 999), hooks), PelmoraError);
    EXPECT_EQ(tested, 0);
    // Ending on 1 December 9999 is still a date.
    const SearchResult r = SearchBestWorstDays(Inputs(12, 9998, 1), hooks);
    EXPECT_EQ(r.daysSearched, 365);
}

TEST(SearchTest, UnreadableBirthDateSearchesNothing) {
    SearchHooks hooks = Hooks(sys_days{1970y / 5 / 17});
    hooks.readBirthDate = []() -> sys_days {
        throw PelmoraError("'31.02.1970' is not a valid date");
    };
    int tested = 0;
    hooks.bestThreshold = [&tested] { return ++tested, 51; };
    try {
        SearchBestWorstDays(Inputs(1, 2000, 1), hooks);
        FAIL() << "no error";
    } catch (const PelmoraError& e) {
        EXPECT_STREQ(e.what(), "'31.02.1970' is not a valid date");
    }
    EXPECT_EQ(tested, 0);
}

} // namespace
} // namespace pelmora::model

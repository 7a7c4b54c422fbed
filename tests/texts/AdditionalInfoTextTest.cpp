/*
 * Checks the day lists and memo tables built from an InfoState, first as exact strings and then as
 * columns on screen. Most states start from SeptemberState, and a test changes just the fields its
 * case depends on before it calls BuildDayLists or BuildAdditionalInfo. The tab stop tests build
 * the same tables again, take their stops from MemoTabs and lay the lines out, either by counting
 * characters or with a real font. ExpectAlignedColumns holds the comparison for both ways, so the
 * layouts differ only in the width and cell start functions passed to it.
 */
#include "texts/AdditionalInfoText.h"
#include "TextsTestUtil.h"
#include "support/PseudoLanguage.h"
#include "texts/Language.h"
#include "texts/ShownWords.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ostream>

namespace {

using namespace std::chrono;
using pelmora::model::ShapeMode;
using pelmora::texts::AdditionalForm;
using pelmora::texts::AdditionalInfoText;
using pelmora::texts::BuildAdditionalInfo;
using pelmora::texts::BuildDayLists;
using pelmora::texts::DayListsText;
using pelmora::texts::InfoPerson;
using pelmora::texts::InfoState;
using pelmora::texts::PersonsMode;
using pelmora::texts::testing::Date;

// Tabs count from 1: tab 1 belongs to the cycle at index 0 of the gradation bounds, and the
// Average follows the four cycles.
constexpr int AverageTab = 5;

// September 1999 (30 days, the 1st a Wednesday) displayed, day 7 selected.
InfoState SeptemberState(ShapeMode shape, sys_days birth) {
    InfoState state;
    state.shape = shape;
    // Scores of 50 are neutral: an Enhanced cycle is shifted by (score - 50) / 500, which is 0
    // here, so the expected days follow from the birth date alone.
    state.first = InfoPerson{"Ann", birth, {50, 50, 50, 50}};
    state.periodStart = Date(1999, 9, 1);
    state.column = 7;
    return state;
}

// Physical born on the 1st has list percents of 90 or more at phases 5 and 6
// days and of 10 or less at 11 and 12 days (1 and 3).
TEST(DayLists, CycleTabListsGoodAndBadDaysByTheGradation) {
    // Feeds one month through different births and bounds. A good bound takes percents equal to it
    // or higher, a bad bound percents equal to it or lower.
    struct Case {
        const char* name;
        sys_days birth;
        int physicalGood;
        int physicalBad;
        QStringList good;
        QStringList bad;
    };
    // Physical repeats after 23 days, so a day's phase is the days lived modulo 23. Born on 1
    // September, day 7 is 6 days in and day 30 is 29 days in, again phase 6. Born on 11 August, 30
    // September is 50 days in (phase 4, not good) and 1 October is 51 days in (phase 5, good),
    // which is why day 30 is still listed in that case.
    const Case cases[] = {
        {"born on the 1st",
         Date(1999, 9, 1),
         90,
         10,
         {"  Monday, 06", "  Tuesday, 07", "  Wednesday, 29", "  Thursday, 30"},
         {"  Sunday, 12", "  Monday, 13"}},
        // Only phase 6 days reaches 99.
        {"raised good bound",
         Date(1999, 9, 1),
         99,
         10,
         {"  Tuesday, 07", "  Thursday, 30"},
         {"  Sunday, 12", "  Monday, 13"}},
        // Day 30 is not good, but the extra column (1 October) is: it is
        // listed under the month's last day, once.
        {"extra column of a 30-day month",
         Date(1999, 8, 11),
         90,
         10,
         {"  Wednesday, 08", "  Thursday, 09", "  Thursday, 30"},
         {"  Tuesday, 14", "  Wednesday, 15"}},
        // Day 13 lies exactly on a bad bound of 3 and is listed; a bound of 2
        // leaves it out.
        {"bad bound on a day's percent",
         Date(1999, 9, 1),
         90,
         3,
         {"  Monday, 06", "  Tuesday, 07", "  Wednesday, 29", "  Thursday, 30"},
         {"  Sunday, 12", "  Monday, 13"}},
        {"bad bound one below a day's percent",
         Date(1999, 9, 1),
         90,
         2,
         {"  Monday, 06", "  Tuesday, 07", "  Wednesday, 29", "  Thursday, 30"},
         {"  Sunday, 12"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InfoState state = SeptemberState(ShapeMode::Enhanced, c.birth);
        // Index 0 is Physical, the cycle shown on tab 1. The other cycles keep their default
        // bounds, which do not matter for this tab.
        state.gradation.goodBound[0] = c.physicalGood;
        state.gradation.badBound[0] = c.physicalBad;
        const DayListsText lists = BuildDayLists(state, 1);
        EXPECT_EQ(lists.left, c.good);
        EXPECT_EQ(lists.right, c.bad);
        EXPECT_EQ(lists.leftHeader, "Good days");
        EXPECT_EQ(lists.rightHeader, "Bad days");
    }
}

TEST(DayLists, AverageTabShowsBestAndWorstDayWithTiesToTheEarliest) {
    // Average of Physical alone: its highest value comes on days 7 and 30
    // (phase 6 days, exactly equal), its lowest on day 12.
    InfoState state = SeptemberState(ShapeMode::Enhanced, Date(1999, 9, 1));
    // The members stand in the order Physical, Emotional, Intellectual, Intuitional.
    state.average.members = {true, false, false, false};
    DayListsText lists = BuildDayLists(state, AverageTab);
    // Days 7 and 30 are 6 and 29 days after birth, both phase 6, so the tie is real and the
    // earlier day has to win. A list with both days would fail here.
    EXPECT_EQ(lists.left, QStringList{"  Tuesday, 07"});
    EXPECT_EQ(lists.right, QStringList{"  Sunday, 12"});
    EXPECT_EQ(lists.leftHeader, "Best day");
    EXPECT_EQ(lists.rightHeader, "Worst day");

    // Without members the Average is 0 everywhere: both are day 1.
    state.average.members = {false, false, false, false};
    // With the same value on every day, the search for the highest and the search for the lowest
    // both have to stay on the first day.
    lists = BuildDayLists(state, AverageTab);
    EXPECT_EQ(lists.left, QStringList{"  Wednesday, 01"});
    EXPECT_EQ(lists.right, QStringList{"  Wednesday, 01"});
}

// Each state breaks one condition and keeps the others: the shape, the mode, or the presence of a
// person.
TEST(DayLists, EmptyOutsidePersonalEnhanced) {
    InfoState standard = SeptemberState(ShapeMode::Standard, Date(1999, 9, 1));
    InfoState compatibility = SeptemberState(ShapeMode::Enhanced, Date(1999, 9, 1));
    compatibility.mode = PersonsMode::Compatibility;
    // The second person is filled in so that the mode alone, not a missing person, makes the lists
    // empty.
    compatibility.second = compatibility.first;
    InfoState nobody = SeptemberState(ShapeMode::Enhanced, Date(1999, 9, 1));
    nobody.first.reset();
    for (const InfoState& state : {standard, compatibility, nobody}) {
        const DayListsText lists = BuildDayLists(state, 1);
        EXPECT_TRUE(lists.left.isEmpty());
        EXPECT_TRUE(lists.right.isEmpty());
    }
}

TEST(AdditionalInfo, PersonalEnhancedShowsTheTabbedListsAndTheSearchLinkOnAverage) {
    const InfoState state = SeptemberState(ShapeMode::Enhanced, Date(1999, 9, 1));
    AdditionalInfoText info = BuildAdditionalInfo(state, AverageTab);
    EXPECT_EQ(info.form, AdditionalForm::DayLists);
    EXPECT_EQ(info.caption, "Additional info - September 1999");
    EXPECT_TRUE(info.searchLinkVisible);
    EXPECT_EQ(info.lists.tab, AverageTab);
    EXPECT_EQ(info.lists.leftHeader, "Best day");
    EXPECT_EQ(info.lists.left.size(), 1);
    EXPECT_EQ(info.lists.right.size(), 1);

    // The state is the same and just the tab changes, so the search link and the headers are shown
    // to depend on the tab.
    info = BuildAdditionalInfo(state, 2);
    EXPECT_FALSE(info.searchLinkVisible);
    EXPECT_EQ(info.lists.tab, 2);
    EXPECT_EQ(info.lists.leftHeader, "Good days");
    EXPECT_EQ(info.lists.rightHeader, "Bad days");
}

TEST(AdditionalInfo, PersonalStandardWritesTheMonthBalance) {
    // Born on the 1st of a 30-day month: Physical is negative for its first
    // half day and from day 11.5 to 23, so 18 of 30 days are positive.
    InfoState state = SeptemberState(ShapeMode::Standard, Date(1999, 9, 1));
    state.plotWidth = 620;
    const AdditionalInfoText info = BuildAdditionalInfo(state, AverageTab);
    // The Standard shape writes a balance whatever tab is passed: the Average tab given here
    // brings neither day lists nor the search link.
    EXPECT_EQ(info.form, AdditionalForm::Balance);
    EXPECT_EQ(info.caption, "Additional info - September 1999");
    EXPECT_FALSE(info.searchLinkVisible);
    EXPECT_EQ(info.memoWordWrap, std::optional<bool>(true));
    // The two shares of a line add up to 100: Physical has 18 / 30 = 60% and 12 / 30 = 40%. The
    // headers are long enough to pass a tab stop, so one tab separates them where the short
    // percents need two.
    EXPECT_EQ(info.memoLines,
              (QStringList{"  Balance of biorhythms for the current month is:", " ",
                           "\t\tPositive phase\tNegative phase", "  Physical \t60%\t\t40%",
                           "  Emotional \t52%\t\t48%", "  Intellectual \t53%\t\t47%",
                           "  Intuitional \t62%\t\t38%"}));
}

// The difference is the distance between the births in days, and the percents fall as it grows
// towards half a cycle.
TEST(AdditionalInfo, CompatibilityTableOfTwoPersons) {
    struct Case {
        const char* name;
        sys_days secondBirth;
        QStringList cycleLines;
    };
    // The expected percents for seven days fit 100 - 200 * 7 / period: 23 days give 39, 28 give
    // 50, 33 give 58 and 38 give 63. A distance of 0 gives 100 for every cycle.
    const Case cases[] = {
        {"same birthday",
         Date(1980, 3, 4),
         {"  Physical   \t100% \t\t0 days", "  Emotional   \t100% \t\t0 days",
          "  Intellectual   \t100% \t\t0 days", "  Intuitional   \t100% \t\t0 days"}},
        {"seven days apart",
         Date(1980, 3, 11),
         {"  Physical   \t39% \t\t7 days", "  Emotional   \t50% \t\t7 days",
          "  Intellectual   \t58% \t\t7 days", "  Intuitional   \t63% \t\t7 days"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InfoState state = SeptemberState(ShapeMode::Enhanced, Date(1980, 3, 4));
        state.mode = PersonsMode::Compatibility;
        // Bob's scores differ from Ann's on purpose: the same birthday still has to give 100%, so
        // test scores must not enter this table.
        state.second = InfoPerson{"Bob", c.secondBirth, {10, 20, 30, 40}};
        const AdditionalInfoText info = BuildAdditionalInfo(state, AverageTab);
        EXPECT_EQ(info.form, AdditionalForm::Compatibility);
        EXPECT_EQ(info.caption, "Additional info - persons compatibility");
        EXPECT_FALSE(info.searchLinkVisible);
        // The table turns word wrap off, while the balance turns it on. The optional keeps both
        // apart from a memo that sets no wrapping.
        EXPECT_EQ(info.memoWordWrap, std::optional<bool>(false));
        EXPECT_EQ(info.memoLines, QStringList({"  Compatibility for Ann and Bob", " ",
                                               "\t\tPercents\t\tDifferences"}) +
                                      c.cycleLines);
    }
}

// Separates two results: a form that is chosen but has nothing to write, and a form that tells the
// caller to change nothing.
TEST(AdditionalInfo, LeavesTheAreaAloneOrEmptyWhenPersonsAreMissing) {
    InfoState compatibility = SeptemberState(ShapeMode::Standard, Date(1980, 3, 4));
    compatibility.mode = PersonsMode::Compatibility;
    // No second person is set, so the form is still Compatibility, but there are no lines and no
    // word wrap setting.
    AdditionalInfoText info = BuildAdditionalInfo(compatibility, 1);
    EXPECT_EQ(info.form, AdditionalForm::Compatibility);
    EXPECT_TRUE(info.memoLines.isEmpty());
    EXPECT_EQ(info.memoWordWrap, std::nullopt);

    // This person is complete, so the switched-off area alone has to lead to Unchanged. The next
    // state has the area on but no person.
    InfoState hidden = SeptemberState(ShapeMode::Standard, Date(1980, 3, 4));
    hidden.additionalInfoShown = false;
    InfoState nobody = SeptemberState(ShapeMode::Enhanced, Date(1980, 3, 4));
    nobody.first.reset();
    for (const InfoState& state : {hidden, nobody}) {
        info = BuildAdditionalInfo(state, AverageTab);
        EXPECT_EQ(info.form, AdditionalForm::Unchanged);
        EXPECT_TRUE(info.caption.isEmpty());
        EXPECT_TRUE(info.memoLines.isEmpty());
        EXPECT_TRUE(info.lists.left.isEmpty());
    }
}

TEST(DayTexts, EntryAndFullTextOfADayOfTheDisplayedMonth) {
    using pelmora::texts::DayFullText;
    using pelmora::texts::DayListEntry;
    // The first argument is the first day of the displayed month and the second a day number
    // counted from 1. The number is written with two digits, so day 6 becomes "06".
    EXPECT_EQ(DayListEntry(Date(1999, 9, 1), 6), "  Monday, 06");
    EXPECT_EQ(DayListEntry(Date(1999, 9, 1), 30), "  Thursday, 30");
    EXPECT_EQ(DayFullText(Date(1999, 9, 1), 7), "  Tuesday, September 07, 1999");
    // Past the month's end the last day stands in.
    EXPECT_EQ(DayListEntry(Date(2000, 2, 1), 31), "  Tuesday, 29");
    // February 2000 has 29 days, so 31 is brought down to 29, and the weekday is that of the 29th
    // as well.
    EXPECT_EQ(DayFullText(Date(2000, 2, 1), 31), "  Tuesday, February 29, 2000");
}

// The tab stops of a memo: its first stops where a language needs them
// (InfoTabPositions), then every multiple of the distance.
struct Tabs {
    // Has to be greater than 0 before After is used, because After divides by it.
    double stop = 0.0;
    // Has to be in ascending order: After takes the first entry beyond x, and Stop counts on from
    // the last one.
    std::vector<double> positions;

    // The k-th stop, 1-based.
    double Stop(int k) const {
        // k has to be at least 1. With positions {50, 80} and a distance of 40, Stop(2) is 80 and
        // Stop(3) is 1 * 40 + 80 = 120. Without positions, Stop(3) is 3 * 40 = 120.
        return k <= static_cast<int>(positions.size())
                   ? positions[k - 1]
                   : (k - static_cast<int>(positions.size())) * stop +
                         (positions.empty() ? 0.0 : positions.back());
    }
    // The first stop after x.
    double After(double x) const {
        for (const double position : positions) {
            // Strictly greater, because a tab has to move on even when the text ends exactly on a
            // stop.
            if (position > x) {
                return position;
            }
        }
        // The same rule for the regular stops: with a distance of 40, x = 40 leads to 80 and x =
        // 39 to 40.
        return (std::floor(x / stop) + 1) * stop;
    }
};

// The distance depends on the width function alone, the explicit positions on the lines too. A
// table's header and rows therefore have to be passed together to share their stops.
Tabs MemoTabs(const std::function<double(const QString&)>& width, const QStringList& lines) {
    return {pelmora::texts::InfoTabStopDistance(width),
            pelmora::texts::InfoTabPositions(lines, width)};
}

// Where the cells of a line start on screen, as a memo with this font and
// these tab stops lays them out.
using CellStarts = std::function<std::vector<double>(const QString& line, const Tabs& tabs)>;

// The same with every character one unit wide.
std::vector<double> FixedPitchStarts(const QString& line, const Tabs& tabs) {
    // With stops every 10 units, "  Physical \t60%\t\t40%" starts at 0, its 11 characters lead to
    // 20, and "60%" ends at 23, from where two tabs lead to 40. The result is {0, 20, 40}. The
    // header "\t\tPositive phase\tNegative phase" gives {20, 40}.
    std::vector<double> starts;
    double x = 0;
    const QStringList cells = line.split('\t');
    for (qsizetype i = 0; i < cells.size(); ++i) {
        // An empty cell comes from two tabs in a row or a leading tab. It moves x on but is no
        // column of its own.
        if (!cells[i].isEmpty()) {
            starts.push_back(x);
        }
        x += static_cast<double>(cells[i].size());
        // The last cell has no tab behind it.
        if (i + 1 < cells.size()) {
            x = tabs.After(x);
        }
    }
    return starts;
}

std::vector<double> FontStarts(const QFont& font, const QString& line, const Tabs& tabs) {
    QTextOption option;
    option.setTabStopDistance(tabs.stop);
    QList<QTextOption::Tab> explicitTabs;
    // The explicit stops go into the option along with the distance, which the layout uses beyond
    // the last of them.
    for (const double position : tabs.positions) {
        explicitTabs << QTextOption::Tab(position, QTextOption::LeftTab);
    }
    option.setTabs(explicitTabs);
    QTextLayout layout(line, font);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine textLine = layout.createLine();
    // Wide enough that the text does not wrap. Only this one line is created, so a cell wrapped to
    // a second one would have no position.
    textLine.setLineWidth(100000);
    layout.endLayout();
    std::vector<double> starts;
    for (qsizetype i = 0; i < line.size(); ++i) {
        // A cell starts at a character that is no tab and stands first or right after a tab. This
        // skips empty cells just as FixedPitchStarts does, so both return the same number of
        // starts.
        if (line[i] != '\t' && (i == 0 || line[i - 1] == '\t')) {
            starts.push_back(textLine.cursorToX(static_cast<int>(i)));
        }
    }
    return starts;
}

// Every table line of both memos: the headers over their values, and each
// value column at the same place on every line.
void ExpectAlignedColumns(const std::function<double(const QString&)>& width,
                          const CellStarts& cellStarts) {
    // The Standard shape is needed here to get the balance memo. The mode is switched afterwards
    // to get the compatibility table from the same person.
    InfoState state = SeptemberState(ShapeMode::Standard, Date(1999, 9, 1));
    const QStringList balance = BuildAdditionalInfo(state, 1).memoLines;
    state.mode = PersonsMode::Compatibility;
    state.second = InfoPerson{"Bob", Date(1999, 9, 8), {50, 50, 50, 50}};
    const QStringList compatibility = BuildAdditionalInfo(state, 1).memoLines;

    for (const QStringList& table : {balance, compatibility}) {
        const Tabs stop = MemoTabs(width, table);
        const std::vector<double> header = cellStarts(table[2], stop);
        // The header has no cell above the names, so it has two starts where a row has three. The
        // assertion ends this function before a wrong count is indexed.
        ASSERT_EQ(header.size(), 2u);
        for (qsizetype i = 3; i < table.size(); ++i) {
            SCOPED_TRACE(table[i].toStdString());
            const std::vector<double> row = cellStarts(table[i], stop);
            ASSERT_EQ(row.size(), 3u);
            // Compared exactly, since both lines take their places from the same stops. Index 0 of
            // the row is the name, which has no header.
            EXPECT_EQ(row[1], header[0]);
            EXPECT_EQ(row[2], header[1]);
        }
    }
    // The Day information's two value columns, with the shortest and the
    // longest name and the widest values.
    using pelmora::texts::ComponentCaption;
    using pelmora::texts::PercentText;
    using pelmora::texts::PhaseCaption;
    const QString crisis = PhaseCaption(pelmora::model::PhaseCrisis);
    const QString negative = PhaseCaption(pelmora::model::PhaseNegative);
    const QString positive = PhaseCaption(pelmora::model::PhasePositive);
    QStringList dayLines;
    // The ordinals run from 1 and are cast to the component kind, so ComponentCaption supplies the
    // name in the language installed at this moment.
    for (int ordinal = 1; ordinal <= pelmora::model::ComponentCount; ++ordinal) {
        const QString name =
            "  " + ComponentCaption(static_cast<pelmora::model::ComponentKind>(ordinal)) + " ";
        for (const QString& values :
             {negative + "\t\t" + crisis, PercentText(100) + "\t\t" + PercentText(100),
              positive + "\t\t" + PercentText(0)}) {
            dayLines << name + "\t" + values;
        }
    }
    // One set of stops for all names and values, so the longest name decides for the shortest one
    // as well.
    const Tabs stop = MemoTabs(width, dayLines);
    for (const QString& line : dayLines) {
        SCOPED_TRACE(line.toStdString());
        const std::vector<double> row = cellStarts(line, stop);
        ASSERT_EQ(row.size(), 3u);
        // The single tab after the name reaches the second stop only if the name ends between the
        // first and the second. The two tabs after the value reach the fourth only if the value
        // ends before the third. The tolerance allows for rounding in the font layout.
        EXPECT_NEAR(row[1], stop.Stop(2), 0.1);
        EXPECT_NEAR(row[2], stop.Stop(4), 0.1);
    }
}

TEST(InfoTabStops, AlignEveryColumnInAFixedPitchFont) {
    // The width of a text is its number of characters, the same unit FixedPitchStarts counts in,
    // so this run depends on no installed font.
    ExpectAlignedColumns([](const QString& text) { return static_cast<double>(text.size()); },
                         FixedPitchStarts);
}

// Each language's names and values, in the memo's font.
TEST(InfoTabStops, AlignEveryColumnInEveryLanguage) {
    for (const char* code : pelmora::texts::TranslatedLanguages) {
        SCOPED_TRACE(code);
        // Has to exist before ExpectAlignedColumns runs, because the captions are translated while
        // the tables are built.
        const pelmora::testsupport::ScopedLanguage language{QString::fromLatin1(code)};
        QFont font = QApplication::font();
        font.setPointSize(8);
        const QFontMetricsF metrics(font);
        // The widths and the layout have to use the same font, or the stops would be computed for
        // other text widths than those laid out. The captured locals outlive the call.
        ExpectAlignedColumns(
            [&metrics](const QString& text) { return metrics.horizontalAdvance(text); },
            [&font](const QString& line, const Tabs& tabs) {
                return FontStarts(font, line, tabs);
            });
    }
}

TEST(InfoTabStops, AlignEveryColumnOnScreen) {
    // No translator is installed here, so this covers the untranslated texts, at several sizes
    // because the stops have to grow with the font.
    for (int points : {8, 9, 12}) {
        SCOPED_TRACE(points);
        QFont font = QApplication::font();
        font.setPointSize(points);
        const QFontMetricsF metrics(font);
        ExpectAlignedColumns(
            [&metrics](const QString& text) { return metrics.horizontalAdvance(text); },
            [&font](const QString& line, const Tabs& tabs) {
                return FontStarts(font, line, tabs);
            });
    }
}

} // namespace

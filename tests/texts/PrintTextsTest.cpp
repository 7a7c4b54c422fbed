#include "texts/PrintTexts.h"
#include "TextsTestUtil.h"
#include "texts/AdditionalInfoText.h"
#include "texts/DayInfoText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>

namespace pelmora::texts {

// This has to stand in the namespace of PlacedText and outside the unnamed one, or GoogleTest
// would not find it by argument lookup.
static void PrintTo(const PlacedText& t, std::ostream* os) {
    *os << "(" << t.x << ", " << t.y << ", \"" << t.text.toStdString() << "\""
        << (t.bold ? ", bold)" : ")");
}

namespace {

using namespace std::chrono;
using model::ShapeMode;
using testing::Date;

// A font of 10 pixels per character and lines 50 pixels high: every
// position follows from the formulas by hand.
PrintFont FixedFont() {
    // The first value is the line height, the second measures a text: "Intellectual" has 12
    // characters and is 120 pixels wide.
    return {50, [](const QString& text) { return 10 * static_cast<int>(text.size()); }};
}
constexpr int W = 120; // width of "Intellectual"

// The selected day is 7 September 1999. Both persons are set in either mode, so a test can switch
// the mode or remove a person without building a new state.
InfoState September(PersonsMode mode, ShapeMode shape) {
    InfoState state;
    state.mode = mode;
    state.shape = shape;
    state.first = InfoPerson{"Ann", Date(1970, 3, 14), {50, 50, 50, 50}};
    state.second = InfoPerson{"Bob", Date(1972, 11, 2), {60, 40, 50, 70}};
    state.periodStart = Date(1999, 9, 1);
    state.column = 7;
    return state;
}

// The text placed at a point, or "" when none is.
QString At(const PlacedTexts& texts, int x, int y) {
    // The point must match exactly, and the first text there wins. An empty result therefore
    // serves as the check that nothing was printed at a point.
    for (const PlacedText& t : texts) {
        if (t.x == x && t.y == y) {
            return t.text;
        }
    }
    return {};
}

TEST(PrintTexts, MonthBalanceStandsInItsColumnsWithTheScreenValues) {
    const InfoState state = September(PersonsMode::Personal, ShapeMode::Standard);
    const PlacedTexts placed = BuildPrintedMonthBalance(state, 100, 1000, FixedFont());
    const QStringList screen = BuildMonthBalance(state);
    const int positive = 100 + 2 * W;            // left + 2 IW
    // "Positive phase" has 14 characters, so PW is 140 and the column starts at 100 + 360 + 140 +
    // 12 = 612; the positive one starts at 340.
    const int negative = 100 + 3 * W + 140 + 12; // left + 3 IW + PW + 12
    EXPECT_EQ(At(placed, 100, 1000), "  Balance of biorhythms for the current month is:");
    EXPECT_EQ(At(placed, positive, 1100), "Positive phase");
    EXPECT_EQ(At(placed, negative, 1100), "Negative phase");
    const char* names[] = {"Physical", "Emotional", "Intellectual", "Intuitional"};
    for (int k = 1; k <= 4; ++k) {
        // The cycles fill rows 4 to 7 below the top: y runs from 1200 for Physical to 1350 for
        // Intuitional.
        const int y = 1000 + (k + 3) * 50;
        EXPECT_EQ(At(placed, 100, y), names[k - 1]);
        // The screen's cycle line: "  Name \t<pos>%\t\t<neg>%".
        const QStringList cells = screen[k + 2].split('\t', Qt::SkipEmptyParts);
        // Empty parts are skipped because two tabs part the percents, so cell 0 is the name, 1 the
        // positive and 2 the negative share.
        EXPECT_EQ(At(placed, positive, y), cells[1]) << k;
        EXPECT_EQ(At(placed, negative, y), cells[2]) << k;
    }
    // One heading, two column heads and four rows of three texts make 15; a stray extra text would
    // show up here.
    EXPECT_EQ(placed.size(), 15u);
}

TEST(PrintTexts, PersonalDayBlockPrintsAgeAndCyclesAndTheAverageOfTheText) {
    // Both shapes print the same head, age and rows; just the values differ, and these are read
    // from the screen text of the same state.
    for (ShapeMode shape : {ShapeMode::Standard, ShapeMode::Enhanced}) {
        const InfoState state = September(PersonsMode::Personal, shape);
        const PlacedTexts placed = BuildPrintedDayInfo(state, 100, 2000, 900, FixedFont());
        const QStringList info = BuildDayInfo(state).lines;
        EXPECT_EQ(placed.front(),
                  (PlacedText{104, 2000, "Day info - Tuesday, September 07, 1999", true}));
        // From 14 March 1970 to 14 August 1999 are 29 years and 5 months, and 24 more days lead to
        // 7 September. Plain texts of the block start 4 pixels right of its left edge.
        EXPECT_EQ(At(placed, 104, 2100), "Age: 29 years 5 months 24 days");
        EXPECT_EQ(
            At(placed, 104, 2150),
            "Lived: 10,769 days or 258,456 hours or 15,507,360 minutes or 930,441,600 seconds.");
        for (int k = 1; k <= 4; ++k) {
            // Same value as the Day information's line of the cycle.
            const QString screenValue = info[k + 1].section('\t', 1);
            EXPECT_EQ(At(placed, 100 + 2 * W, 2000 + (k + 4) * 50), screenValue) << k;
        }
        EXPECT_EQ(At(placed, 104, 2450), "Average");
        EXPECT_EQ(At(placed, 100 + 2 * W, 2450), info.back().section('\t', 1));
    }
    const PlacedTexts enhanced = BuildPrintedDayInfo(
        September(PersonsMode::Personal, ShapeMode::Enhanced), 100, 2000, 900, FixedFont());
    // The screen's trailing blank is printed too, so trimming the value would break the match.
    EXPECT_TRUE(At(enhanced, 100 + 2 * W, 2250).endsWith("% "));
}

TEST(PrintTexts, NotBornYetPrintsTheTimeUntilBirthAndNoAverage) {
    InfoState state = September(PersonsMode::Personal, ShapeMode::Standard);
    state.first->birth = Date(1999, 9, 16); // nine days after the selected day
    const PlacedTexts placed = BuildPrintedDayInfo(state, 0, 0, 900, FixedFont());
    EXPECT_EQ(At(placed, 4, 100), "Person Ann was not born yet.");
    EXPECT_EQ(At(placed, 4, 150), "The real life begins in 0 years 0 months 9 days (or 9 days or "
                                  "216 hours or 12,960 minutes or 777,600 seconds)");
    // Row 9, where the Average would stand, stays empty, while the cycle rows from 250 on are
    // still printed.
    EXPECT_EQ(At(placed, 4, 450), "");
    EXPECT_EQ(At(placed, 4, 250), "Physical");
}

TEST(PrintTexts, CompatibilityDayBlockPutsBothPersonsSideBySide) {
    for (ShapeMode shape : {ShapeMode::Standard, ShapeMode::Enhanced}) {
        const bool enhanced = shape == ShapeMode::Enhanced;
        const InfoState state = September(PersonsMode::Compatibility, shape);
        const QString title = enhanced ? "Biorhythms' percents for Ann and Bob"
                                       : "Biorhythms' phases for Ann and Bob";
        const QStringList info = BuildDayInfo(state).lines;
        // The second column starts at 280 and the third at 460, for both the cycles and the
        // Average.
        const int x2 = 100 + 180; // Trunc(1.5 w)
        const int x3 = 100 + 3 * W;

        const PlacedTexts wide = BuildPrintedDayInfo(state, 100, 0, 1000, FixedFont());
        EXPECT_EQ(At(wide, 104, 100), title);
        for (int k = 1; k <= 4; ++k) {
            // Three lines come before the cycles in this mode, one more than for a single person,
            // hence k + 2.
            const QStringList cells = info[k + 2].split('\t', Qt::SkipEmptyParts);
            EXPECT_EQ(At(wide, x2, (k + 4) * 50), cells[1]) << k;
            EXPECT_EQ(At(wide, x3, (k + 4) * 50), cells[2]) << k;
        }
        const QStringList average = info.back().split('\t', Qt::SkipEmptyParts);
        for (int person = 1; person <= 2; ++person) {
            // Part 0 of the split Average line is its label, so the person's number is also the
            // index of the value.
            const QString printed = At(wide, person == 1 ? x2 : x3, 450);
            if (enhanced) {
                EXPECT_EQ(printed, average[person]);
            } else {
                // The phase word whose first letter the text shows.
                EXPECT_TRUE(printed == "Positive" || printed == "Negative" || printed == "Crisis");
                // The three possible words begin with different letters, so the first letter is
                // enough to tell them apart.
                EXPECT_EQ(printed.at(0), average[person].at(0));
            }
        }

        // One pixel too narrow: the head and the names on two rows.
        const PlacedTexts narrow = BuildPrintedDayInfo(
            state, 100, 0, 10 * static_cast<int>(title.size()) - 1, FixedFont());
        // The Enhanced title has 36 characters and needs 360 pixels but gets 359. The split falls
        // right before the first name, so the head keeps its closing blank.
        EXPECT_EQ(At(narrow, 104, 100), title.left(title.indexOf("Ann")));
        EXPECT_EQ(At(narrow, 104, 150), "Ann and Bob");
    }
}

TEST(PrintTexts, CompatibilityTableColumnsAndTitleSplit) {
    const InfoState state = September(PersonsMode::Compatibility, ShapeMode::Standard);
    // The printed columns are checked against the memo lines of the Additional info for the same
    // state.
    const QStringList screen = BuildAdditionalInfo(state, 1).memoLines;
    const PlacedTexts placed = BuildPrintedCompatibility(state, 500, 3000, 1000, FixedFont());
    const int percentX = 500 + 180;              // Round(1.5 w)
    // The heads set the distance: "Percents" is 80 pixels wide, which puts the differences at 844,
    // with the percents at 680.
    const int differenceX = 500 + 240 + 80 + 24; // 2 w + width("Percents") + 24
    EXPECT_EQ(At(placed, 504, 3100), "Compatibility for Ann and Bob");
    EXPECT_EQ(At(placed, percentX, 3250), "Percents");
    EXPECT_EQ(At(placed, differenceX, 3250), "Differences");
    for (int k = 1; k <= 4; ++k) {
        const QStringList cells = screen[k + 2].split('\t', Qt::SkipEmptyParts);
        const int y = 3000 + (k + 5) * 50;
        // The screen pads its cells, the print does not: the name there has two blanks in front
        // and three behind, the percent one behind. They are added or cut here before comparing.
        EXPECT_EQ(At(placed, 504, y) + "   ", cells[0].mid(2));
        EXPECT_EQ(At(placed, percentX, y) + " ", cells[1]);
        EXPECT_EQ(At(placed, differenceX, y), cells[2]);
    }
    // The title has 29 characters and needs 290 pixels, so a width of 200 forces the names onto
    // the next row.
    const PlacedTexts split = BuildPrintedCompatibility(state, 500, 3000, 200, FixedFont());
    EXPECT_EQ(At(split, 504, 3100), "Compatibility for ");
    EXPECT_EQ(At(split, 504, 3150), "Ann and Bob");

    InfoState alone = state;
    // A table for one person makes no sense; nothing at all is placed, not even the title.
    alone.second.reset();
    EXPECT_TRUE(BuildPrintedCompatibility(alone, 500, 3000, 1000, FixedFont()).empty());
}

TEST(PrintTexts, HeadersTitlesAndFooterTexts) {
    // Day, hour and minute are padded to two digits, and two blanks part the date from the time.
    EXPECT_EQ(PrintedAtText(QDateTime(QDate(2026, 12, 5), QTime(9, 7))),
              "Printed at December 05, 2026  09:07");
    InfoState state = September(PersonsMode::Compatibility, ShapeMode::Enhanced);
    EXPECT_EQ(BuildPersonsLine(state).Line(),
              " for Ann (born on March 14, 1970) and Bob (born on November 02, 1972)");
    // The same state is cut down step by step: the mode drops Bob although he is still set, then
    // removing Ann leaves an empty line. The period caption below still works, as it needs no
    // person.
    state.mode = PersonsMode::Personal;
    EXPECT_EQ(BuildPersonsLine(state).Line(), " for Ann (born on March 14, 1970)");
    state.first.reset();
    EXPECT_EQ(BuildPersonsLine(state).Line(), "");
    EXPECT_EQ(ModeCaption(PersonsMode::Compatibility, ShapeMode::Enhanced),
              "Biorhythms Compatibility in Enhanced mode");
    EXPECT_EQ(ModeCaption(PersonsMode::Personal, ShapeMode::Standard),
              "Personal biorhythms in Standard mode");
    EXPECT_EQ(PeriodCaption(state), "September 1999");

    EXPECT_EQ(AverageMembersText({true, false, true, false}), "Physical, Intellectual");
    EXPECT_EQ(AverageMembersText({false, false, false, false}), "");
    // Two bounds are changed, Emotional at index 1 and Intuitional at index 3; the others show the
    // defaults of 90 and 10. Each part ends with "; ", the last one too.
    model::Gradation gradation;
    gradation.goodBound[1] = 75;
    gradation.badBound[3] = 5;
    EXPECT_EQ(GradationNote(gradation),
              QStringList({"Following gradation was used to calculate the good and bad days:",
                           "Good days: Physical: 90 - 100%; Emotional: 75 - 100%; Intellectual: "
                           "90 - 100%; Intuitional: 90 - 100%; ",
                           "Bad days: Physical: 0 - 10%; Emotional: 0 - 10%; Intellectual: 0 - "
                           "10%; Intuitional: 0 - 5%; "}));
    // Just the beginning is compared. The line ends differ, first \n\r and then \r\n, and both are
    // expected exactly so.
    EXPECT_TRUE(
        DayListCutMessage(2, model::ComponentKind::Emotional)
            .startsWith("Bad days amount for Emotional component is too big for single "
                        "page.\n\rBad days list was truncated due for valid printing.\r\n"));
}

TEST(PrintTexts, LegendEntriesFollowTheMode) {
    InfoState state = September(PersonsMode::Personal, ShapeMode::Standard);
    // For one person the chosen component does not narrow the legend: all entries come, numbered
    // from 1, so index 3 carries number 4.
    const auto personal = BuildLegendEntries(state, model::ComponentKind::Physical);
    ASSERT_EQ(personal.size(), 5u);
    EXPECT_EQ(personal[3], (LegendEntry{4, "Intuitional"}));
    state.mode = PersonsMode::Compatibility;
    state.second.reset();
    const auto pair = BuildLegendEntries(state, model::ComponentKind::Intellectual);
    // For two persons the legend holds the chosen component once per person. A person not yet
    // chosen keeps the entry, with a request in place of the name.
    EXPECT_EQ(pair, (std::vector<LegendEntry>{{1, "Intellectual (Ann)"},
                                              {2, "Intellectual (select the person)"}}));
}

TEST(PrintTexts, PictureNameProposals) {
    struct Case {
        PersonsMode mode;
        ShapeMode shape;
        const char* first;
        const char* second; // nullptr: no second person
        const char* expected;
    };
    // The parts are mode, shape, year, month and names. Bob is set in the first case but left out,
    // as the mode is Personal. Each "/" becomes "_" while dots stay, so "../x/y" turns into
    // ".._x_y".
    const Case cases[] = {
        {PersonsMode::Personal, ShapeMode::Standard, "Guest", "Bob", "pers_stand_1999_09_Guest"},
        {PersonsMode::Compatibility, ShapeMode::Enhanced, "Ann", nullptr, "comp_enh_1999_09_Ann"},
        {PersonsMode::Compatibility, ShapeMode::Standard, "Ann", "Bob",
         "comp_stand_1999_09_Ann_&_Bob"},
        // A "/" would point into another folder.
        {PersonsMode::Compatibility, ShapeMode::Standard, "../x/y", "A/B",
         "comp_stand_1999_09_.._x_y_&_A_B"},
    };
    for (const Case& c : cases) {
        InfoState state = September(c.mode, c.shape);
        state.first->name = c.first;
        if (c.second) {
            state.second->name = c.second;
        } else {
            // September() always sets Bob, so a case without a second person has to remove him.
            state.second.reset();
        }
        EXPECT_EQ(SuggestPictureName(state), c.expected) << c.first;
    }
    InfoState early = September(PersonsMode::Personal, ShapeMode::Standard);
    // The year is padded to four digits: 812 gives "0812".
    early.periodStart = Date(812, 2, 1);
    EXPECT_EQ(SuggestPictureName(early), "pers_stand_0812_02_Ann");
}

} // namespace
} // namespace pelmora::texts

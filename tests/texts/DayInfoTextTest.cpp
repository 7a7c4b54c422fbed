/*
 * Checks the lines BuildDayInfo writes for a selected day, along with its word wrap setting.
 * Person, PersonalState and CompatibilityState assemble the input, Cases pairs each state with its
 * expected result, and one parameterized test compares them. The cases cover the age, births after
 * the selected day, phases in the Standard shape, percents in the Enhanced shape and missing
 * persons. The expected lines are complete, so a changed tab or trailing blank fails a case too.
 */
#include "texts/DayInfoText.h"
#include "TextsTestUtil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>

namespace {

using namespace std::chrono;
using pelmora::model::CycleScores;
using pelmora::model::ShapeMode;
using pelmora::texts::BuildDayInfo;
using pelmora::texts::DayInfoText;
using pelmora::texts::InfoPerson;
using pelmora::texts::InfoState;
using pelmora::texts::PersonsMode;
using pelmora::texts::testing::Date;

// The scores stand in the order Physical, Emotional, Intellectual, Intuitional. The default of 50
// adds no shift to an Enhanced cycle and weighs all cycles alike.
InfoPerson Person(const QString& name, sys_days birth, CycleScores scores = {50, 50, 50, 50}) {
    return InfoPerson{name, birth, scores};
}

// One person, the month of `selected` displayed and `selected` chosen.
InfoState PersonalState(ShapeMode shape, const InfoPerson& person, sys_days selected) {
    InfoState state;
    state.shape = shape;
    state.first = person;
    const year_month_day ymd{selected};
    // The selected day is stored as a month and a column: 15 September 1999 becomes a periodStart
    // of 1 September and column 15.
    state.periodStart = sys_days{ymd.year() / ymd.month() / 1};
    // A chrono day converts explicitly to unsigned only, hence the two casts.
    state.column = static_cast<int>(static_cast<unsigned>(ymd.day()));
    return state;
}

// Builds on the state of the first person, so both persons are judged on the same selected day.
InfoState CompatibilityState(ShapeMode shape, const InfoPerson& first, const InfoPerson& second,
                             sys_days selected) {
    InfoState state = PersonalState(shape, first, selected);
    state.mode = PersonsMode::Compatibility;
    state.second = second;
    return state;
}

struct DayInfoCase {
    const char* name;
    InfoState state;
    QStringList lines;
    // Empty when no text is written, which is not the same as a word wrap of false.
    std::optional<bool> wordWrap;
};

// GoogleTest finds this by the type's namespace, so it has to stay next to DayInfoCase. Without
// it, a failure message would print the parameter as raw bytes.
void PrintTo(const DayInfoCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<DayInfoCase> Cases() {
    std::vector<DayInfoCase> cases;

    // Every cycle and the Average start at exactly 0 on the day of birth.
    InfoState born =
        PersonalState(ShapeMode::Standard, Person("Ann", Date(1999, 9, 15), {80, 40, 50, 100}),
                      Date(1999, 9, 15));
    // The weights differ, but an Average of zeros is still exactly 0 and so has to read Crisis.
    born.average.useTestResults = true;
    cases.push_back(
        {"BornOnSelectedDayIsCrisisEverywhere",
         born,
         {"Age: 0 years 0 months 0 days (or 0 days or 0 hours or 0 minutes or 0 seconds)", " ",
          "  Physical \tCrisis", "  Emotional \tCrisis", "  Intellectual \tCrisis",
          "  Intuitional \tCrisis", "  Average \tCrisis"},
         true});

    // 27 days lived: Physical 4 days into its period, the others past their half.
    InfoState lived =
        PersonalState(ShapeMode::Standard, Person("Ann", Date(1999, 8, 11)), Date(1999, 9, 7));
    // Replaces the comma in numbers from 1,000 up: 27 * 1440 minutes become "38.880", while 648
    // hours need no separator.
    lived.thousandsSeparator = ".";
    cases.push_back(
        {"StandardPhasesAndLocaleGrouping",
         lived,
         {"Age: 0 years 0 months 27 days (or 27 days or 648 hours or 38.880 minutes or "
          "2.332.800 seconds)",
          " ", "  Physical \tPositive", "  Emotional \tNegative", "  Intellectual \tNegative",
          "  Intuitional \tNegative", "  Average \tNegative"},
         true});

    // The day count is -9 here, but the text turns the direction into words and writes 9 days, or
    // 9 * 24 = 216 hours. No cycle lines follow for a person not yet born.
    cases.push_back(
        {"NineDaysBeforeBirthIsTwoLinesWithoutSigns",
         PersonalState(ShapeMode::Standard, Person("Ann", Date(2001, 5, 10)), Date(2001, 5, 1)),
         {"Person Ann was not born yet.",
          "The real life begins in 0 years 0 months 9 days (or 9 days or 216 hours or 12,960 "
          "minutes or 777,600 seconds)"},
         true});

    // The 100 years hold 25 leap days, so 36,525 days. Their 3,155,760,000 seconds are more than a
    // signed 32-bit integer can hold, so this case fails if the count is narrowed. The Enhanced
    // shape does not change the text.
    cases.push_back(
        {"CenturyBeforeBirthKeepsEveryDigit",
         PersonalState(ShapeMode::Enhanced, Person("Bob", Date(2100, 1, 1)), Date(2000, 1, 1)),
         {"Person Bob was not born yet.",
          "The real life begins in 100 years 0 months 0 days (or 36,525 days or "
          "876,600 hours or 52,596,000 minutes or 3,155,760,000 seconds)"},
         true});

    // Born on the first of the month, first column: each Enhanced cycle
    // starts at -2/3 - (score - 50) / 500.
    InfoState weighted = PersonalState(
        ShapeMode::Enhanced, Person("Ann", Date(1999, 9, 1), {50, 100, 0, 75}), Date(1999, 9, 1));
    weighted.average.useTestResults = true;
    const QStringList enhancedAge{
        "Age: 0 years 0 months 0 days (or 0 days or 0 hours or 0 minutes or 0 seconds)", " "};
    // A value v is shown as 50 * (v + 1) percent: a score of 50 gives -2/3 and 17%, 100 gives
    // -0.767 and 12%, 0 gives -0.567 and 22%, 75 gives -0.717 and 14%. The weighted Average is (50
    // * 16.67 + 100 * 11.67 + 0 * 21.67 + 75 * 14.17) / 225 = 13.6, so 14%.
    cases.push_back({"EnhancedPercentsWithWeightedAverage", weighted,
                     enhancedAge + QStringList{"  Physical \t17% ", "  Emotional \t12% ",
                                               "  Intellectual \t22% ", "  Intuitional \t14% ",
                                               "  Average \t14% "},
                     true});

    InfoState plain = weighted;
    plain.average.useTestResults = false;
    // The same four percents without weights: (16.67 + 11.67 + 21.67 + 14.17) / 4 = 16.04, so 16%.
    // The scores still shift the single cycles.
    cases.push_back({"EnhancedPlainMeanAverage", plain,
                     enhancedAge + QStringList{"  Physical \t17% ", "  Emotional \t12% ",
                                               "  Intellectual \t22% ", "  Intuitional \t14% ",
                                               "  Average \t16% "},
                     true});

    InfoState noMembers = weighted;
    noMembers.average.members = {false, false, false, false};
    // An Average without members is 0 instead of a division by zero, and 0 is shown as 50 * (0 +
    // 1) = 50%.
    cases.push_back({"EnhancedAverageWithoutMembersIsFifty", noMembers,
                     enhancedAge + QStringList{"  Physical \t17% ", "  Emotional \t12% ",
                                               "  Intellectual \t22% ", "  Intuitional \t14% ",
                                               "  Average \t50% "},
                     true});

    InfoState nobody = weighted;
    nobody.first.reset();
    // Copied from a state that does produce lines, so the missing person alone empties the result.
    cases.push_back({"PersonalWithoutPersonIsEmpty", nobody, {}, std::nullopt});

    InfoState onlyFirst = weighted;
    onlyFirst.mode = PersonsMode::Compatibility;
    // One person is not enough in this mode: the text stays empty and does not fall back to the
    // personal form.
    cases.push_back({"CompatibilityWithOnePersonIsEmpty", onlyFirst, {}, std::nullopt});

    // The selected day lies one day after Bob's birth and one day before Ann's.
    cases.push_back({"CompatibilityStandardPhases",
                     CompatibilityState(ShapeMode::Standard, Person("Ann", Date(1999, 9, 16)),
                                        Person("Bob", Date(1999, 9, 14)), Date(1999, 9, 15)),
                     {"Phases for Ann and Bob", " ", " ", "  Physical \tNegative\t\tPositive",
                      "  Emotional \tNegative\t\tPositive", "  Intellectual \tNegative\t\tPositive",
                      "  Intuitional \tNegative\t\tPositive", "  Average \tNegative\t\tPositive"},
                     false});

    // Negative weights make S negative: the Average is judged on the sum
    // before the division, whose sign is the opposite of the Average's here.
    InfoState negative = CompatibilityState(ShapeMode::Standard, Person("Ann", Date(1999, 9, 14)),
                                            Person("Bob", Date(1999, 9, 14), {-50, -50, -50, -50}),
                                            Date(1999, 9, 15));
    negative.average.useTestResults = true;
    // One day after birth every cycle is above 0. Bob's weights of -50 make the weighted sum
    // negative, so his Average reads Negative, although dividing by the weight sum of -200 would
    // turn it positive again. Ann's weights of 50 keep both signs the same.
    cases.push_back({"CompatibilityStandardAverageJudgedBeforeDivision",
                     negative,
                     {"Phases for Ann and Bob", " ", " ", "  Physical \tPositive\t\tPositive",
                      "  Emotional \tPositive\t\tPositive", "  Intellectual \tPositive\t\tPositive",
                      "  Intuitional \tPositive\t\tPositive", "  Average \tPositive\t\tNegative"},
                     false});

    // Scores of 100 lower Bob's cycles from 17% to 12%, and his Average with them, since all four
    // are equal. These lines end right after the percent sign, unlike the personal ones, which end
    // in a blank.
    cases.push_back({"CompatibilityEnhancedPercentsWithoutBlank",
                     CompatibilityState(ShapeMode::Enhanced, Person("Ann", Date(1999, 9, 1)),
                                        Person("Bob", Date(1999, 9, 1), {100, 100, 100, 100}),
                                        Date(1999, 9, 1)),
                     {"Percents for Ann and Bob", " ", " ", "  Physical \t17%\t\t12%",
                      "  Emotional \t17%\t\t12%", "  Intellectual \t17%\t\t12%",
                      "  Intuitional \t17%\t\t12%", "  Average \t17%\t\t12%"},
                     false});
    return cases;
}

// Adds no state of its own; it ties the parameter type to the test and its instantiation.
class DayInfoTable : public ::testing::TestWithParam<DayInfoCase> {};

TEST_P(DayInfoTable, BuildsTheExactLines) {
    const DayInfoText text = BuildDayInfo(GetParam().state);
    EXPECT_EQ(text.lines, GetParam().lines);
    // Compares the optionals, so an empty one does not match false.
    EXPECT_EQ(text.wordWrap, GetParam().wordWrap);
}

// GoogleTest builds the test names from these case names, so they have to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(States, DayInfoTable, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

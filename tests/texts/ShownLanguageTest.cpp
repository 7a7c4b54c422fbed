// The texts a person reads go through translation: under the test language
// every one of them comes out marked, with nothing but the persons' names
// (and the program's) left outside the marks; and the lived-time counts
// choose their plural forms by a number of the same plural class.
#include "TextsTestUtil.h"
#include "support/PseudoLanguage.h"
#include "texts/AdditionalInfoText.h"
#include "texts/CrisisCalendar.h"
#include "texts/CrisisReminders.h"
#include "texts/DayInfoText.h"
#include "texts/PeriodText.h"
#include "texts/PrintTexts.h"
#include "texts/SearchExport.h"
#include "texts/ShownWords.h"

#include "model/Age.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

#include <cstdint>

namespace pelmora::texts {
namespace {

using namespace std::chrono;
using model::ComponentKind;
using model::ShapeMode;
using testing::Date;
using testsupport::ScopedPseudoLanguage;
using testsupport::UnmarkedLetters;

// These strings may stand outside the marks. A sample person with any other name would make
// ExpectMarked fail, so a new name in these tests has to be added here as well.
const QStringList Names = {"Ann", "Bob", "Pelmora"};

// Every letter of the texts lies in a mark, but for the names; values such
// as "58%" have none, so at least one text must show a mark.
void ExpectMarked(const QStringList& texts, const char* where) {
    // The trace adds the label to each failure below, since one test calls this function for many
    // states.
    SCOPED_TRACE(where);
    bool marked = false;
    for (const QString& text : texts) {
        // The flag gathers over the whole list, so "58%" passes beside a marked text, while a list
        // of bare values or an empty list fails the last check.
        marked = marked || text.contains(QLatin1Char('['));
        EXPECT_EQ(UnmarkedLetters(text, Names), "") << text.toStdString();
    }
    EXPECT_TRUE(marked) << texts.join(" | ").toStdString();
}

// Drops the placement and keeps only the words, so that printed output can go through ExpectMarked
// like any other text.
QStringList TextsOf(const PlacedTexts& placed) {
    QStringList texts;
    for (const PlacedText& t : placed) {
        texts << t.text;
    }
    return texts;
}

// Both persons are filled in for every mode, so one state serves Personal and Compatibility alike.
// Their names come from the exempt list, and only the first person's birth date varies.
InfoState State(PersonsMode mode, ShapeMode shape, sys_days birth = Date(1970, 3, 14)) {
    InfoState state;
    state.mode = mode;
    state.shape = shape;
    state.first = InfoPerson{"Ann", birth, {50, 50, 50, 50}};
    state.second = InfoPerson{"Bob", Date(1972, 11, 2), {60, 40, 50, 70}};
    state.periodStart = Date(1999, 9, 1);
    state.column = 7;
    return state;
}

// Personal and Compatibility in both shapes, and a person born after the
// selected day.
std::vector<std::pair<const char*, InfoState>> States() {
    // The default birth in 1970 lies before the period of September 1999, and the 2001 birth lies
    // after it, which brings out the texts for a person not yet born.
    return {{"personal standard", State(PersonsMode::Personal, ShapeMode::Standard)},
            {"personal enhanced", State(PersonsMode::Personal, ShapeMode::Enhanced)},
            {"compatibility standard", State(PersonsMode::Compatibility, ShapeMode::Standard)},
            {"compatibility enhanced", State(PersonsMode::Compatibility, ShapeMode::Enhanced)},
            {"not born yet standard",
             State(PersonsMode::Personal, ShapeMode::Standard, Date(2001, 1, 1))},
            {"not born yet enhanced",
             State(PersonsMode::Personal, ShapeMode::Enhanced, Date(2001, 1, 1))}};
}

TEST(ShownLanguageTest, DayInformationIsTranslated) {
    // The test language holds only while this object lives, so it is created before any text is
    // built.
    const ScopedPseudoLanguage pseudo;
    for (const auto& [name, state] : States()) {
        ExpectMarked(BuildDayInfo(state).lines, name);
    }
    ExpectMarked({DayInfoCaption(Date(1999, 9, 1), 7), TodayCaption(Date(1999, 9, 7)),
                  MonthCaption(year_month_day{Date(1999, 9, 1)}),
                  ChartDescription(Date(1999, 9, 1), 7)},
                 "captions");
    // January makes the previous month fall in another year, December 1998.
    const NavigationHints hints = NavigationHintsFor(year_month_day{Date(1999, 1, 1)});
    ExpectMarked({hints.prevMonth, hints.nextMonth}, "hints");
}

TEST(ShownLanguageTest, AdditionalInfoIsTranslatedInEveryForm) {
    const ScopedPseudoLanguage pseudo;
    for (const auto& [name, state] : States()) {
        // Each tab is built for each state, as the form that comes back decides which fields hold
        // text. The caption, memo lines and lists are checked as one list, so a part made only of
        // values does not fail by itself.
        for (int tab = 1; tab <= 5; ++tab) {
            const AdditionalInfoText info = BuildAdditionalInfo(state, tab);
            QStringList texts{info.caption};
            texts << info.memoLines;
            if (info.form == AdditionalForm::DayLists) {
                texts << info.lists.leftHeader << info.lists.rightHeader << info.lists.left
                      << info.lists.right;
            }
            ExpectMarked(texts, name);
        }
    }
    ExpectMarked({DayFullText(Date(1999, 9, 1), 6)}, "full day");
}

TEST(ShownLanguageTest, PrintTextsAreTranslated) {
    const ScopedPseudoLanguage pseudo;
    const PrintFont font{50, [](const QString& text) { return 10 * int(text.size()); }};
    for (const auto& [name, state] : States()) {
        // Wide enough for one line and so narrow that the titles take two.
        for (int width : {5000, 100}) {
            ExpectMarked(TextsOf(BuildPrintedDayInfo(state, 0, 0, width, font)), name);
        }
        ExpectMarked(TextsOf(BuildPrintedMonthBalance(state, 0, 0, font)), name);
        ExpectMarked({BuildPersonsLine(state).Line(), BuildPersonsLine(state).FirstLine(),
                      PersonsLine::AndLine(), ModeCaption(state.mode, state.shape),
                      PeriodCaption(state)},
                     name);
        for (const LegendEntry& entry : BuildLegendEntries(state, ComponentKind::Emotional)) {
            ExpectMarked({entry.name}, name);
        }
    }
    // The compatibility table needs two persons, so it is built from a pair here and not in the
    // loop over all states.
    const InfoState pair = State(PersonsMode::Compatibility, ShapeMode::Standard);
    for (int width : {5000, 100}) {
        ExpectMarked(TextsOf(BuildPrintedCompatibility(pair, 0, 0, width, font)), "table");
    }
    // Without a second name, entry 1 has to fall back on words of the program, and those must be
    // marked too. The index relies on Compatibility giving at least two entries.
    ExpectMarked({BuildLegendEntries(PersonsMode::Compatibility, ComponentKind::Average, "Ann",
                                     std::nullopt)[1]
                      .name},
                 "legend without a second person");
    ExpectMarked({PrintedAtText(QDateTime(QDate(2026, 12, 5), QTime(9, 7))), AverageMembersHead,
                  AverageMembersText({true, true, false, true}), BestDayHead, WorstDayHead,
                  DayListKindName(1), DayListKindName(2)},
                 "page");
    ExpectMarked(GradationNote(model::Gradation{}), "gradation");
    for (int kind : {1, 2}) {
        ExpectMarked(DayListCutMessage(kind, ComponentKind::Intuitional).split(QLatin1Char('\n')),
                     "cut list");
    }
}

TEST(ShownLanguageTest, RemindersAndExportedTitlesAreTranslated) {
    const ScopedPseudoLanguage pseudo;
    const sys_days day = Date(2027, 1, 3);
    // One, two and three components, with the flag both ways, so that the singular and the joined
    // wordings are all built.
    const std::vector<CrisisReminder> reminders = {
        {"Ann", day, false, {ComponentKind::Physical}},
        {"Ann", day, true, {ComponentKind::Physical}},
        {"Ann", day, false, {ComponentKind::Physical, ComponentKind::Emotional}},
        {"Ann",
         day,
         true,
         {ComponentKind::Physical, ComponentKind::Emotional, ComponentKind::Intuitional}}};
    for (const CrisisReminder& reminder : reminders) {
        ExpectMarked({ReminderSummary(reminder), ReminderBody(reminder)}, "reminder");
    }
    ExpectMarked(TrayTipText(WatchedPerson{"Ann", Date(1990, 5, 17)}, day, reminders)
                     .split(QLatin1Char('\n')),
                 "tray tip");

    // The 40 days must contain at least one crisis day for this birth date: with none there would
    // be no marked line, and ExpectMarked would fail.
    const std::vector<CrisisPerson> persons = {{"Ann", Date(1990, 5, 17)}};
    const auto crisisDays = CollectCrisisDays(persons, day, day + days{40});
    // "2027-01-05 [Physical crisis for Ann~~]": the date is ISO in every language.
    ExpectMarked(QString::fromStdString(CrisisDaysText(persons, crisisDays))
                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 "crisis days");
    ExpectMarked({FoundDaysHeader(true), FoundDaysHeader(false, 3)}, "search headers");
    const std::vector<FoundDay> found = {{year_month_day{day}, true, 80},
                                         {year_month_day{day + days{1}}, false, 20}};
    for (const std::string& ics : {FoundDaysICalendar(found, "Ann", sys_seconds{}),
                                   FoundDaysICalendar(found, "", sys_seconds{}),
                                   CrisisDaysICalendar(persons, crisisDays, sys_seconds{})}) {
        QStringList shown;
        // Lines are read without unfolding. The names and titles used here must keep a summary
        // within 75 octets, as a continuation line starts with a blank and would be taken for an
        // untranslated field.
        for (const QString& line : QString::fromStdString(ics).split(QStringLiteral("\r\n"))) {
            if (line.startsWith("SUMMARY:") || line.startsWith("CATEGORIES:")) {
                // Takes everything after the first colon, later colons included, so the field's
                // own name is not counted as unmarked letters.
                shown << line.section(QLatin1Char(':'), 1);
            } else {
                // The names of the fields and the UIDs stay as they are.
                EXPECT_FALSE(line.contains(QLatin1Char('['))) << line.toStdString();
            }
        }
        ExpectMarked(shown, "calendar");
    }
}

// English keeps each date's year form: the Day information's caption gives
// the year as a number, the other long dates in four digits.
TEST(ShownLanguageTest, EnglishDatesKeepTheirYearForms) {
    // Columns count from 1: column 5 of a period starting on February 1 is February 5.
    EXPECT_EQ(DayInfoCaption(Date(812, 2, 1), 5), "Day info - Sunday, February 05, 812");
    EXPECT_EQ(TodayCaption(Date(999, 12, 31)), "Today is Tuesday, December 31, 0999");
    InfoState early = State(PersonsMode::Personal, ShapeMode::Standard, Date(812, 2, 5));
    EXPECT_EQ(BuildPersonsLine(early).Line(), " for Ann (born on February 05, 0812)");
    EXPECT_EQ(SearchDayText(year_month_day{Date(812, 2, 5)}), "February 05, 812");
}

// The plural rules of Pelmora's languages, by the number that chooses the form.
int RussianForm(std::int64_t n) {
    // Form 0 is for 1, 21 and 101, but not 11 or 111, which end in 1 and still take form 2.
    if (n % 10 == 1 && n % 100 != 11) {
        return 0;
    }
    // The whole && chain is the condition of the ?: here. 22 and 122 give form 1; 12 and 112 fail
    // the test on the last two digits and give form 2.
    return n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % 100 >= 20) ? 1 : 2;
}
int FrenchForm(std::int64_t n) {
    // Zero shares the singular with 1, unlike in German below.
    return n <= 1 ? 0 : 1;
}
int GermanForm(std::int64_t n) {
    return n == 1 ? 0 : 1;
}

TEST(ShownLanguageTest, BigCountsChooseThePluralFormOfTheirOwnNumber) {
    // Every count up to 2300 covers the step from plain to grouped numbers at 1,000. The big ones
    // end in 00, 01, 11, 13 and 22, which between them reach all three Russian forms.
    std::vector<std::int64_t> counts;
    for (std::int64_t n = 0; n <= 2300; ++n) {
        counts.push_back(n);
    }
    // Counts past an int: the seconds of thousands of years.
    for (std::int64_t n : {315537897600LL, 315537897601LL, 315537897611LL, 315537897622LL,
                           315537897613LL, 99999999999LL, 100000000000LL, 1000000001LL}) {
        counts.push_back(n);
    }
    for (std::int64_t count : counts) {
        // The empty separator leaves the digits unbroken, so the plural number may not depend on
        // finding a group mark.
        for (const char* separator : {",", ".", "\u00a0", ""}) {
            const QString grouped = QString::fromStdString(model::GroupThousands(count, separator));
            const int n = PluralNumber(grouped);
            // ASSERT stops at the first mismatch, which keeps one broken rule from reporting
            // thousands of counts.
            ASSERT_EQ(RussianForm(n), RussianForm(count)) << grouped.toStdString();
            ASSERT_EQ(FrenchForm(n), FrenchForm(count)) << grouped.toStdString();
            ASSERT_EQ(GermanForm(n), GermanForm(count)) << grouped.toStdString();
        }
    }
    // 1000 plus the last two digits, 60. Those two digits settle the Russian form, and the 1000
    // keeps a large count ending in 00 or 01 from looking like 0 or 1 to French and German.
    EXPECT_EQ(PluralNumber("12,960"), 1060);
    EXPECT_EQ(PluralNumber("999"), 999);
}

// Gives every text as its plural number and the text: "1060|%1 minutes".
class NumberTranslator : public QTranslator {
public:
    // Qt replaces %n with the number after this returns, and LivedCountText's count takes the
    // place of %1. A negative n means a text without a count; the null string makes Qt use the
    // source text.
    QString translate(const char*, const char* source, const char*, int n) const override {
        return n < 0 ? QString() : QStringLiteral("%n|") + QString::fromUtf8(source);
    }
    // A QTranslator with no file loaded counts as empty. This one makes its texts in code, so it
    // has to say otherwise to be installed successfully.
    bool isEmpty() const override { return false; }
};

TEST(ShownLanguageTest, LivedCountsGiveTheirPluralNumberToTheTranslation) {
    NumberTranslator translator;
    // The translator installed last is asked first. The checks below are EXPECT and not ASSERT, so
    // a failure still reaches the removal, and the English check after it sees no translator.
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(LivedCountText(LivedUnit::Minutes, "12,960"), "1060|12,960 minutes");
    // Ends in 21, so the number is 1000 + 21 = 1021, which takes the Russian singular just as
    // 930,441,621 does.
    EXPECT_EQ(LivedCountText(LivedUnit::Seconds, "930,441,621"), "1021|930,441,621 seconds");
    EXPECT_EQ(LivedCountText(LivedUnit::Days, "1"), "1|1 days");
    EXPECT_EQ(LivedCountText(LivedUnit::Hours, "0"), "0|0 hours");
    QCoreApplication::removeTranslator(&translator);
    // English keeps its one form for every count.
    EXPECT_EQ(LivedCountText(LivedUnit::Days, "1"), "1 days");
}

} // namespace
} // namespace pelmora::texts

// What the import preview tells the user about each entry, and the date
// orders it offers, come through translation whole, the names filled in.
#include "MarkedTexts.h"
#include "contacts/BirthdayText.h"
#include "contacts/ImportPreview.h"

#include <gtest/gtest.h>

namespace pelmora::contacts {
namespace {

using namespace std::chrono;

ContactEntry Entry(const QString& name, BirthdayProblem problem = BirthdayProblem::None) {
    ContactEntry entry;
    entry.name = name;
    entry.birthday = {problem == BirthdayProblem::None ? std::optional(sys_days{year{1980} / 6 / 1})
                                                       : std::nullopt,
                      problem};
    return entry;
}

TEST(TranslatedTextsTest, EveryDecisionAndProblemIsTranslated) {
    const storage::testing::MarkingLanguage marking;
    // One entry for each thing that can happen to it.
    ImportPreview preview({Entry("New"), Entry("Anna"), Entry("A name far longer than twenty"),
                           Entry("Line\nbreak"), Entry("Bob"), Entry("bob"), Entry(""),
                           Entry("No date", BirthdayProblem::Missing),
                           Entry("No year", BirthdayProblem::NoYear),
                           Entry("Bad date", BirthdayProblem::Unreadable), Entry("Carl")},
                          {"Anna", "Dora"});
    QStringList shown;
    for (int row = 0; row < preview.RowCount(); ++row) {
        shown << DecisionText(preview.Row(row));
    }
    preview.SetChosen(1, true);
    shown << DecisionText(preview.Row(1)); // an update
    // The problems of edited names: a person's, another row's, and no name.
    preview.SetName(0, "dora");
    preview.SetName(10, "Bob");
    preview.SetName(2, " ");
    const QStringList named{"Dora", "Bob"};
    const QStringList problems{preview.Problem(0), preview.Problem(10), preview.Problem(2)};
    EXPECT_TRUE(problems[0].contains("Dora")) << problems[0].toStdString();
    EXPECT_TRUE(problems[1].contains("Bob")) << problems[1].toStdString();
    shown << problems;
    for (const DateOrder order :
         {DateOrder::YearMonthDay, DateOrder::DayMonthYear, DateOrder::MonthDayYear}) {
        shown << DateOrderText(order);
    }
    for (const QString& text : shown) {
        EXPECT_TRUE(text.startsWith(u'[')) << text.toStdString();
        EXPECT_EQ(testsupport::UnmarkedLetters(text, named).toStdString(), "")
            << text.toStdString();
    }
}

} // namespace
} // namespace pelmora::contacts

// The import preview: what happens to each entry, the proposed names, and
// the user's changes to ticks and names.
#include "contacts/ImportPreview.h"

#include <gtest/gtest.h>

namespace pelmora::contacts {
namespace {

using namespace std::chrono;

constexpr sys_days Born = sys_days{year{1980} / 6 / 1};

ContactEntry Dated(const QString& name) {
    ContactEntry entry;
    entry.name = name;
    entry.birthday = {Born, BirthdayProblem::None};
    return entry;
}

ContactEntry Undated(const QString& name, BirthdayProblem problem) {
    ContactEntry entry;
    entry.name = name;
    entry.birthday = {std::nullopt, problem};
    return entry;
}

struct RowCase {
    ImportDecision decision;
    const char* name;
    bool chosen;
    const char* text;
};

TEST(ImportPreview, DecisionsAndProposals) {
    const QStringList persons = {"Anna", "Bob 2"};
    const ImportPreview preview(
        {
            Dated("  New Person "),
            Dated("ANNA"),
            Dated("A name far longer than twenty"),
            Dated("Line\nbreak [x]"),
            Dated("Bob"),
            Dated("bob"),
            Dated("Bob"),
            Dated("[]"),
            Undated("No date", BirthdayProblem::Missing),
            Undated("No year", BirthdayProblem::NoYear),
            Undated("Bad date", BirthdayProblem::Unreadable),
            Dated("   "),
            Dated("A name far longer than twenty too"),
        },
        persons);
    const RowCase expected[] = {
        {ImportDecision::Add, "New Person", true, "Added"},
        {ImportDecision::AlreadyThere, "Anna", false, "Already there: skip"},
        {ImportDecision::NeedsChange, "A name far longer th", true,
         "Needs a change: longer than 20 characters"},
        {ImportDecision::NeedsChange, "Line break x", true,
         "Needs a change: characters a name may not hold"},
        {ImportDecision::Add, "Bob", true, "Added"},
        // "Bob 2" is a person already: the next free number
        {ImportDecision::NeedsChange, "bob 3", true,
         "Needs a change: an earlier entry has this name"},
        {ImportDecision::NeedsChange, "Bob 4", true,
         "Needs a change: an earlier entry has this name"},
        {ImportDecision::LeftOut, "[]", false, "Left out: no name"},
        {ImportDecision::LeftOut, "No date", false, "Left out: no birthday"},
        {ImportDecision::LeftOut, "No year", false, "Left out: a birthday without a year"},
        {ImportDecision::LeftOut, "Bad date", false, "Left out: the date cannot be read"},
        {ImportDecision::LeftOut, "", false, "Left out: no name"},
        // the same cut as row 2: two entries never get the same proposal
        {ImportDecision::NeedsChange, "A name far longer 2", true,
         "Needs a change: longer than 20 characters"},
    };
    ASSERT_EQ(preview.RowCount(), static_cast<int>(std::size(expected)));
    for (int row = 0; row < preview.RowCount(); ++row) {
        const RowCase& want = expected[row];
        EXPECT_EQ(preview.Row(row).decision, want.decision) << "row " << row;
        EXPECT_EQ(preview.Row(row).name.toStdString(), want.name) << "row " << row;
        EXPECT_EQ(preview.Row(row).chosen, want.chosen) << "row " << row;
        EXPECT_EQ(DecisionText(preview.Row(row)).toStdString(), want.text) << "row " << row;
        EXPECT_TRUE(preview.Problem(row).isEmpty()) << "row " << row;
    }
    EXPECT_EQ(preview.Counts().added, 2);
    EXPECT_EQ(preview.Counts().alreadyThere, 1);
    EXPECT_EQ(preview.Counts().needsChange, 5);
    EXPECT_EQ(preview.Counts().leftOut, 5);
    EXPECT_EQ(preview.ChosenToAdd(), 7);
    EXPECT_EQ(preview.ChosenToUpdate(), 0);
    EXPECT_EQ(preview.ProblemCount(), 0);
}

// Many entries of one name get the numbers in turn, past those taken by
// persons (letter case ignored), the long name cut to leave room for them.
TEST(ImportPreview, ManyEntriesOfOneNameAreNumberedInTurn) {
    std::vector<ContactEntry> entries;
    for (int i = 0; i < 12; ++i) {
        entries.push_back(Dated("Eve"));
        entries.push_back(Dated("Twenty characters ok"));
    }
    const ImportPreview preview(std::move(entries), {"Eve 5", "twenty characters 3"});
    QStringList eves;
    QStringList longNames;
    for (int row = 0; row < preview.RowCount(); row += 2) {
        eves.append(preview.Row(row).name);
        longNames.append(preview.Row(row + 1).name);
    }
    EXPECT_EQ(eves, QStringList({"Eve", "Eve 2", "Eve 3", "Eve 4", "Eve 6", "Eve 7", "Eve 8",
                                 "Eve 9", "Eve 10", "Eve 11", "Eve 12", "Eve 13"}));
    EXPECT_EQ(
        longNames,
        QStringList({"Twenty characters ok", "Twenty characters 2", "Twenty characters 4",
                     "Twenty characters 5", "Twenty characters 6", "Twenty characters 7",
                     "Twenty characters 8", "Twenty characters 9", "Twenty characters 10",
                     "Twenty characters 11", "Twenty characters 12", "Twenty characters 13"}));
}

// A name the entry has as it is claims it before any proposal: the proposal
// for the long name must not take the name a later entry has.
TEST(ImportPreview, NamesAsTheyAreComeBeforeProposals) {
    const ImportPreview preview({Dated("Maximilian Alexander B"), Dated("Maximilian Alexander")},
                                {});
    EXPECT_EQ(preview.Row(0).name, "Maximilian Alexand 2");
    EXPECT_EQ(preview.Row(1).name, "Maximilian Alexander");
}

TEST(ImportPreview, TicksAndEditedNames) {
    ImportPreview preview(
        {Dated("Anna"), Dated("Carl"), Dated("Dora"), Undated("E", BirthdayProblem::Missing)},
        {"anna", "Bert"});
    // Updating the person already there: its spelling, its date.
    preview.SetChosen(0, true);
    EXPECT_EQ(DecisionText(preview.Row(0)), "Already there: update the birth date");
    // A row left out cannot be ticked.
    EXPECT_FALSE(preview.CanChoose(3));
    preview.SetChosen(3, true);
    EXPECT_FALSE(preview.Row(3).chosen);
    // Names of persons already there stay.
    EXPECT_FALSE(preview.CanRename(0));

    // An edited name is judged as the editor judges it, against the persons
    // and the other ticked rows.
    preview.SetName(1, "Bert");
    EXPECT_EQ(preview.Problem(1), "Person Bert already exists.");
    preview.SetName(1, "Dora");
    EXPECT_EQ(preview.Problem(1), "Another row has the name Dora.");
    EXPECT_EQ(preview.Problem(2), "Another row has the name Dora.");
    EXPECT_EQ(preview.ProblemCount(), 2);
    preview.SetChosen(2, false); // unticking one of the two ends the clash
    EXPECT_EQ(preview.ProblemCount(), 0);
    preview.SetName(1, " Dora");
    EXPECT_FALSE(preview.Problem(1).isEmpty());
    preview.SetName(1, "Carla");
    EXPECT_EQ(preview.ProblemCount(), 0);

    const std::vector<storage::ImportedPerson> chosen = preview.ChosenPersons();
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0].name, "anna");
    EXPECT_TRUE(chosen[0].update);
    EXPECT_EQ(chosen[0].birthDate, Born);
    EXPECT_EQ(chosen[1].name, "Carla");
    EXPECT_FALSE(chosen[1].update);
    EXPECT_EQ(preview.ChosenToAdd(), 1);
    EXPECT_EQ(preview.ChosenToUpdate(), 1);
}

TEST(ImportPreview, CleanedNames) {
    EXPECT_EQ(CleanedName("a\tb\r\nc"), "a b c");
    EXPECT_EQ(CleanedName("[Boss]  Jones"), "Boss Jones");
    EXPECT_EQ(CleanedName("[]"), "");
    // a character outside the basic plane is not cut in half
    const QString wide = QString(19, u'x') + QString::fromUtf8("😀");
    EXPECT_EQ(CleanedName(wide + "y"), QString(19, u'x'));
}

} // namespace
} // namespace pelmora::contacts

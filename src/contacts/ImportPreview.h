#pragma once

#include "contacts/ContactEntry.h"
#include "storage/PersonStore.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace pelmora::contacts {

// What the import does with an entry.
enum class ImportDecision {
    Add,          // a new person under the entry's name
    AlreadyThere, // a person of that name exists (case ignored): skip, or update its birth date
    NeedsChange,  // the name cannot be stored as it is: a proposed name instead
    LeftOut,      // no person can be made of the entry
};

// Why an entry needs a change, or is left out.
enum class EntryReason {
    None,
    TooLong,        // the name is longer than a name may be
    Forbidden,      // the name holds characters a name may not hold
    SameAsAnother,  // an earlier entry has the same name
    NoBirthday,     // left out: no birthday
    NoYear,         // left out: a birthday without a year
    UnreadableDate, // left out: a birthday that cannot be read
    EmptyName,      // left out: no name
};

struct PreviewRow {
    std::size_t entry = 0; // index of the entry
    ImportDecision decision = ImportDecision::Add;
    EntryReason reason = EntryReason::None;
    // The name as it will be stored: the entry's name without blanks around
    // it, the proposal, or the spelling of the person already there.
    QString name;
    // Ticked: it will be written. New persons start ticked; a person already
    // there starts unticked (skip), ticked means its birth date is updated.
    bool chosen = false;
};

// The decisions of each kind, as made before the user changed anything.
struct PreviewCounts {
    int added = 0;
    int alreadyThere = 0;
    int needsChange = 0;
    int leftOut = 0;
};

// The preview of an import: one row per entry, in the entries' order, with
// the decision and the name that would be stored. Names are judged by the
// person name rules (storage/PersonName.h). A proposal is the name with line
// breaks and other control characters made blanks, "[" and "]" dropped,
// blanks single, cut to the longest name; then made unique among the persons
// and the names of the other entries with " 2", " 3" ... so that two entries
// never get the same name. Entries whose names are fine claim them first, in
// file order; proposals come after.
//
// The user may untick rows and edit the name of a new person; Problem() then
// tells why a ticked row cannot be written as it stands.
// The persons there now by their case-folded names, as a preview looks them
// up; put together a part of the list at a time for a long list. It keeps
// the list (shared, not copied) and a table of numbers into it, so that a
// long list costs no string of its own to hold or to free.
class KnownPersons {
public:
    // Every person of the list.
    static KnownPersons AllOf(const QStringList& persons);
    // Adds persons [from, from + count) of the list (PersonStore::ListPersons);
    // every part comes from the same list.
    void Add(const QStringList& persons, qsizetype from, qsizetype count);
    // The person's spelling of the case-folded name; nullopt when none.
    std::optional<QString> Find(const QString& folded) const;
    bool Contains(const QString& folded) const { return Find(folded).has_value(); }

private:
    struct Slot {
        quint32 hash = 0;
        qint32 person = -1; // the place in persons_; -1 for a free place
    };
    QStringList persons_;
    std::vector<Slot> slots_;
};

class ImportPreview {
public:
    // persons: the names of the persons there now (PersonStore::ListPersons).
    ImportPreview(std::vector<ContactEntry> entries, const QStringList& persons);
    // The same, with the persons already looked up.
    ImportPreview(KnownPersons persons, std::vector<ContactEntry> entries);

    int RowCount() const { return static_cast<int>(rows_.size()); }
    const PreviewRow& Row(int row) const { return rows_[static_cast<std::size_t>(row)]; }
    const ContactEntry& Entry(int row) const { return entries_[Row(row).entry]; }
    const PreviewCounts& Counts() const { return counts_; }

    // Ticked rows that add a person, and ticked rows that update one.
    int ChosenToAdd() const;
    int ChosenToUpdate() const;

    // Rows left out cannot be ticked.
    bool CanChoose(int row) const;
    void SetChosen(int row, bool chosen);
    // The names of new persons can be edited; of persons already there, not.
    bool CanRename(int row) const;
    void SetName(int row, const QString& name);

    // Why the row, ticked, cannot be written (an edited name that is not a
    // valid name, or that a person or another ticked row has); empty when it
    // can, or when it is not ticked.
    QString Problem(int row) const;
    // Ticked rows with a problem.
    int ProblemCount() const { return problems_; }

    // The ticked rows as the store writes them.
    std::vector<storage::ImportedPerson> ChosenPersons() const;

private:
    void CountDecision(ImportDecision decision);
    bool AddsPerson(const PreviewRow& row) const;
    void Claim(std::size_t row, int change);
    void CountProblems();

    std::vector<ContactEntry> entries_;
    std::vector<PreviewRow> rows_;
    std::vector<QString> folded_; // each row's name, case folded
    PreviewCounts counts_;
    KnownPersons persons_;
    QHash<QString, int> claims_; // case-folded name -> ticked new persons of that name
    int problems_ = 0;
};

// The "what happens" text of a row: "Added", "Already there: skip",
// "Already there: update the birth date", "Needs a change: longer than 20
// characters", "Left out: no birthday", ...
QString DecisionText(const PreviewRow& row);

// The proposal for a name that cannot be stored, before it is made unique;
// empty when nothing of the name remains.
QString CleanedName(const QString& name);

} // namespace pelmora::contacts

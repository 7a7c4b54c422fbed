/*
 * Turns the entries of an address-book file into rows that a user can tick and rename before
 * anything is stored. The constructor decides every row in two passes: names usable as they stand
 * claim their place first, then the others get a proposed name that avoids those claims. After
 * that only ticks and new persons' names change, and each edit updates a count of claims per
 * case-folded name, from which clashes between ticked rows are told. Persons already stored are
 * found through a hash table of positions in their list. ChosenPersons() finally hands over the
 * ticked rows.
 */
#include "contacts/ImportPreview.h"

#include "storage/FillIn.h"
#include "storage/PersonName.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <algorithm>

namespace pelmora::contacts {
namespace {

// Control characters include tab, carriage return and line feed; the two separator categories hold
// U+2028 and U+2029.
bool BreaksLine(QChar c) {
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

// Only picks the reason shown for a name that storage::IsValidPersonName() has already refused; it
// does not decide whether a name is valid.
bool HasForbidden(const QString& name) {
    return std::any_of(name.begin(), name.end(),
                       [](QChar c) { return BreaksLine(c) || c == u'[' || c == u']'; });
}

// The start of the text that fits into length characters, without a blank
// at its end or half a character.
QString CutTo(const QString& text, qsizetype length) {
    QString cut = text.left(length);
    // QString counts UTF-16 units, so a cut between the two halves of a surrogate pair leaves a
    // lone high half at the end, which is dropped.
    if (!cut.isEmpty() && cut.back().isHighSurrogate()) {
        cut.chop(1);
    }
    // The cut may fall just behind a blank, so trimming comes last; the result can be shorter than
    // length.
    return cut.trimmed();
}

// The name, or the name with " 2", " 3" ... that is not taken yet.
// The case-folded names of the persons there and of the rows' claims.
struct TakenNames {
    // A reference, so the KnownPersons it is made from must stay in place as long as this struct
    // is used.
    const KnownPersons& persons;
    QSet<QString> claimed;

    bool Contains(const QString& folded) const {
        return persons.Contains(folded) || claimed.contains(folded);
    }
    void Insert(const QString& folded) { claimed.insert(folded); }
};

// lastNumbers: the number given last to each name, for the next call. Taken
// names are only ever added, so every number up to that one is still taken
// and the search goes on from there: many entries of one name cost one try
// each, not one for every entry before them.
QString UniqueName(const QString& name, const TakenNames& taken, QHash<QString, int>& lastNumbers) {
    if (!taken.Contains(storage::CaseFoldedName(name))) {
        return name;
    }
    // A name seen for the first time gets 0 here, so its search starts at 2. The key is the exact
    // spelling: "Ann" and "ANN" count separately, and the check against the taken names keeps
    // their results apart.
    int& last = lastNumbers[name];
    for (int number = std::max(2, last + 1);; ++number) {
        const QString suffix = QStringLiteral(" %1").arg(number);
        // The suffix counts towards the longest name, so the name gives way to it: with a limit of
        // 20, " 2" leaves 18 units for the name and " 10" leaves 17.
        QString candidate = CutTo(name, storage::MaxPersonNameLength - suffix.size()) + suffix;
        if (!taken.Contains(storage::CaseFoldedName(candidate))) {
            last = number;
            return candidate;
        }
    }
}

// The birthday is judged before the name, so an entry lacking both is reported for its birthday.
// None as the result means that the birthday holds a whole date and the name is not empty.
EntryReason LeftOutReason(const ContactEntry& entry, const QString& name) {
    switch (entry.birthday.problem) {
    case BirthdayProblem::Missing:
        return EntryReason::NoBirthday;
    case BirthdayProblem::NoYear:
        return EntryReason::NoYear;
    case BirthdayProblem::Unreadable:
        return EntryReason::UnreadableDate;
    case BirthdayProblem::None:
        break;
    }
    return name.isEmpty() ? EntryReason::EmptyName : EntryReason::None;
}

} // namespace

// A line break becomes a blank so that the words around it stay apart, while brackets vanish
// without a gap: "Ann", a line feed and "[Lee]" give "Ann Lee". Blanks are made single before the
// cut, so that surplus ones do not use up the length.
QString CleanedName(const QString& name) {
    QString cleaned;
    cleaned.reserve(name.size());
    for (const QChar c : name) {
        if (BreaksLine(c)) {
            cleaned.append(u' ');
        } else if (c != u'[' && c != u']') {
            cleaned.append(c);
        }
    }
    return CutTo(cleaned.simplified(), storage::MaxPersonNameLength);
}

void KnownPersons::Add(const QStringList& persons, qsizetype from, qsizetype count) {
    // The first call keeps the list and sizes the table for all of it, not just for the part being
    // added, so later parts never need a larger table.
    if (slots_.empty()) {
        persons_ = persons;
        std::size_t capacity = 16;
        // The capacity is a power of two, which lets a mask replace the remainder, and at least
        // twice the number of persons: 100 persons give 256 places. At least half the places thus
        // stay free, and every probe ends at one.
        while (capacity < 2 * static_cast<std::size_t>(persons.size())) {
            capacity *= 2;
        }
        slots_.assign(capacity, Slot{});
    }
    const std::size_t mask = slots_.size() - 1;
    // The upper bound is clipped to the list, so the last part may ask for more persons than
    // remain.
    for (qsizetype i = from; i < std::min(persons_.size(), from + count); ++i) {
        const QString folded = storage::CaseFoldedName(persons_[i]);
        const auto hash = static_cast<quint32>(qHash(folded));
        // Linear probing: a place in use passes the search on to the next one, wrapping round at
        // the end of the table.
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            Slot& slot = slots_[at];
            if (slot.person < 0) {
                slot = Slot{hash, static_cast<qint32>(i)};
                break;
            }
            // Of two persons of one name (which the list never holds) the
            // first counts.
            if (slot.hash == hash && storage::CaseFoldedName(persons_[slot.person]) == folded) {
                break;
            }
        }
    }
}

// Expects a name that is already case folded, and must cut the hash to 32 bits and probe just as
// Add() does, or stored persons would be missed.
std::optional<QString> KnownPersons::Find(const QString& folded) const {
    if (slots_.empty()) {
        return std::nullopt;
    }
    const auto hash = static_cast<quint32>(qHash(folded));
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (slot.person < 0) {
            return std::nullopt;
        }
        // Comparing the stored hashes first spares folding the person's name again for nearly all
        // places that hold someone else.
        if (slot.hash == hash && storage::CaseFoldedName(persons_[slot.person]) == folded) {
            return persons_[slot.person];
        }
    }
}

KnownPersons KnownPersons::AllOf(const QStringList& persons) {
    KnownPersons known;
    known.Add(persons, 0, persons.size());
    return known;
}

ImportPreview::ImportPreview(std::vector<ContactEntry> entries, const QStringList& persons)
    : ImportPreview(KnownPersons::AllOf(persons), std::move(entries)) {}

// The parameter persons is moved from here, so the body has to use the member persons_.
ImportPreview::ImportPreview(KnownPersons persons, std::vector<ContactEntry> entries)
    : entries_(std::move(entries)), persons_(std::move(persons)) {
    // The names taken: those of the persons there, and those the rows claim.
    TakenNames taken{persons_, {}};
    taken.claimed.reserve(static_cast<qsizetype>(entries_.size()));
    claims_.reserve(static_cast<qsizetype>(entries_.size()));
    rows_.resize(entries_.size());
    folded_.resize(entries_.size());
    // Names that can be stored as they are claim them first, in file order.
    std::vector<std::size_t> proposals;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        PreviewRow& row = rows_[i];
        row.entry = i;
        row.name = entries_[i].name.trimmed();
        row.reason = LeftOutReason(entries_[i], row.name);
        const QString folded = storage::CaseFoldedName(row.name);
        folded_[i] = folded;
        if (row.reason != EntryReason::None) {
            // Looked up before the name is checked for validity, so a match with a stored person
            // is never given a proposal. The row takes over the stored spelling.
            row.decision = ImportDecision::LeftOut;
        } else if (const auto person = persons_.Find(folded)) {
            row.decision = ImportDecision::AlreadyThere;
            row.name = *person;
        } else if (storage::IsValidPersonName(row.name) && !taken.Contains(folded)) {
            row.decision = ImportDecision::Add;
            row.chosen = true;
            taken.Insert(folded);
        } else {
            // The name is invalid, or an earlier row has claimed it. A name that is both too long
            // and holds forbidden characters is reported as Forbidden.
            row.decision = ImportDecision::NeedsChange;
            row.reason = storage::IsValidPersonName(row.name) ? EntryReason::SameAsAnother
                         : HasForbidden(row.name)             ? EntryReason::Forbidden
                                                              : EntryReason::TooLong;
            proposals.push_back(i);
        }
    }
    QHash<QString, int> lastNumbers;
    for (const std::size_t i : proposals) {
        PreviewRow& row = rows_[i];
        // A name that merely repeats another is valid already and only needs a number; the others
        // are cleaned first.
        const QString cleaned =
            row.reason == EntryReason::SameAsAnother ? row.name : CleanedName(row.name);
        // A name made of nothing but brackets, such as "[]", ends here and turns from a change
        // into a row left out.
        if (cleaned.isEmpty()) {
            row.decision = ImportDecision::LeftOut;
            row.reason = EntryReason::EmptyName;
            continue;
        }
        row.name = UniqueName(cleaned, taken, lastNumbers);
        row.chosen = true;
        folded_[i] = storage::CaseFoldedName(row.name);
        // Claimed at once, so that the next proposal sees it.
        taken.Insert(folded_[i]);
    }
    // Counting waits until both passes are over, because the second one can still change a
    // decision, a name or a tick.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        CountDecision(rows_[i].decision);
        Claim(i, 1);
    }
    CountProblems();
}

void ImportPreview::CountDecision(ImportDecision decision) {
    switch (decision) {
    case ImportDecision::Add:
        ++counts_.added;
        break;
    case ImportDecision::AlreadyThere:
        ++counts_.alreadyThere;
        break;
    case ImportDecision::NeedsChange:
        ++counts_.needsChange;
        break;
    case ImportDecision::LeftOut:
        ++counts_.leftOut;
        break;
    }
}

bool ImportPreview::AddsPerson(const PreviewRow& row) const {
    return row.decision == ImportDecision::Add || row.decision == ImportDecision::NeedsChange;
}

// Adds change to the count under the row's present folded name, and does nothing for a row that is
// unticked or adds no person. Callers therefore take the claim back with -1 before they alter the
// row and enter it again with 1 afterwards.
void ImportPreview::Claim(std::size_t row, int change) {
    if (rows_[row].chosen && AddsPerson(rows_[row])) {
        int& count = claims_[folded_[row]];
        count += change;
    }
}

// Goes through all rows because one edit can settle or cause a problem in another: of two ticked
// rows named "Ann", renaming one clears both.
void ImportPreview::CountProblems() {
    problems_ = 0;
    for (int row = 0; row < RowCount(); ++row) {
        if (!Problem(row).isEmpty()) {
            ++problems_;
        }
    }
}

int ImportPreview::ChosenToAdd() const {
    int count = 0;
    for (const PreviewRow& row : rows_) {
        count += row.chosen && AddsPerson(row) ? 1 : 0;
    }
    return count;
}

int ImportPreview::ChosenToUpdate() const {
    int count = 0;
    for (const PreviewRow& row : rows_) {
        count += row.chosen && row.decision == ImportDecision::AlreadyThere ? 1 : 0;
    }
    return count;
}

bool ImportPreview::CanChoose(int row) const {
    return Row(row).decision != ImportDecision::LeftOut;
}

// The row must lie between 0 and RowCount() - 1; it is not checked here. The same holds for the
// other methods that take a row.
void ImportPreview::SetChosen(int row, bool chosen) {
    PreviewRow& changed = rows_[static_cast<std::size_t>(row)];
    if (!CanChoose(row) || changed.chosen == chosen) {
        return;
    }
    Claim(static_cast<std::size_t>(row), -1);
    changed.chosen = chosen;
    Claim(static_cast<std::size_t>(row), 1);
    CountProblems();
}

bool ImportPreview::CanRename(int row) const {
    return AddsPerson(Row(row));
}

void ImportPreview::SetName(int row, const QString& name) {
    PreviewRow& changed = rows_[static_cast<std::size_t>(row)];
    // The comparison is exact, so a change of case alone is still taken over, although the folded
    // name stays the same.
    if (!CanRename(row) || changed.name == name) {
        return;
    }
    Claim(static_cast<std::size_t>(row), -1);
    // The name is stored as typed, neither trimmed nor cleaned; whether it will do is left to
    // Problem().
    changed.name = name;
    folded_[static_cast<std::size_t>(row)] = storage::CaseFoldedName(name);
    Claim(static_cast<std::size_t>(row), 1);
    CountProblems();
}

QString ImportPreview::Problem(int row) const {
    const PreviewRow& shown = Row(row);
    if (!shown.chosen || !AddsPerson(shown)) {
        return {};
    }
    // The first problem found is the one reported: the name's own rules, then a stored person,
    // then another ticked row.
    if (const auto problem = storage::PersonNameProblem(shown.name)) {
        return *problem;
    }
    const QString& folded = folded_[static_cast<std::size_t>(row)];
    if (const auto person = persons_.Find(folded)) {
        //: %1 the name of a person already stored
        return storage::FillIn(
            QCoreApplication::translate("ImportPreview", "Person %1 already exists."), {*person});
    }
    // The row's own claim is one of those counted, so only a count of two or more means a clash.
    if (claims_.value(folded) > 1) {
        //: %1 the name of the entry
        return storage::FillIn(
            QCoreApplication::translate("ImportPreview", "Another row has the name %1."),
            {shown.name});
    }
    return {};
}

// Problem() is not asked here, so ticked rows with a problem are in the result as well;
// ProblemCount() tells whether there are any.
std::vector<storage::ImportedPerson> ImportPreview::ChosenPersons() const {
    std::vector<storage::ImportedPerson> persons;
    for (const PreviewRow& row : rows_) {
        if (!row.chosen || row.decision == ImportDecision::LeftOut) {
            continue;
        }
        const ContactEntry& entry = entries_[row.entry];
        // The date is set for every row that gets this far, since an entry without a whole date
        // was left out by the constructor. The last value marks an update of a stored person.
        persons.push_back({row.name, *entry.birthday.date, entry.testResults,
                           row.decision == ImportDecision::AlreadyThere});
    }
    return persons;
}

// The texts stand in the preview's column of what happens to each entry.
QString DecisionText(const PreviewRow& row) {
    switch (row.decision) {
    case ImportDecision::Add:
        return QCoreApplication::translate("ImportPreview", "Added");
    case ImportDecision::AlreadyThere:
        return row.chosen ? QCoreApplication::translate("ImportPreview",
                                                        "Already there: update the birth date")
                          : QCoreApplication::translate("ImportPreview", "Already there: skip");
    // Leaves the switch for the one below, which words the change by its reason; the other
    // decisions return within this switch.
    case ImportDecision::NeedsChange:
        break;
    case ImportDecision::LeftOut:
        switch (row.reason) {
        case EntryReason::NoBirthday:
            return QCoreApplication::translate("ImportPreview", "Left out: no birthday");
        case EntryReason::NoYear:
            return QCoreApplication::translate("ImportPreview",
                                               "Left out: a birthday without a year");
        case EntryReason::UnreadableDate:
            return QCoreApplication::translate("ImportPreview",
                                               "Left out: the date cannot be read");
        // EmptyName, the one remaining reason for which the constructor leaves an entry out.
        default:
            return QCoreApplication::translate("ImportPreview", "Left out: no name");
        }
    }
    switch (row.reason) {
    case EntryReason::TooLong:
        //: %1 the most characters a name may have
        return storage::FillIn(QCoreApplication::translate(
                                   "ImportPreview", "Needs a change: longer than %1 characters"),
                               {QString::number(storage::MaxPersonNameLength)});
    case EntryReason::SameAsAnother:
        return QCoreApplication::translate("ImportPreview",
                                           "Needs a change: an earlier entry has this name");
    // Forbidden, the one remaining reason the constructor gives to a row that needs a change.
    default:
        return QCoreApplication::translate("ImportPreview",
                                           "Needs a change: characters a name may not hold");
    }
}

} // namespace pelmora::contacts

#pragma once

#include "model/Average.h"
#include "model/Components.h"
#include "model/Errors.h"
#include "storage/PersonNameOrder.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace pelmora::storage {

class IniDocument;
class ProfileFile;

// "Person <name> already exists", the message of NameTakenError.
QString NameTakenMessage(const QString& name);

// Thrown by InsertPerson and ChangePerson when the person file, as it is under
// the write lock, already holds another person of the new name: another
// running Pelmora may have added it after this one read its list. Nothing is
// written; Name() is the name asked for.
class NameTakenError : public model::PelmoraError {
public:
    explicit NameTakenError(const QString& name)
        : model::PelmoraError(NameTakenMessage(name).toStdString()), name_(name) {}
    const QString& Name() const { return name_; }

private:
    QString name_;
};

// Thrown by a change that starts from a person (PersonStamp) when the person
// file, as it is under the write lock, no longer holds that person as it was
// read: another running Pelmora renamed, deleted or changed it meanwhile.
// Nothing is written; the message says what changed.
class PersonChangedError : public model::PelmoraError {
public:
    using model::PelmoraError::PelmoraError;
};

// A person as a window read it, for the change that starts from it: the name
// it was read by, and its section as stored then (name as spelled there,
// every line that is not blank). Two stamps are equal when nothing of the
// person changed between the two reads.
struct PersonStamp {
    QString name;
    bool present = false;
    QString storedName;
    QByteArray lines;
    bool operator==(const PersonStamp&) const = default;
};

// The person file as read at one moment (see PersonStore::ReadPersonFile).
// Cheap to keep: it shares the file's bytes with the store's own copy.
class PersonFileRead {
public:
    // StampPerson as of the read; a person not there then is stamped absent.
    PersonStamp Stamp(const QString& name) const;
    // PersonStore::ReadBirthDateText as of the read: the stored text, or
    // today's date text when the key (or the person) was missing.
    QString BirthDateText(const QString& name, std::chrono::sys_days today) const;

private:
    friend class PersonStore;
    std::shared_ptr<const IniDocument> document_;
};

// Key of the birth date in a person's section. The four test results use the
// names of the first four ComponentKind members (default model::DefaultTestScore).
inline constexpr char BirthdayKey[] = "BIRTHDAY";
// The section of the settings file whose entries "0", "1", ... hold texts in
// which person names stand behind tab characters.
inline constexpr char HistorySection[] = "HistoryList";

// --- Persons brought in from an address book ---

// The four test results of a person as stored, indexed by cycle: nullopt for
// a key that is missing or not a number (read as 50 elsewhere).
using StoredTestResults = std::array<std::optional<int>, model::CycleCount>;

// What an export gives of a person: the birth date and the results as stored.
struct StoredPerson {
    std::chrono::sys_days birthDate{};
    StoredTestResults testResults{};
};

// One person of an import. update: the person is already there (case
// ignored) and gets this birth date; otherwise it is a new person.
// testResults: the results the file carried; the missing ones are not
// written, so a person without any keeps none (read as 50).
struct ImportedPerson {
    QString name;
    std::chrono::sys_days birthDate{};
    StoredTestResults testResults{};
    bool update = false;
};

// How many persons an import added and how many it updated.
struct ImportCount {
    int added = 0;
    int updated = 0;
};

// The persons, one section each in the person file; nothing is cached but the
// list of names (with the place of each among the sections, so that a read of
// the whole list is one pass through the file). Every read goes to the file,
// every change is written at once.
// Errors: a failed write throws model::PelmoraError "Unable to write to
// <path>"; a stored birth date that is not a date throws "'<text>' is not a
// valid date" from ReadBirthDate.
class PersonStore {
public:
    // Both files are owned by the caller and must outlive the store. The
    // person list is read when it is first asked for, so a start that shows
    // a person or two of a long list does not wait for all of them.
    PersonStore(ProfileFile& personFile, ProfileFile& settingsFile);

    // All person names in file order (the order in which the sections were
    // last created: the last one is the person written last). See PersonNames.
    const QStringList& ListPersons() const;
    // Whether ListPersons() holds the name (letter case counting or not),
    // without reading the whole list when it has not been read yet.
    bool HasPerson(const QString& name, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    // !ListPersons().isEmpty(), known without reading the list when one of
    // the names given is a person.
    bool HasAnyPerson(const QStringList& likelyPersons = {}) const;
    // The same names in name order (SortByName), sorted at the first call
    // after the list was read and kept until it is read again.
    const QStringList& ListPersonsByName() const;
    // Reads the list from the file again (also done after every change here).
    // Once ReadAhead was called, the name order of a long list is then made
    // on another thread, ready by the time a dialog asks for it.
    void ReloadPersons();
    // For a store that lives as long as a window: reads the person file, its
    // list and their name order on another thread while the list has not
    // been read, so that the first command that needs them does not wait for
    // a long file; they are taken as the list read once ready (the event loop
    // delivers them) or when first asked for. From then on every list read
    // has its name order made ahead.
    void ReadAhead();
    ~PersonStore();
    // What ReadAhead reads (PersonStore.cpp).
    struct Ahead;
    PersonStore(const PersonStore&) = delete;
    PersonStore& operator=(const PersonStore&) = delete;

    // "BIRTHDAY" of the person; today when the key (or the person) is missing.
    std::chrono::sys_days ReadBirthDate(const QString& name, std::chrono::sys_days today) const;
    // The "BIRTHDAY" text as stored, read or not; today's date text when the
    // key (or the person) is missing.
    QString ReadBirthDateText(const QString& name, std::chrono::sys_days today) const;
    // ReadBirthDateText of many persons at once, in their order (one look at
    // the file for a whole list).
    QStringList ReadBirthDateTexts(const QStringList& names, std::chrono::sys_days today) const;
    // The birth dates of many persons at once, in their order. The first
    // stored text that is not a date throws model::PelmoraError with
    // UnreadableBirthDateMessage, so a caller that needs them all stops
    // before it has done anything with them.
    // storedTexts, when given, receives the texts read (ReadBirthDateTexts).
    std::vector<std::chrono::sys_days> ReadBirthDates(const QStringList& names,
                                                      std::chrono::sys_days today,
                                                      QStringList* storedTexts = nullptr) const;
    // ReadBirthDate for callers that go on without the date: a stored text
    // that is not a date gives nullopt and, when storedText is given, the
    // text.
    std::optional<std::chrono::sys_days> TryReadBirthDate(const QString& name,
                                                          std::chrono::sys_days today,
                                                          QString* storedText = nullptr) const;
    // The person as stored now, for a change that starts from it later.
    PersonStamp StampPerson(const QString& name) const;
    // The person file as it is now, to stamp any of its persons later as
    // they were now (a list that shows many persons, of which a command
    // changes one).
    PersonFileRead ReadPersonFile() const;
    // The test a change makes under the write lock, made now: throws
    // PersonChangedError (and reads the list again) when the person is no
    // longer as stamped. For a caller that must know before it starts.
    void CheckUnchanged(const PersonStamp& person);

    // The result of one of the four cycles (not Average), 50 when missing or
    // not a number.
    int ReadTestResult(const QString& name, model::ComponentKind component) const;
    // ReadTestResult of the four cycles, indexed by cycle.
    model::CycleScores ReadTestResults(const QString& name) const;
    // Stores all four results of the person (indexed by cycle) in one rewrite
    // of the person file, so a failed write leaves the four stored ones as they
    // were. Keys missing so far are added at the end of the section in
    // keyOrder (the test dialog's order, or the results dialog's rows).
    //
    // Every change below that starts from a person (the one written, renamed,
    // copied or deleted) takes it as a stamp of the read the user saw; the
    // forms with a name stamp the person as it is now. Under the write lock
    // the stamp is compared with the person as stored then: when the person
    // is gone or differs, PersonChangedError is thrown, nothing is written,
    // and the list is read again.
    void WriteTestResults(const PersonStamp& person, const model::CycleScores& scores,
                          const std::array<model::ComponentKind, model::CycleCount>& keyOrder);
    void WriteTestResults(const QString& name, const model::CycleScores& scores,
                          const std::array<model::ComponentKind, model::CycleCount>& keyOrder);

    // True when another person already has the candidate name, case ignored,
    // in the person file as it is now (not only in the list read last).
    // formerName is the person's own name when it is being renamed (keeping or
    // re-casing it is no clash); empty for a new person.
    bool IsNameTaken(const QString& candidate, const QString& formerName = QString()) const;

    // A new section at the end of the file holding only BIRTHDAY. The caller
    // has checked IsValidPersonName. The clash test is made again on the file
    // under the write lock: a taken name throws NameTakenError.
    void InsertPerson(const QString& name, std::chrono::sys_days birthDate);
    // InsertPerson of a copy of the source person, which must still be as
    // stamped.
    void CopyPerson(const PersonStamp& source, const QString& name,
                    std::chrono::sys_days birthDate);
    // Moves every key of the former section into a new section at the end of
    // the file under the new name (also when the name is unchanged), sets
    // BIRTHDAY there, and renames the person in the history. The history is
    // renamed first and put back when the person file cannot be written, so
    // a failure leaves both files as they were. A new name that another
    // person has in the file under the lock throws NameTakenError.
    void ChangePerson(const PersonStamp& former, const QString& newName,
                      std::chrono::sys_days birthDate);
    void ChangePerson(const QString& formerName, const QString& newName,
                      std::chrono::sys_days birthDate);
    // Drops the person's history entries and erases the section (the first
    // of that name; see PersonNames); the history is put back when the
    // person file cannot be written.
    void RemovePerson(const PersonStamp& person);
    void RemovePerson(const QString& name);

    // HistoryList upkeep (whole name fields only; see the .cpp). An entry whose
    // renamed text cannot be written back as one line is dropped, with a note
    // in its place.
    void RenameInHistory(const QString& formerName, const QString& newName);
    void DropFromHistory(const QString& name);

    // The birth date and the test results as stored of each of the names, in
    // their order, for an export that gives back exactly what is stored: one
    // look at the file and one search per person for all five keys. A birth
    // date that cannot be read throws as ReadBirthDates does.
    std::vector<StoredPerson> ReadStoredPersons(const QStringList& names,
                                                std::chrono::sys_days today) const;
    // All persons of an import in one rewrite of the person file, under its
    // lock: afterwards either all of them are there or, when anything fails,
    // none. The names are checked again on the file as it is under the lock,
    // as InsertPerson does: a new person whose name another person has by then
    // throws NameTakenError; an updated person that is gone by then is added.
    // A name that is not a valid person name throws model::PelmoraError with
    // InvalidPersonNameMessage. Re-reads the person list.
    ImportCount ImportPersons(const std::vector<ImportedPerson>& persons);

private:
    // personFile_.Apply for a change that checks a stamp: a refusal reads the
    // list again before it reaches the caller.
    void ChangeStamped(const std::function<void(IniDocument&)>& change);
    // The texts of the keys of the names, one list for each key.
    std::vector<QStringList> ReadTexts(const QStringList& names, const QStringList& keys,
                                       const QStringList& defaults) const;
    // ReadTexts in one pass through the file for a list the store gave
    // (ListPersons or ListPersonsByName, or a copy of one: a copy shares its
    // data) while the file is the one the list was read from; false, and
    // texts untouched, otherwise.
    bool ReadOwnList(const QStringList& names, const QStringList& keys, const QStringList& defaults,
                     std::vector<QStringList>& texts) const;

    // Reads the list now when it has not been read since the store was made.
    void ReadListOnce() const;
    // The read of ReadAhead, waited for, taken as the list read when the file
    // is still the one read.
    void TakeAhead() const;

    ProfileFile& personFile_;
    ProfileFile& settingsFile_;
    mutable bool listRead_ = false;
    mutable QStringList persons_;
    // The version of the person file persons_ was read from, and for each
    // person its place among the sections that are read.
    mutable quint64 listVersion_ = 0;
    mutable std::vector<qsizetype> personSections_;
    // persons_ in name order, once asked for, and the place in persons_ of
    // each of them; empty and stale while not.
    mutable QStringList personsByName_;
    mutable std::vector<qsizetype> byNameOrder_;
    mutable bool byNameValid_ = false;
    // Work on other threads: the read ahead, delivered through the event loop
    // to the context (which goes last, after the work has been waited for);
    // the name order of the list read last; orders of lists read before it,
    // still being made.
    bool ordersAhead_ = false;
    std::unique_ptr<QObject> aheadContext_;
    // Set when the store goes: a read ahead nobody will take stops.
    std::shared_ptr<std::atomic<bool>> stopAhead_ = std::make_shared<std::atomic<bool>>(false);
    mutable std::future<std::shared_ptr<Ahead>> ahead_;
    mutable std::future<NameOrdered> orderAhead_;
    std::vector<std::future<NameOrdered>> staleOrders_;
};

// The persons among the sections of the person file, in file order: of
// sections whose names differ only in letter case the first is the person
// (the one read and changed; the others stay in the file untouched, shadowed),
// and sections whose names a person could not have (IsValidPersonName) are
// not persons. Nothing is removed from the file for either.
QStringList PersonNames(const QStringList& sectionNames);

// Whether persons (a list of PersonNames) holds the candidate as another
// person's name, case ignored; formerName (may be empty) is the person's own.
bool IsNameTakenAmong(const QStringList& persons, const QString& candidate,
                      const QString& formerName);

// The message for a person whose stored birth date cannot be read: the
// invalid-date message of the text on the first line, and on the second line
// whose date it is and where to mend it.
QString UnreadableBirthDateMessage(const QString& name, const QString& storedText);

// The history rewrites as pure functions on one value: the value with the
// first name field equal to formerName replaced by newName (unchanged when no
// field matches), and whether any name field of the value equals name. A name
// field is the text after a tab up to the next tab or the end of the value.
QString RenameHistoryValue(const QString& value, const QString& formerName, const QString& newName);
bool HistoryValueNames(const QString& value, const QString& name);

} // namespace pelmora::storage

#include "storage/PersonStore.h"

#include "model/Cycles.h"
#include "model/Questionnaire.h"
#include "storage/DateText.h"
#include "storage/FillIn.h"
#include "storage/IniDocument.h"
#include "storage/IniText.h"
#include "storage/ModelText.h"
#include "storage/PersonName.h"
#include "storage/PersonNameOrder.h"
#include "storage/ProfileFile.h"

#include <QCoreApplication>
#include <QHash>
#include <QMetaObject>
#include <QSet>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace pelmora::storage {
namespace {

// Where the name field equal to name starts, or -1. A field is the text after
// a tab up to the next tab or the end of the value.
qsizetype FindNameField(const QString& value, const QString& name, qsizetype& fieldEnd) {
    qsizetype tab = value.indexOf(u'\t');
    while (tab >= 0) {
        const qsizetype start = tab + 1;
        const qsizetype next = value.indexOf(u'\t', start);
        const qsizetype end = next < 0 ? value.size() : next;
        if (QStringView(value).mid(start, end - start) == name) {
            fieldEnd = end;
            return start;
        }
        tab = next;
    }
    return -1;
}

} // namespace

QString RenameHistoryValue(const QString& value, const QString& formerName,
                           const QString& newName) {
    qsizetype end = 0;
    const qsizetype start = FindNameField(value, formerName, end);
    if (start < 0) {
        return value;
    }
    QString renamed = value;
    renamed.replace(start, end - start, newName);
    return renamed;
}

bool HistoryValueNames(const QString& value, const QString& name) {
    qsizetype end = 0;
    return FindNameField(value, name, end) >= 0;
}

PersonStore::PersonStore(ProfileFile& personFile, ProfileFile& settingsFile)
    : personFile_(personFile), settingsFile_(settingsFile) {
    personFile_.RemoveLeftoversOnce();
}

namespace {

// The persons among the sections that are read (ReadSectionNames): the names
// a person can have.
QStringList ValidNames(QStringList readNames) {
    readNames.removeIf([](const QString& name) { return !IsValidPersonName(name); });
    return readNames;
}

} // namespace

const QStringList& PersonStore::ListPersons() const {
    ReadListOnce();
    return persons_;
}

bool PersonStore::HasPerson(const QString& name, Qt::CaseSensitivity cs) const {
    if (listRead_) {
        return persons_.contains(name, cs);
    }
    // The list holds the first section of each name, when a person could
    // have that name; of names that differ only in case all are valid or none.
    const std::optional<QString> stored = personFile_.StoredSectionName(name);
    return stored && IsValidPersonName(*stored) && (cs == Qt::CaseInsensitive || *stored == name);
}

bool PersonStore::HasAnyPerson(const QStringList& likelyPersons) const {
    if (!listRead_ && std::any_of(likelyPersons.begin(), likelyPersons.end(),
                                  [this](const QString& name) { return HasPerson(name); })) {
        return true;
    }
    return !ListPersons().isEmpty();
}

namespace {

// From this many persons on, the name order is made on another thread.
constexpr qsizetype OrderAheadFrom = 1000;

// The persons among the sections that are read, and the place of each.
void SplitPersons(const QStringList& sections, QStringList& persons,
                  std::vector<qsizetype>& places) {
    persons.clear();
    persons.reserve(sections.size());
    places.clear();
    places.reserve(static_cast<std::size_t>(sections.size()));
    for (qsizetype i = 0; i < sections.size(); ++i) {
        if (IsValidPersonName(sections[i])) {
            persons.append(sections[i]);
            places.push_back(i);
        }
    }
}

} // namespace

struct PersonStore::Ahead {
    FileSnapshot snapshot;
    QStringList persons;
    std::vector<qsizetype> places;
    NameOrdered ordered;
};

namespace {

// The work of ReadAhead, on its thread: nothing of it is kept (no document)
// once stop is set.
std::shared_ptr<PersonStore::Ahead> ReadAheadNow(const QString& path,
                                                 const std::atomic<bool>& stop) {
    auto ahead = std::make_shared<PersonStore::Ahead>();
    ahead->snapshot = ProfileFile::ReadSnapshot(path, stop);
    const IniDocument* doc = ahead->snapshot.Document();
    if (doc == nullptr || stop) {
        ahead->snapshot = FileSnapshot();
        return ahead;
    }
    SplitPersons(doc->ReadSectionNames(), ahead->persons, ahead->places);
    if (stop) {
        ahead->snapshot = FileSnapshot();
        return ahead;
    }
    ahead->ordered = NamesInOrder(ahead->persons);
    return ahead;
}

} // namespace

PersonStore::~PersonStore() {
    *stopAhead_ = true;
}

void PersonStore::ReadListOnce() const {
    if (!listRead_) {
        TakeAhead();
    }
    if (!listRead_) {
        const_cast<PersonStore*>(this)->ReloadPersons();
    }
}

void PersonStore::ReadAhead() {
    ordersAhead_ = true;
    if (listRead_ || ahead_.valid()) {
        return;
    }
    aheadContext_ = std::make_unique<QObject>();
    QObject* context = aheadContext_.get();
    ahead_ = std::async(std::launch::async,
                        [this, context, stop = stopAhead_, path = personFile_.Path()] {
                            auto ahead = ReadAheadNow(path, *stop);
                            if (ahead->snapshot.Document() != nullptr) {
                                // Runs on the store's thread, unless the store
                                // has gone by then.
                                QMetaObject::invokeMethod(
                                    context, [this] { TakeAhead(); }, Qt::QueuedConnection);
                            }
                            return ahead;
                        });
}

void PersonStore::TakeAhead() const {
    if (!ahead_.valid()) {
        return;
    }
    std::shared_ptr<Ahead> ahead;
    try {
        ahead = ahead_.get();
    } catch (...) {
        return; // read as if it had not been read ahead
    }
    quint64 version = 0;
    if (listRead_ || !personFile_.Adopt(ahead->snapshot, version)) {
        return;
    }
    listRead_ = true;
    listVersion_ = version;
    persons_ = std::move(ahead->persons);
    personSections_ = std::move(ahead->places);
    byNameOrder_ = std::move(ahead->ordered.order);
    personsByName_ = std::move(ahead->ordered.names);
    byNameValid_ = true;
}

void PersonStore::ReloadPersons() {
    listRead_ = true;
    SplitPersons(personFile_.ReadSectionNames(&listVersion_), persons_, personSections_);
    personsByName_.clear();
    byNameOrder_.clear();
    byNameValid_ = false;
    if (orderAhead_.valid()) {
        staleOrders_.push_back(std::move(orderAhead_));
    }
    std::erase_if(staleOrders_, [](const std::future<NameOrdered>& order) {
        return order.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (ordersAhead_ && persons_.size() >= OrderAheadFrom) {
        orderAhead_ =
            std::async(std::launch::async, [persons = persons_] { return NamesInOrder(persons); });
    }
}

const QStringList& PersonStore::ListPersonsByName() const {
    ReadListOnce();
    if (!byNameValid_) {
        NameOrdered ordered = orderAhead_.valid() ? orderAhead_.get() : NamesInOrder(persons_);
        byNameOrder_ = std::move(ordered.order);
        personsByName_ = std::move(ordered.names);
        byNameValid_ = true;
    }
    return personsByName_;
}

bool PersonStore::ReadOwnList(const QStringList& names, const QStringList& keys,
                              const QStringList& defaults, std::vector<QStringList>& texts) const {
    if (!listRead_ || names.isEmpty() || names.size() != persons_.size()) {
        return false;
    }
    const bool fileOrder = names.constData() == persons_.constData();
    if (!fileOrder && !(byNameValid_ && names.constData() == personsByName_.constData())) {
        return false;
    }
    quint64 version = 0;
    std::vector<QStringList> read = personFile_.ReadSectionTexts(keys, defaults, version);
    if (version != listVersion_) {
        return false; // changed since the list was read: looked up by name
    }
    // Every section is a person as a rule: the texts are then those asked for.
    if (fileOrder && read.front().size() == persons_.size()) {
        texts = std::move(read);
        return true;
    }
    // Each text read goes to at most one place: it is moved there.
    texts.assign(read.size(), QStringList());
    for (std::size_t k = 0; k < read.size(); ++k) {
        texts[k].reserve(names.size());
        for (qsizetype i = 0; i < names.size(); ++i) {
            const qsizetype person = fileOrder ? i : byNameOrder_[static_cast<std::size_t>(i)];
            texts[k].append(std::move(read[k][personSections_[static_cast<std::size_t>(person)]]));
        }
    }
    return true;
}

std::vector<QStringList> PersonStore::ReadTexts(const QStringList& names, const QStringList& keys,
                                                const QStringList& defaults) const {
    std::vector<QStringList> texts;
    if (!ReadOwnList(names, keys, defaults, texts)) {
        texts = personFile_.ReadTexts(names, keys, defaults);
    }
    return texts;
}

std::chrono::sys_days PersonStore::ReadBirthDate(const QString& name,
                                                 std::chrono::sys_days today) const {
    return TextToDate(ReadBirthDateText(name, today), today);
}

QString PersonStore::ReadBirthDateText(const QString& name, std::chrono::sys_days today) const {
    return personFile_.ReadText(name, BirthdayKey, DateToText(today));
}

QStringList PersonStore::ReadBirthDateTexts(const QStringList& names,
                                            std::chrono::sys_days today) const {
    return ReadTexts(names, {QString::fromLatin1(BirthdayKey)}, {DateToText(today)}).front();
}

namespace {

// The dates of the stored texts of the names; the first that is not a date
// throws, naming the person.
std::vector<std::chrono::sys_days>
ParseBirthDates(const QStringList& names, const QStringList& texts, std::chrono::sys_days today) {
    std::vector<std::chrono::sys_days> births;
    births.reserve(static_cast<std::size_t>(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        const auto birth = ParseDate(texts[i], today);
        if (!birth) {
            throw model::PelmoraError(UnreadableBirthDateMessage(names[i], texts[i]).toStdString());
        }
        births.push_back(*birth);
    }
    return births;
}

} // namespace

std::vector<std::chrono::sys_days> PersonStore::ReadBirthDates(const QStringList& names,
                                                               std::chrono::sys_days today,
                                                               QStringList* storedTexts) const {
    QStringList texts = ReadBirthDateTexts(names, today);
    std::vector<std::chrono::sys_days> births = ParseBirthDates(names, texts, today);
    if (storedTexts != nullptr) {
        *storedTexts = std::move(texts);
    }
    return births;
}

std::optional<std::chrono::sys_days> PersonStore::TryReadBirthDate(const QString& name,
                                                                   std::chrono::sys_days today,
                                                                   QString* storedText) const {
    const QString text = ReadBirthDateText(name, today);
    if (const auto date = ParseDate(text, today)) {
        return date;
    }
    if (storedText != nullptr) {
        *storedText = text;
    }
    return std::nullopt;
}

QString UnreadableBirthDateMessage(const QString& name, const QString& storedText) {
    //: %1 the person's name; Edit person is the menu item that opens the
    //: person editor
    return InvalidDateMessage(storedText) + QLatin1Char('\n') +
           FillIn(QCoreApplication::translate(
                      "PersonStore", "The date of birth of %1 cannot be read; open Edit person "
                                     "to correct it."),
                  {name});
}

namespace {

PersonStamp StampIn(const IniDocument& doc, const QString& name) {
    PersonStamp stamp{name, false, {}, {}};
    if (auto stored = doc.FindStoredSection(name)) {
        stamp.present = true;
        stamp.storedName = std::move(stored->name);
        stamp.lines = std::move(stored->lines);
    }
    return stamp;
}

// The stored birth date text of a stamped person, from its lines.
QString StampedBirthday(const PersonStamp& stamp) {
    return IniDocument::Parse(stamp.lines)
        .StoredValue(stamp.storedName, QString::fromLatin1(BirthdayKey))
        .value_or(QString());
}

// What the user is told when another program changed the person between the
// read and now, each case a whole sentence.
QString ChangeBetween(const PersonStamp& read, const PersonStamp& now) {
    if (!now.present) {
        //: %1 the person's name
        return FillIn(QCoreApplication::translate(
                          "PersonStore", "Another program renamed or deleted %1 in the meantime; "
                                         "nothing was changed."),
                      {read.name});
    }
    if (!read.present) {
        //: %1 the person's name
        return FillIn(
            QCoreApplication::translate(
                "PersonStore", "Another program added %1 in the meantime; nothing was changed."),
            {now.storedName});
    }
    if (now.storedName != read.storedName) {
        //: %1 the person's former name, %2 the new one
        return FillIn(QCoreApplication::translate(
                          "PersonStore",
                          "Another program renamed %1 to %2 in the meantime; nothing was changed."),
                      {read.storedName, now.storedName});
    }
    const QString birthday = StampedBirthday(now);
    if (birthday != StampedBirthday(read)) {
        //: %1 the person's name, %2 the new date of birth as stored (dd.mm.yyyy)
        return FillIn(QCoreApplication::translate(
                          "PersonStore", "Another program changed the date of birth of %1 to %2 "
                                         "in the meantime; nothing was changed."),
                      {now.storedName, IniDocument::DecodeValue(birthday)});
    }
    //: %1 the person's name
    return FillIn(QCoreApplication::translate(
                      "PersonStore", "Another program changed the test results or other entries "
                                     "of %1 in the meantime; nothing was changed."),
                  {now.storedName});
}

// The stale-read test inside a write, on the file as it is under the lock:
// the person must be there, exactly as it was read.
void RefuseChangedPerson(const IniDocument& doc, const PersonStamp& read) {
    const PersonStamp now = StampIn(doc, read.name);
    if (!now.present || now != read) {
        throw PersonChangedError(ChangeBetween(read, now).toStdString());
    }
}

} // namespace

QString NameTakenMessage(const QString& name) {
    //: %1 the person's name
    return FillIn(QCoreApplication::translate("PersonStore", "Person %1 already exists"), {name});
}

PersonStamp PersonStore::StampPerson(const QString& name) const {
    return StampIn(*personFile_.SharedDocument(), name);
}

PersonFileRead PersonStore::ReadPersonFile() const {
    PersonFileRead read;
    read.document_ = personFile_.SharedDocument();
    return read;
}

PersonStamp PersonFileRead::Stamp(const QString& name) const {
    return document_ ? StampIn(*document_, name) : PersonStamp{name, false, {}, {}};
}

QString PersonFileRead::BirthDateText(const QString& name, std::chrono::sys_days today) const {
    const std::optional<QString> value =
        document_ ? document_->StoredValue(name, QString::fromLatin1(BirthdayKey)) : std::nullopt;
    return value ? IniDocument::DecodeValue(*value) : DateToText(today);
}

void PersonStore::CheckUnchanged(const PersonStamp& person) {
    try {
        RefuseChangedPerson(*personFile_.SharedDocument(), person);
    } catch (const PersonChangedError&) {
        ReloadPersons();
        throw;
    }
}

int PersonStore::ReadTestResult(const QString& name, model::ComponentKind component) const {
    return personFile_.ReadInt(name, ComponentText(component), model::DefaultTestScore);
}

model::CycleScores PersonStore::ReadTestResults(const QString& name) const {
    model::CycleScores scores = model::DefaultScores;
    for (const model::ComponentKind cycle : model::Cycles) {
        scores[model::ComponentIndex(cycle)] = ReadTestResult(name, cycle);
    }
    return scores;
}

void PersonStore::WriteTestResults(
    const PersonStamp& person, const model::CycleScores& scores,
    const std::array<model::ComponentKind, model::CycleCount>& keyOrder) {
    ChangeStamped([&](IniDocument& doc) {
        RefuseChangedPerson(doc, person);
        for (const model::ComponentKind kind : keyOrder) {
            doc.SetText(person.name, ComponentText(kind),
                        QString::number(scores[model::ComponentIndex(kind)]));
        }
    });
}

void PersonStore::WriteTestResults(
    const QString& name, const model::CycleScores& scores,
    const std::array<model::ComponentKind, model::CycleCount>& keyOrder) {
    WriteTestResults(StampPerson(name), scores, keyOrder);
}

void PersonStore::ChangeStamped(const std::function<void(IniDocument&)>& change) {
    try {
        personFile_.Apply(change);
    } catch (const PersonChangedError&) {
        ReloadPersons();
        throw;
    }
}

bool IsNameTakenAmong(const QStringList& persons, const QString& candidate,
                      const QString& formerName) {
    for (const QString& person : persons) {
        if (person.compare(candidate, Qt::CaseInsensitive) != 0) {
            continue;
        }
        const bool isSelf =
            !formerName.isEmpty() && person.compare(formerName, Qt::CaseInsensitive) == 0;
        if (!isSelf) {
            return true;
        }
    }
    return false;
}

bool PersonStore::IsNameTaken(const QString& candidate, const QString& formerName) const {
    return IsNameTakenAmong(ValidNames(personFile_.ReadSectionNames()), candidate, formerName);
}

namespace {

// The clash test inside a write, on the file as it is under the lock.
void RefuseTakenName(const IniDocument& doc, const QString& candidate, const QString& formerName) {
    if (IsNameTakenAmong(ValidNames(doc.ReadSectionNames()), candidate, formerName)) {
        throw NameTakenError(candidate);
    }
}

QString DroppedHistoryNote(const QString& key) {
    return QStringLiteral("Pelmora dropped history entry %1 here: its text held a line break")
        .arg(key);
}

// Renames the person in every entry, in place. An entry whose renamed text
// cannot be written back as one line (a line break inside it) would block
// every rename for good: it goes, a note stands in its place, and the entries
// are numbered anew so their keys stay without gaps.
void RenameHistoryEntries(IniDocument& doc, const QString& formerName, const QString& newName) {
    QSet<QString> seen;
    bool dropped = false;
    for (const QString& key : doc.SectionKeys(HistorySection)) {
        if (seen.contains(key.toCaseFolded())) {
            continue; // the first entry of a key is the one that counts
        }
        seen.insert(key.toCaseFolded());
        const QString value =
            IniDocument::DecodeValue(doc.StoredValue(HistorySection, key).value_or(QString()));
        const QString renamed = RenameHistoryValue(value, formerName, newName);
        if (renamed == value) {
            continue;
        }
        if (IniDocument::CanHoldValue(renamed)) {
            doc.SetText(HistorySection, key, renamed);
        } else {
            doc.ReplaceEntryWithNote(HistorySection, key, DroppedHistoryNote(key));
            dropped = true;
        }
    }
    if (dropped) {
        doc.RenumberEntries(HistorySection);
    }
}

// RenameHistoryEntries in the settings file; the file as it was before, for
// PutHistoryBack, or nullopt when it has no history.
std::optional<IniDocument> RenameHistoryIn(ProfileFile& settings, const QString& formerName,
                                           const QString& newName) {
    if (!settings.HasSection(HistorySection)) {
        return std::nullopt;
    }
    std::optional<IniDocument> before;
    settings.Apply([&](IniDocument& doc) {
        before = doc;
        RenameHistoryEntries(doc, formerName, newName);
    });
    return before;
}

// Drops the history entries that name the person; the file as it was before,
// for PutHistoryBack, or nullopt when it has no history.
std::optional<IniDocument> DropHistoryIn(ProfileFile& settings, const QString& name) {
    if (!settings.HasSection(HistorySection)) {
        return std::nullopt;
    }
    std::optional<IniDocument> before;
    settings.Apply([&](IniDocument& doc) {
        before = doc;
        doc.RemoveEntries(HistorySection, [&](const QString&, const QString& stored) {
            return HistoryValueNames(IniDocument::DecodeValue(stored), name);
        });
        doc.RenumberEntries(HistorySection);
    });
    return before;
}

// Undoes RenameHistoryIn or DropHistoryIn after the person file could not be
// written. Another
// failure here is not reported: the person file's error is the one the user
// sees.
void PutHistoryBack(ProfileFile& settings, const IniDocument& before) {
    try {
        settings.Apply([&](IniDocument& doc) { doc.RestoreSection(before, HistorySection); });
    } catch (const model::PelmoraError&) {
    }
}

} // namespace

void PersonStore::InsertPerson(const QString& name, std::chrono::sys_days birthDate) {
    personFile_.Apply([&](IniDocument& doc) {
        RefuseTakenName(doc, name, QString());
        doc.SetText(name, BirthdayKey, DateToText(birthDate));
    });
    ReloadPersons();
}

void PersonStore::CopyPerson(const PersonStamp& source, const QString& name,
                             std::chrono::sys_days birthDate) {
    ChangeStamped([&](IniDocument& doc) {
        RefuseChangedPerson(doc, source);
        RefuseTakenName(doc, name, QString());
        doc.SetText(name, BirthdayKey, DateToText(birthDate));
    });
    ReloadPersons();
}

void PersonStore::ChangePerson(const QString& formerName, const QString& newName,
                               std::chrono::sys_days birthDate) {
    ChangePerson(StampPerson(formerName), newName, birthDate);
}

void PersonStore::ChangePerson(const PersonStamp& former, const QString& newName,
                               std::chrono::sys_days birthDate) {
    const QString& formerName = former.name;
    // The history is renamed first and put back when the person file cannot be
    // written (a clash or a change found under the lock, a full disk), so the
    // two files are renamed together or not at all.
    const std::optional<IniDocument> historyBefore =
        RenameHistoryIn(settingsFile_, formerName, newName);
    try {
        // One rewrite of the person file: the section is never lost
        // half-moved. Every line of the section moves with it as it stands.
        personFile_.Apply([&](IniDocument& doc) {
            RefuseChangedPerson(doc, former);
            RefuseTakenName(doc, newName, formerName);
            doc.MoveSection(formerName, newName);
            doc.SetText(newName, BirthdayKey, DateToText(birthDate));
        });
    } catch (const model::PelmoraError&) {
        if (historyBefore) {
            PutHistoryBack(settingsFile_, *historyBefore);
        }
        ReloadPersons();
        throw;
    }
    ReloadPersons();
}

void PersonStore::RemovePerson(const QString& name) {
    RemovePerson(StampPerson(name));
}

void PersonStore::RemovePerson(const PersonStamp& person) {
    // As in ChangePerson: the history goes first and comes back when the
    // person stays.
    const std::optional<IniDocument> historyBefore = DropHistoryIn(settingsFile_, person.name);
    try {
        personFile_.Apply([&](IniDocument& doc) {
            RefuseChangedPerson(doc, person);
            doc.EraseSection(person.name);
        });
    } catch (const model::PelmoraError&) {
        if (historyBefore) {
            PutHistoryBack(settingsFile_, *historyBefore);
        }
        ReloadPersons();
        throw;
    }
    ReloadPersons();
}

void PersonStore::RenameInHistory(const QString& formerName, const QString& newName) {
    RenameHistoryIn(settingsFile_, formerName, newName);
}

void PersonStore::DropFromHistory(const QString& name) {
    DropHistoryIn(settingsFile_, name);
}

QStringList PersonNames(const QStringList& sectionNames) {
    QStringList names;
    QSet<QString> seen;
    for (const QString& name : sectionNames) {
        const QString folded = name.toCaseFolded();
        if (seen.contains(folded)) {
            continue; // shadowed by the first section of that name
        }
        seen.insert(folded);
        if (IsValidPersonName(name)) {
            names.append(name);
        }
    }
    return names;
}

// --- Persons brought in from an address book ---

std::vector<StoredPerson> PersonStore::ReadStoredPersons(const QStringList& names,
                                                         std::chrono::sys_days today) const {
    QStringList keys{QString::fromLatin1(BirthdayKey)};
    // A missing result reads as the empty text, which is no number either.
    QStringList defaults{DateToText(today)};
    for (const model::ComponentKind cycle : model::Cycles) {
        keys.append(ComponentText(cycle));
        defaults.append(QString());
    }
    const std::vector<QStringList> texts = ReadTexts(names, keys, defaults);
    const std::vector<std::chrono::sys_days> births = ParseBirthDates(names, texts[0], today);
    std::vector<StoredPerson> persons(births.size());
    for (std::size_t i = 0; i < persons.size(); ++i) {
        persons[i].birthDate = births[i];
        for (const model::ComponentKind cycle : model::Cycles) {
            const std::size_t c = model::ComponentIndex(cycle);
            persons[i].testResults[c] = ParseIniInt(texts[c + 1][static_cast<qsizetype>(i)]);
        }
    }
    return persons;
}

ImportCount PersonStore::ImportPersons(const std::vector<ImportedPerson>& persons) {
    // The keys once, not once per person.
    const QString birthdayKey = QString::fromLatin1(BirthdayKey);
    std::array<QString, model::CycleCount> resultKeys;
    for (const model::ComponentKind cycle : model::Cycles) {
        resultKeys[model::ComponentIndex(cycle)] = ComponentText(cycle);
    }
    ImportCount count;
    personFile_.Apply([&](IniDocument& doc) {
        count = ImportCount{};
        // The persons as they are under the lock, case folded, with the
        // spelling their section has; each new one joins them, so two
        // persons of one import cannot clash either.
        const QStringList names = PersonNames(doc.SectionNames());
        QHash<QString, QString> present;
        present.reserve(names.size() + static_cast<qsizetype>(persons.size()));
        for (const QString& name : names) {
            present.insert(name.toCaseFolded(), name);
        }
        for (const ImportedPerson& person : persons) {
            const QString folded = person.name.toCaseFolded();
            const auto found = present.constFind(folded);
            QString section = person.name;
            if (found != present.cend()) {
                if (!person.update) {
                    throw NameTakenError(person.name);
                }
                section = *found;
                ++count.updated;
            } else {
                if (!IsValidPersonName(person.name)) {
                    throw model::PelmoraError(InvalidPersonNameMessage().toStdString());
                }
                present.insert(folded, person.name);
                ++count.added;
            }
            doc.SetText(section, birthdayKey, DateToText(person.birthDate));
            for (std::size_t cycle = 0; cycle < resultKeys.size(); ++cycle) {
                if (const auto result = person.testResults[cycle]) {
                    doc.SetText(section, resultKeys[cycle], QString::number(*result));
                }
            }
        }
    });
    ReloadPersons();
    return count;
}

} // namespace pelmora::storage

#pragma once

#include "storage/PersonStore.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>
#include <span>
#include <vector>

namespace pelmora::contacts {

// One person as an export writes it.
struct ExportedPerson {
    QString name;
    std::chrono::sys_days birthDate{};
    storage::StoredTestResults testResults{}; // only the stored ones are written
};

// The named persons of the store with their birth dates and stored test
// results, in the order given. A person without a stored date counts as born
// today; a stored date that cannot be read throws model::PelmoraError with
// UnreadableBirthDateMessage, before anything is written.
std::vector<ExportedPerson> CollectPersons(const storage::PersonStore& store,
                                           const QStringList& names, std::chrono::sys_days today);

// The persons as vCard 4.0, one card each: UID (the same for the same name),
// FN, BDAY ("19850412") and the stored test results as X-PELMORA-PHYSICAL,
// -EMOTIONAL, -INTELLECTUAL and -INTUITIONAL. UTF-8, CR LF, lines folded at
// 75 bytes. ReadVCards reads it back to the same persons.
QByteArray PersonsVCard(std::span<const ExportedPerson> persons);

// The persons as CSV: the header "Name,Birth date,Physical,Emotional,
// Intellectual,Intuitional", dates as yyyy-mm-dd, a result that is not stored
// left empty; fields quoted where RFC 4180 needs it. UTF-8 without a byte
// order mark, CR LF. Without the header, for the later parts of a file
// written in parts.
QByteArray PersonsCsv(std::span<const ExportedPerson> persons, bool withHeader = true);

} // namespace pelmora::contacts

/*
 * Turns persons from the store into vCard or CSV bytes. CollectPersons reads the birth dates and
 * test results in one go, and the two writers work from the list it gives without touching the
 * store. The card text grows line by line as UTF-8 bytes, the table as one QString that becomes
 * UTF-8 at the end.
 */
#include "contacts/PersonExport.h"

#include "model/Cycles.h"
#include "model/Errors.h"
#include "storage/ExportText.h"
#include "storage/ModelText.h"

#include <QUuid>

namespace pelmora::contacts {
namespace {

using namespace std::chrono;

// Every person of the same name gets the same card identity, so that an
// address book that imports an export twice sees the same card.
const QUuid CardNamespace = QUuid::fromString(u"{6f1c3f5e-3b0a-4c59-9a63-2d1e8c7b5a41}");

QString EscapeText(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        // The backslash is escaped along with the separators, else a reader would take one in a
        // name for the start of an escape. "Lee, Ann" becomes "Lee\, Ann".
        if (c == u'\\' || c == u',' || c == u';') {
            escaped.append(u'\\');
        }
        escaped.append(c);
    }
    return escaped;
}

// One content line of a card, folded as iCalendar folds.
void AddLine(std::string& out, const QString& line) {
    storage::AppendContentLine(out, line.toStdString());
}

// The birth date as the card and the table write it: year first, with
// dashes or without.
QString DateDigits(sys_days date, bool dashes) {
    std::string digits;
    storage::AppendDate(digits, year_month_day{date}, dashes);
    return QString::fromLatin1(digits);
}

QString CsvField(const QString& text) {
    // Inside quotes a separator or line break is plain text, and a quote is doubled: Ann "Jo" Lee
    // becomes "Ann ""Jo"" Lee".
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r') && !text.contains(u';')) {
        return text;
    }
    return QLatin1Char('"') + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

} // namespace

std::vector<ExportedPerson> CollectPersons(const storage::PersonStore& store,
                                           const QStringList& names, sys_days today) {
    const std::vector<storage::StoredPerson> stored = store.ReadStoredPersons(names, today);
    std::vector<ExportedPerson> persons;
    persons.reserve(stored.size());
    // The two lists are matched by position alone, so ReadStoredPersons has to give one entry for
    // each name, in the same order.
    for (qsizetype i = 0; i < names.size(); ++i) {
        const storage::StoredPerson& person = stored[static_cast<std::size_t>(i)];
        persons.push_back({names[i], person.birthDate, person.testResults});
    }
    return persons;
}

QByteArray PersonsVCard(std::span<const ExportedPerson> persons) {
    std::string out;
    out.reserve(persons.size() * 160);
    for (const ExportedPerson& person : persons) {
        AddLine(out, QStringLiteral("BEGIN:VCARD"));
        AddLine(out, QStringLiteral("VERSION:4.0"));
        // The identity rests on the name alone: a changed birth date keeps the UID, a changed name
        // gives another.
        AddLine(out,
                QStringLiteral("UID:urn:uuid:") +
                    QUuid::createUuidV5(CardNamespace, person.name).toString(QUuid::WithoutBraces));
        AddLine(out, QStringLiteral("FN:") + EscapeText(person.name));
        AddLine(out, QStringLiteral("BDAY:") + DateDigits(person.birthDate, false));
        for (const model::ComponentKind cycle : model::Cycles) {
            if (const auto result = person.testResults[model::ComponentIndex(cycle)]) {
                AddLine(out, QStringLiteral("X-PELMORA-%1:%2")
                                 .arg(storage::ComponentText(cycle).toUpper())
                                 .arg(*result));
            }
        }
        AddLine(out, QStringLiteral("END:VCARD"));
    }
    return QByteArray::fromStdString(out);
}

QByteArray PersonsCsv(std::span<const ExportedPerson> persons, bool withHeader) {
    QString out;
    if (withHeader) {
        out = QStringLiteral("Name,Birth date");
        for (const model::ComponentKind cycle : model::Cycles) {
            out += u',' + storage::ComponentText(cycle);
        }
        out += u"\r\n";
    }
    for (const ExportedPerson& person : persons) {
        out += CsvField(person.name) + u',' + DateDigits(person.birthDate, true);
        // The header takes its columns from model::Cycles while these cells follow the order of
        // testResults, so both must run alike. An empty result still writes its comma, which keeps
        // the later columns in place.
        for (const auto& result : person.testResults) {
            out += u',';
            if (result) {
                out += QString::number(*result);
            }
        }
        out += u"\r\n";
    }
    return out.toUtf8();
}

} // namespace pelmora::contacts

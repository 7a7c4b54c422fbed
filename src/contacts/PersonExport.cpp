#include "contacts/PersonExport.h"

#include "model/Cycles.h"
#include "model/Errors.h"
#include "storage/DateText.h"
#include "storage/ModelText.h"

#include <QUuid>

namespace pelmora::contacts {
namespace {

using namespace std::chrono;

// The longest line of a vCard, in bytes, without its line end.
constexpr qsizetype FoldAt = 75;

// Every person of the same name gets the same card identity, so that an
// address book that imports an export twice sees the same card.
const QUuid CardNamespace = QUuid::fromString(u"{6f1c3f5e-3b0a-4c59-9a63-2d1e8c7b5a41}");

QString EscapeText(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\' || c == u',' || c == u';') {
            escaped.append(u'\\');
        }
        escaped.append(c);
    }
    return escaped;
}

// One content line, folded: a line longer than FoldAt bytes goes on in the
// next line after a blank, never inside a UTF-8 character.
void AddLine(QByteArray& out, const QString& line) {
    const QByteArray bytes = line.toUtf8();
    qsizetype start = 0;
    qsizetype limit = FoldAt;
    while (bytes.size() - start > limit) {
        qsizetype end = start + limit;
        while (end > start && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80) {
            --end; // a continuation byte: the character starts before
        }
        out += bytes.mid(start, end - start);
        out += "\r\n ";
        start = end;
        limit = FoldAt - 1; // the blank counts
    }
    out += bytes.mid(start);
    out += "\r\n";
}

QString DateDigits(sys_days date, const QString& separator) {
    const year_month_day ymd{date};
    const auto digits = [](int value, int width) {
        return QStringLiteral("%1").arg(value, width, 10, QChar(u'0'));
    };
    return digits(static_cast<int>(ymd.year()), 4) + separator +
           digits(static_cast<int>(static_cast<unsigned>(ymd.month())), 2) + separator +
           digits(static_cast<int>(static_cast<unsigned>(ymd.day())), 2);
}

QString CsvField(const QString& text) {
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
    for (qsizetype i = 0; i < names.size(); ++i) {
        const storage::StoredPerson& person = stored[static_cast<std::size_t>(i)];
        persons.push_back({names[i], person.birthDate, person.testResults});
    }
    return persons;
}

QByteArray PersonsVCard(std::span<const ExportedPerson> persons) {
    QByteArray out;
    out.reserve(static_cast<qsizetype>(persons.size()) * 160);
    for (const ExportedPerson& person : persons) {
        AddLine(out, QStringLiteral("BEGIN:VCARD"));
        AddLine(out, QStringLiteral("VERSION:4.0"));
        AddLine(out,
                QStringLiteral("UID:urn:uuid:") +
                    QUuid::createUuidV5(CardNamespace, person.name).toString(QUuid::WithoutBraces));
        AddLine(out, QStringLiteral("FN:") + EscapeText(person.name));
        AddLine(out, QStringLiteral("BDAY:") + DateDigits(person.birthDate, QString()));
        for (const model::ComponentKind cycle : model::Cycles) {
            if (const auto result = person.testResults[model::ComponentIndex(cycle)]) {
                AddLine(out, QStringLiteral("X-PELMORA-%1:%2")
                                 .arg(storage::ComponentText(cycle).toUpper())
                                 .arg(*result));
            }
        }
        AddLine(out, QStringLiteral("END:VCARD"));
    }
    return out;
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
        out += CsvField(person.name) + u',' + DateDigits(person.birthDate, QStringLiteral("-"));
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

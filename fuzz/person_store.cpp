// A person file of any content and the person operations on it: the listed
// persons are valid names, each once; editing, adding and removing a person
// never drops a line of another section, nor a line of the edited one.
#include "FuzzFiles.h"
#include "model/Errors.h"
#include "storage/PersonName.h"
#include "storage/PersonStore.h"
#include "storage/ProfileFile.h"

#include <QSet>
#include <cstdint>

using namespace pelmora::storage;
using namespace std::chrono;
using fuzzing::Check;

namespace {

// The lines of a file as they are stored (line ends and marks aside).
QList<QByteArray> Lines(QByteArray bytes) {
    while (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
    }
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    for (QByteArray& line : lines) {
        if (line.endsWith('\r')) {
            line.chop(1);
        }
    }
    return lines;
}

// Every line of before, other than those listed in gone, is still in after.
void KeepsLines(const QByteArray& before, const QByteArray& after, const QSet<QByteArray>& gone) {
    QHash<QByteArray, int> count;
    for (const QByteArray& line : Lines(after)) {
        ++count[line];
    }
    for (const QByteArray& line : Lines(before)) {
        if (gone.contains(line)) {
            continue;
        }
        Check(count[line]-- > 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 16 * 1024) {
        return 0;
    }
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ProfileFile dat(fuzzing::Put("pelmora.dat", bytes));
    ProfileFile ini(fuzzing::Put("pelmora.ini", "[HistoryList]\r\n0=x\tA\r\n"));
    PersonStore store(dat, ini);
    QSet<QString> seen;
    for (const QString& name : store.ListPersons()) {
        Check(IsValidPersonName(name));
        Check(!seen.contains(name.toCaseFolded()));
        seen.insert(name.toCaseFolded());
    }
    const sys_days today = sys_days{year{2026} / 12 / 15};
    try {
        if (!store.ListPersons().isEmpty()) {
            const QString first = store.ListPersons().first();
            store.ReadBirthDate(first, today);
        }
    } catch (const pelmora::model::PelmoraError&) {
    }
    const QByteArray start = fuzzing::Get(dat.Path());
    if (!store.ListPersons().isEmpty()) {
        const QString first = store.ListPersons().first();
        // A name no section has yet: a rename onto a taken name is refused.
        QString renamed = QStringLiteral("Fuzzed name");
        for (int i = 2; store.IsNameTaken(renamed); ++i) {
            renamed = QStringLiteral("Fuzzed name %1").arg(i);
        }
        store.ChangePerson(first, renamed, today);
        // Only the section line and the old birthday line may differ.
        const QByteArray changed = fuzzing::Get(dat.Path());
        QSet<QByteArray> gone;
        for (const QByteArray& line : Lines(start)) {
            // A line's own leading byte order mark is dropped when it is read,
            // so "\xEF\xBB\xBFBIRTHDAY=..." (also with blanks after the mark) is the
            // birthday line too.
            QByteArray trimmed = line.trimmed();
            if (trimmed.startsWith("\xEF\xBB\xBF")) {
                trimmed = trimmed.sliced(3).trimmed();
            }
            if (trimmed.startsWith('[') || trimmed.toUpper().startsWith("BIRTHDAY")) {
                gone.insert(line);
            }
        }
        KeepsLines(start, changed, gone);
        Check(store.ListPersons().last() == renamed);
        store.RemovePerson(renamed);
        Check(!store.ListPersons().contains(renamed));
    }
    if (!store.IsNameTaken("Added")) {
        const QByteArray before = fuzzing::Get(dat.Path());
        store.InsertPerson("Added", today);
        KeepsLines(before, fuzzing::Get(dat.Path()), {});
        Check(store.ListPersons().contains("Added"));
    }
    return 0;
}

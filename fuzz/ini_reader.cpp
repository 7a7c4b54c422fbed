// Feeds arbitrary bytes to the INI reader and the date reader. Checks, besides
// the sanitizers: what is read from a file is written back so that it reads
// the same, and a date that was accepted writes and reads back unchanged.
#include "model/Errors.h"
#include "storage/DateText.h"
#include "storage/IniDocument.h"
#include "storage/IniText.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

using namespace pelmora::storage;
using namespace std::chrono;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void FuzzDocument(const QByteArray& bytes) {
    const IniDocument doc = IniDocument::Parse(bytes);
    const QByteArray written = doc.Serialize();
    const IniDocument again = IniDocument::Parse(written);
    Check(again.Serialize() == written);
    Check(again.SectionNames() == doc.SectionNames());
    for (const QString& section : doc.SectionNames()) {
        const QStringList keys = doc.SectionKeys(section);
        Check(again.SectionKeys(section) == keys);
        for (const QString& key : keys) {
            const QString* value = doc.FindValue(section, key);
            Check(value != nullptr);
            const QString text = IniDocument::DecodeValue(*value);
            ParseIniInt(text);
            // Writing the text back under a fresh key reads back the same.
            IniDocument copy = again;
            if (IniDocument::CanHoldSection(section) && IniDocument::CanHoldValue(text)) {
                copy.SetText(section, QStringLiteral("fuzz"), text);
                const IniDocument reread = IniDocument::Parse(copy.Serialize());
                const QString* back = reread.FindValue(section, QStringLiteral("fuzz"));
                Check(back != nullptr && IniDocument::DecodeValue(*back) == text);
            }
        }
        // Erasing removes the first section of the name only; a later one
        // whose name differs only in case is what remains to be read.
        IniDocument erased = again;
        erased.EraseSection(section);
        const QStringList names = again.SectionNames();
        Check(erased.SectionNames().size() == names.size() - 1);
        const auto twins = std::count_if(names.begin(), names.end(), [&](const QString& name) {
            return name.compare(section, Qt::CaseInsensitive) == 0;
        });
        Check(erased.HasSection(section) == (twins > 1));
    }
}

void FuzzDate(const QByteArray& bytes) {
    const QString text = QString::fromUtf8(bytes);
    const sys_days today = sys_days{year{2026} / 12 / 15};
    try {
        const sys_days date = TextToDate(text, today);
        Check(TextToDate(DateToText(date), today) == date);
    } catch (const pelmora::model::PelmoraError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) {
        return 0;
    }
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    FuzzDocument(bytes);
    if (size <= 64) {
        FuzzDate(bytes);
    }
    return 0;
}

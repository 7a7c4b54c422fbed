// The name rule: a name it accepts is stored as a section that reads back as
// exactly that person, and a name it refuses comes with the message.
#include "storage/IniDocument.h"
#include "storage/PersonName.h"
#include "storage/PersonStore.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

using namespace pelmora::storage;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 256) {
        return 0;
    }
    const QString name =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto problem = PersonNameProblem(name);
    if (problem) {
        if (*problem != InvalidPersonNameMessage() || IsValidPersonName(name)) {
            std::abort();
        }
        return 0;
    }
    IniDocument doc;
    doc.SetText(name, BirthdayKey, "01.01.2000");
    const IniDocument back = IniDocument::Parse(doc.Serialize());
    if (PersonNames(back.SectionNames()) != QStringList{name} ||
        back.FindValue(name, BirthdayKey) == nullptr) {
        std::abort();
    }
    return 0;
}

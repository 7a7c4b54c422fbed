// Date texts of any length and encoding (as UTF-8 and as Latin-1, so bytes
// that are not UTF-8 arrive as they would from a foreign line): reading never
// crashes, and a date that was accepted writes and reads back unchanged.
#include "model/Errors.h"
#include "storage/DateText.h"

#include <QString>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace pelmora::storage;
using namespace std::chrono;

namespace {

void Check(const QString& text) {
    const sys_days today = sys_days{year{2026} / 12 / 15};
    try {
        const sys_days date = TextToDate(text, today);
        if (TextToDate(DateToText(date), today) != date) {
            std::abort();
        }
    } catch (const pelmora::model::PelmoraError& error) {
        // what() ends at the first NUL of the text, so compare as C strings.
        if (std::strcmp(error.what(), InvalidDateMessage(text).toStdString().c_str()) != 0) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) {
        return 0;
    }
    const auto* chars = reinterpret_cast<const char*>(data);
    Check(QString::fromUtf8(chars, static_cast<qsizetype>(size)));
    Check(QString::fromLatin1(chars, static_cast<qsizetype>(size)));
    return 0;
}

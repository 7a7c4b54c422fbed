// Colour texts from a file: whatever is accepted writes back to a text that
// reads as the same colour, and every colour value writes and reads back.
#include "storage/ColourText.h"

#include <QString>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace pelmora::storage;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) {
        return 0;
    }
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const auto colour = ColourFromText(text)) {
        if (ColourFromText(ColourText(*colour)) != *colour) {
            std::abort();
        }
    }
    if (size >= 4) {
        Colour value = 0;
        std::memcpy(&value, data, 4);
        if (ColourFromText(ColourText(value)) != value) {
            std::abort();
        }
    }
    return 0;
}

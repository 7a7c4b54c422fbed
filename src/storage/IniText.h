#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace pelmora::storage {

// The integer forms accepted in both files: decimal with an optional sign,
// "$" followed by hexadecimal digits (also after a sign), and, when the text
// is longer than two characters, "0x"/"0X" followed by hexadecimal digits.
// Blanks around the number are ignored. Hexadecimal numbers of up to 32 bits
// are taken as the bit pattern (so "$FFFFFFFF" is -1); a decimal number must
// lie within the 32-bit range. Anything else gives std::nullopt.
std::optional<std::int32_t> ParseIniInt(const QString& text);

} // namespace pelmora::storage

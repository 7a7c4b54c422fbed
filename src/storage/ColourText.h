#pragma once

#include "model/Colour.h"

#include <QString>
#include <optional>

namespace pelmora::storage {

using model::Colour;

// The text form: the colour's name when it has one, otherwise "$" and eight
// upper-case hexadecimal digits (0x123456 -> "$00123456").
QString ColourText(Colour colour);

// The colour's name as a person reads it: a named colour without its "cl"
// and with its words apart ("Olive", "Btn face"); the text form otherwise.
QString ColourDisplayName(Colour colour);

// Reads a colour text: a name (letter case ignored), "$" + hexadecimal digits
// or a decimal integer (any form ParseIniInt accepts). Anything else gives
// std::nullopt, and the caller keeps its default.
std::optional<Colour> ColourFromText(const QString& text);

} // namespace pelmora::storage

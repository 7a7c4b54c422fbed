#pragma once

#include <QString>
#include <optional>

namespace pelmora::storage {

inline constexpr int MaxPersonNameLength = 20;

// Why a person name cannot be stored, as the person editor shows it, or
// std::nullopt when the name is fine. A name must have 1 to 20 characters,
// hold no line break or other control character and no "[" or "]", and may
// not start or end with a blank: such names would break the person file (a
// section per person) or a file name built from the name.
std::optional<QString> PersonNameProblem(const QString& name);

// PersonNameProblem(name) == std::nullopt.
bool IsValidPersonName(const QString& name);

// The message of PersonNameProblem, for every invalid name:
// "A name must have 1 to 20 characters, without "[", "]", line breaks or other
// control characters, and without blanks at its start or end."
QString InvalidPersonNameMessage();

} // namespace pelmora::storage

#pragma once

#include <QString>
#include <functional>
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

// name.toCaseFolded(), by hand for a name of ASCII letters (most names),
// where folding only lowers A to Z: Qt's folding costs several times more.
QString CaseFoldedName(const QString& name);

// The message of PersonNameProblem, for every invalid name:
// "A name must have 1 to 20 characters, without "[", "]", line breaks or other
// control characters, and without blanks at its start or end."
QString InvalidPersonNameMessage();

// The name proposed for a copy of the person source: "<source> (copy)", then
// "<source> (copy 2)", "(copy 3)" ... until isTaken says no. The source is cut
// (and its trailing blanks dropped) so that the whole fits into
// MaxPersonNameLength: a long name copied gives a valid name of its own, not
// the source name cut back to itself.
QString ProposeCopyName(const QString& source, const std::function<bool(const QString&)>& isTaken);

} // namespace pelmora::storage

#pragma once

#include <QString>

namespace pelmora::storage {

class ProfileFile;

// Where pelmora.ini keeps the language chosen in Options: a code such as
// "de", or nothing (or an empty text) to follow the desktop.
inline constexpr char LanguageSection[] = "Language";
inline constexpr char LanguageKey[] = "Code";

// The stored code; empty when none is stored.
QString StoredLanguage(const ProfileFile& file);

// Stores code at once (empty follows the desktop again); throws as every
// write does ("Unable to write to <path>").
void StoreLanguage(ProfileFile& file, const QString& code);

} // namespace pelmora::storage

/*
 * Reads and writes the language code as one ini entry; blanks are trimmed on reading, not on
 * storing.
 */
#include "storage/LanguageSetting.h"
#include "storage/ProfileFile.h"

namespace pelmora::storage {

QString StoredLanguage(const ProfileFile& file) {
    return file.ReadText(LanguageSection, LanguageKey, QString()).trimmed();
}

void StoreLanguage(ProfileFile& file, const QString& code) {
    file.WriteText(LanguageSection, LanguageKey, code);
}

} // namespace pelmora::storage

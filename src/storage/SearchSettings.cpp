/*
 * Keeps one integer in the settings file; a missing or malformed entry reads as 1, and any other
 * integer comes back as it was stored.
 */
#include "storage/SearchSettings.h"

#include "storage/ProfileFile.h"

namespace pelmora::storage {

namespace {
const QString Section = QStringLiteral("Search");
const QString YearForwardKey = QStringLiteral("YearForward");
} // namespace

int ReadSearchYearForward(const ProfileFile& settingsFile) {
    return settingsFile.ReadInt(Section, YearForwardKey, 1);
}

void WriteSearchYearForward(ProfileFile& settingsFile, int years) {
    settingsFile.WriteInt(Section, YearForwardKey, years);
}

} // namespace pelmora::storage

#pragma once

#include "storage/AppSettings.h"
#include "storage/PersonStore.h"
#include "storage/ProfileFile.h"
#include "texts/InfoState.h"

#include <QString>
#include <chrono>

namespace pelmora::cli {

// The data folder as the window sees it at start: its settings and persons.
// Only reads; a problem throws CommandError with ExitDataError.
class DataView {
public:
    // Throws when a data file exists but cannot be read.
    DataView(const QString& folder, std::chrono::sys_days today);

    const storage::AppSettings& Settings() const { return settings_; }
    const storage::ProfileFile& SettingsFile() const { return settingsFile_; }

    // The stored name of the person asked for (letter case ignored, as the
    // person list does); throws for a name no person has.
    QString FindPerson(const QString& asked) const;
    // The first person the window shows at start; throws when it shows nobody.
    QString FirstShownPerson() const;
    // The asked person when asked is not empty, else the first shown.
    QString PersonOrFirst(const QString& asked) const;

    // Name, birth date and test results; throws when the stored birth date
    // cannot be read.
    texts::InfoPerson ReadPerson(const QString& name) const;

    // The texts' state of the window with the settings: Personal mode, the
    // settings' shape, the Average members, gradation and today's month.
    texts::InfoState BaseState(const std::string& thousandsSeparator) const;

private:
    std::chrono::sys_days today_;
    storage::ProfileFile settingsFile_;
    storage::ProfileFile personFile_;
    storage::PersonStore store_;
    storage::AppSettings settings_;
};

} // namespace pelmora::cli

#pragma once

#include "texts/CrisisReminders.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace pelmora::storage {
class ProfileFile;
class PersonStore;
} // namespace pelmora::storage

namespace pelmora::desktop {
class DesktopNotifications;
}

namespace pelmora::mainwindow {

// The crisis-day reminders and the tray tip. At start and at each date
// change the reminders that are due go out as desktop notifications, each
// once (the record is kept in pelmora.ini); the tip shows today's phases of
// the first person shown, and the reminders that no notification service
// took.
class ReminderFlow : public QObject {
    Q_OBJECT

public:
    struct Host {
        // The first person shown; empty when nobody is.
        std::function<QString()> firstPersonShown;
        // Puts the text into the tray icon's tip; crisisDay: a watched
        // person has a crisis today, which the icon shows.
        std::function<void(const QString&, bool crisisDay)> setTrayTip;
    };

    ReminderFlow(storage::ProfileFile& settingsFile, const storage::PersonStore& store, Host host,
                 QObject* parent);
    ~ReminderFlow() override;

    // Sends the reminders due on `today` and brings the tip up to date.
    void Run(std::chrono::sys_days today);
    // Brings the tip up to date (another first person).
    void UpdateTip(std::chrono::sys_days today);
    // "Reminders ...": the dialog over parent; a confirmed change is saved
    // and the reminders due today go out at once.
    void EditSettings(QWidget* parent, std::chrono::sys_days today);

signals:
    // The action of a notification: show the window on this day.
    void dayRequested(std::chrono::sys_days day);

private:
    std::optional<texts::WatchedPerson> Watched(const QString& name,
                                                std::chrono::sys_days today) const;

    storage::ProfileFile& settingsFile_;
    const storage::PersonStore& store_;
    Host host_;
    desktop::DesktopNotifications* notifications_ = nullptr;
    // For the tip: today's crisis days of the watched persons, sent or not,
    // then the due reminders that no notification service took.
    std::vector<texts::CrisisReminder> tipReminders_;
    bool crisisToday_ = false;
};

} // namespace pelmora::mainwindow

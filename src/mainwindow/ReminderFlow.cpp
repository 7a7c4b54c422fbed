/*
 * Turns the stored reminder settings and birth dates into desktop notifications and the text of
 * the tray tip. A run gathers the watched persons, works out which reminders are due, shows those
 * not yet recorded as sent, and saves the record. It also leaves behind the reminder list and
 * crisis flag from which later tip updates are built, so a tip refresh alone doesn't recompute
 * them.
 */
#include "mainwindow/ReminderFlow.h"

#include "desktop/DesktopNotifications.h"
#include "dialogs/RemindersDialog.h"
#include "storage/PersonStore.h"
#include "storage/ProfileFile.h"
#include "storage/ReminderSettings.h"

namespace pelmora::mainwindow {

using namespace std::chrono;

ReminderFlow::ReminderFlow(storage::ProfileFile& settingsFile, const storage::PersonStore& store,
                           Host host, QObject* parent)
    : QObject(parent), settingsFile_(settingsFile), store_(store), host_(std::move(host)) {
    setObjectName("ReminderFlow");
    notifications_ = new desktop::DesktopNotifications(desktop::NotificationBus(), this);
    // Signal to signal: a notification's requested day passes straight on to whoever listens to
    // this object.
    connect(notifications_, &desktop::DesktopNotifications::dayRequested, this,
            &ReminderFlow::dayRequested);
}

ReminderFlow::~ReminderFlow() = default;

// A watched person that is no longer stored, or whose birth date cannot be
// read, is passed over; the window reports such a date where it shows it.
std::optional<texts::WatchedPerson> ReminderFlow::Watched(const QString& name,
                                                          sys_days today) const {
    if (name.isEmpty() || !store_.HasPerson(name, Qt::CaseInsensitive)) {
        return std::nullopt;
    }
    const auto birth = store_.TryReadBirthDate(name, today);
    if (!birth) {
        return std::nullopt;
    }
    return texts::WatchedPerson{name, *birth};
}

void ReminderFlow::Run(sys_days today) {
    const storage::ReminderSettings settings = storage::LoadReminderSettings(settingsFile_);
    std::vector<texts::WatchedPerson> persons;
    for (const QString& name : texts::WatchedNames(settings, host_.firstPersonShown())) {
        if (auto person = Watched(name, today)) {
            persons.push_back(std::move(*person));
        }
    }
    const std::vector<storage::SentReminder> recorded = storage::LoadSentReminders(settingsFile_);
    std::vector<storage::SentReminder> sent = texts::KeptRecords(recorded, today);
    // Today's crisis days stay in the tray for the whole day, also after
    // their notification went out (or on a later start the same day).
    tipReminders_.clear();
    // The empty record makes reminders already sent count as due again; the second pass below uses
    // the real one.
    for (const texts::CrisisReminder& reminder :
         texts::DueReminders(persons, settings, today, {})) {
        if (!reminder.dayBefore) {
            tipReminders_.push_back(reminder);
        }
    }
    // Set before unsent day-before reminders join the list: one of those alone gives the tip a
    // line but leaves this false.
    crisisToday_ = !tipReminders_.empty();
    for (const texts::CrisisReminder& reminder :
         texts::DueReminders(persons, settings, today, sent)) {
        if (notifications_->Show(texts::ReminderSummary(reminder), texts::ReminderBody(reminder),
                                 reminder.day)) {
            // Recorded only once shown, so a refused reminder isn't marked as sent and a later run
            // can try it again.
            sent.push_back(texts::SentRecord(reminder));
        } else if (reminder.dayBefore) {
            // A refused reminder for today is not added here, since the first pass already listed
            // it.
            tipReminders_.push_back(reminder);
        }
    }
    // An unchanged record causes no write to the settings file.
    if (sent != recorded) {
        storage::SaveSentReminders(settingsFile_, sent);
    }
    UpdateTip(today);
}

void ReminderFlow::EditSettings(QWidget* parent, sys_days today) {
    storage::ReminderSettings settings = storage::LoadReminderSettings(settingsFile_);
    const QStringList watched = texts::WatchedNames(settings, host_.firstPersonShown());
    if (!dialogs::EditReminders(parent, store_.ListPersonsByName(), watched, settings)) {
        return;
    }
    // Must come before the run, which loads the settings from the file again.
    storage::SaveReminderSettings(settingsFile_, settings);
    Run(today);
}

void ReminderFlow::UpdateTip(sys_days today) {
    host_.setTrayTip(
        texts::TrayTipText(Watched(host_.firstPersonShown(), today), today, tipReminders_),
        crisisToday_);
}

} // namespace pelmora::mainwindow

#pragma once

#include "model/Components.h"
#include "storage/ReminderSettings.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>
#include <vector>

namespace pelmora::texts {

// A person as the reminders see it: the name and the birth date.
struct WatchedPerson {
    QString name;
    std::chrono::sys_days birth;
};

// One reminder of a crisis day: the person, the crisis day, whether it is
// given the day before, and the cycles in crisis that day (of those the
// reminders watch, in component order).
struct CrisisReminder {
    QString person;
    std::chrono::sys_days day;
    bool dayBefore = false;
    std::vector<model::ComponentKind> cycles;

    bool operator==(const CrisisReminder&) const = default;
};

// The persons the reminders watch: those chosen in the settings, or, when
// none were ever chosen, the first person shown (firstShown, empty when
// nobody is shown).
QStringList WatchedNames(const storage::ReminderSettings& settings, const QString& firstShown);

// The reminders due on `today`, one per person and crisis day, in the order
// of the persons: today's crisis day when reminders on the day are on, and
// tomorrow's when reminders the day before are on. A day on which none of
// the watched cycles is in crisis gives none, and so does one in `sent`.
std::vector<CrisisReminder> DueReminders(const std::vector<WatchedPerson>& persons,
                                         const storage::ReminderSettings& settings,
                                         std::chrono::sys_days today,
                                         const std::vector<storage::SentReminder>& sent);

// The record of a delivered reminder.
storage::SentReminder SentRecord(const CrisisReminder& reminder);

// `sent` with the records that can no longer be due from `today` on left
// out (those of days before today), so the record stays small.
std::vector<storage::SentReminder> KeptRecords(const std::vector<storage::SentReminder>& sent,
                                               std::chrono::sys_days today);

// "Crisis day for Anna".
QString ReminderSummary(const CrisisReminder& reminder);
// "Physical and Emotional are in crisis today", "Intellectual is in crisis
// tomorrow".
QString ReminderBody(const CrisisReminder& reminder);

// The tray icon's tip: "Pelmora" and, when a person is shown, today's phase of
// each cycle ("Pelmora - Anna: Physical Positive, Emotional Crisis, ...").
// Reminders that no notification service could show follow, one a line
// ("Crisis day for Anna: Physical is in crisis today").
QString TrayTipText(const std::optional<WatchedPerson>& firstPerson, std::chrono::sys_days today,
                    const std::vector<CrisisReminder>& undelivered);

} // namespace pelmora::texts

#pragma once

#include "model/Components.h"

#include <QString>
#include <QStringList>
#include <array>
#include <chrono>
#include <optional>
#include <vector>

namespace pelmora::storage {

class ProfileFile;

// The sections of pelmora.ini that hold the crisis-day reminders. Older
// versions do not know them and carry them over untouched.
inline constexpr char RemindersSection[] = "Reminders";
inline constexpr char RemindersSentSection[] = "Reminders sent";

// Which crisis days Pelmora reminds of.
struct ReminderSettings {
    // The persons watched; nullopt until the user chose them, which watches
    // the first person shown.
    std::optional<QStringList> persons;
    // Physical .. Intuitional: the cycles whose crisis days are reminded of.
    std::array<bool, model::CycleCount> cycles = {true, true, true, true};
    bool onTheDay = true;
    bool dayBefore = false;

    bool operator==(const ReminderSettings&) const = default;
};

// One reminder that was delivered: of `person`'s crisis day `day`, sent on
// the day or the day before.
struct SentReminder {
    QString person;
    std::chrono::sys_days day;
    bool dayBefore = false;

    bool operator==(const SentReminder&) const = default;
};

// Missing or malformed keys give the member defaults.
ReminderSettings LoadReminderSettings(const ProfileFile& file);
// Rewrites the section "Reminders" in one atomic write; throws "Unable to
// write to <path>" when that fails.
void SaveReminderSettings(ProfileFile& file, const ReminderSettings& settings);

// The reminders recorded as sent; lines that cannot be read are left out.
std::vector<SentReminder> LoadSentReminders(const ProfileFile& file);
// Replaces the section "Reminders sent" with `sent`, in one atomic write.
void SaveSentReminders(ProfileFile& file, const std::vector<SentReminder>& sent);

} // namespace pelmora::storage

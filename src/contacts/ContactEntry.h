#pragma once

#include "storage/PersonStore.h"

#include <QString>
#include <chrono>
#include <optional>

namespace pelmora::contacts {

// What is wrong with a birthday, if anything.
enum class BirthdayProblem {
    None,       // a whole date
    Missing,    // no birthday at all
    NoYear,     // day and month only (vCard "--MMDD")
    Unreadable, // text that is not a date of the calendar
};

struct Birthday {
    std::optional<std::chrono::sys_days> date; // set exactly when problem is None
    BirthdayProblem problem = BirthdayProblem::Missing;
};

// One person as an address-book file gives it, before any decision.
struct ContactEntry {
    QString name;         // decoded, as the file has it (not yet trimmed)
    QString birthdayText; // the birthday as written, for the preview
    Birthday birthday;
    storage::StoredTestResults testResults{}; // Pelmora's own results, when the file has them
};

// A test result as a file gives it: a whole number from 0 to 100, as
// Pelmora stores them; anything else is no result.
inline std::optional<int> ReadTestResultText(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < 0 || value > 100) {
        return std::nullopt;
    }
    return value;
}

} // namespace pelmora::contacts

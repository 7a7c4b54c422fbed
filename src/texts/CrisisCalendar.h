#pragma once

#include "model/CrisisDays.h"

#include <QString>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora::texts {

// A person whose crisis days are listed: the name (UTF-8) and birth date.
struct CrisisPerson {
    std::string name;
    std::chrono::sys_days birth{};
};

// One crisis day of one person's cycle.
struct PersonCrisisDay {
    std::size_t person = 0; // index into the persons asked for
    model::CrisisDay crisis;
};

// The crisis days of every person from `first` to `last`, both included, by
// day, then in the persons' order, then by cycle.
std::vector<PersonCrisisDay> CollectCrisisDays(const std::vector<CrisisPerson>& persons,
                                               std::chrono::sys_days first,
                                               std::chrono::sys_days last);

// "Physical crisis for Ann": what a crisis day is called, in English, for
// the command line's JSON.
std::string CrisisSummary(model::ComponentKind cycle, std::string_view personName);

// The same in the shown language: what a crisis day is called in a list and
// in a calendar.
QString CrisisDayTitle(model::ComponentKind cycle, const QString& personName);

// One line per crisis day: "2024-03-05 Physical crisis for Ann" and LF; the
// date stays ISO, the title is shown in the user's language.
std::string CrisisDaysText(const std::vector<CrisisPerson>& persons,
                           const std::vector<PersonCrisisDay>& days);

// An iCalendar file with one all-day event per person, cycle and crisis day:
// DTSTART with VALUE=DATE, the CrisisDayTitle as its summary and the cycle's
// caption as its category (both read by a person, so in the shown language),
// marked as free time. The UID depends only on the day, the cycle and the
// name, not on the language, so importing the file again updates the events
// instead of doubling them. stamp is the moment of the export (DTSTAMP, UTC).
std::string CrisisDaysICalendar(const std::vector<CrisisPerson>& persons,
                                const std::vector<PersonCrisisDay>& days,
                                std::chrono::sys_seconds stamp);

} // namespace pelmora::texts

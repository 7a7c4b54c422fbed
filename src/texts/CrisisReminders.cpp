#include "texts/CrisisReminders.h"

#include "model/CrisisDays.h"
#include "model/Cycles.h"
#include "storage/ModelText.h"

#include <algorithm>

namespace pelmora::texts {

using namespace std::chrono;

namespace {

std::optional<CrisisReminder> ReminderOf(const WatchedPerson& person,
                                         const storage::ReminderSettings& settings, sys_days day,
                                         bool dayBefore) {
    CrisisReminder reminder{person.name, day, dayBefore, {}};
    for (model::ComponentKind cycle : model::CrisisCyclesOn(person.birth, day)) {
        if (settings.cycles[model::ComponentIndex(cycle)]) {
            reminder.cycles.push_back(cycle);
        }
    }
    if (reminder.cycles.empty()) {
        return std::nullopt;
    }
    return reminder;
}

} // namespace

QStringList WatchedNames(const storage::ReminderSettings& settings, const QString& firstShown) {
    if (settings.persons) {
        return *settings.persons;
    }
    return firstShown.isEmpty() ? QStringList() : QStringList{firstShown};
}

std::vector<CrisisReminder> DueReminders(const std::vector<WatchedPerson>& persons,
                                         const storage::ReminderSettings& settings, sys_days today,
                                         const std::vector<storage::SentReminder>& sent) {
    std::vector<CrisisReminder> due;
    const auto add = [&](const WatchedPerson& person, sys_days day, bool dayBefore) {
        auto reminder = ReminderOf(person, settings, day, dayBefore);
        if (reminder && std::find(sent.begin(), sent.end(), SentRecord(*reminder)) == sent.end()) {
            due.push_back(std::move(*reminder));
        }
    };
    for (const WatchedPerson& person : persons) {
        if (settings.onTheDay) {
            add(person, today, false);
        }
        if (settings.dayBefore && today < sys_days{year{9999} / December / 31}) {
            add(person, today + days{1}, true);
        }
    }
    return due;
}

storage::SentReminder SentRecord(const CrisisReminder& reminder) {
    return {reminder.person, reminder.day, reminder.dayBefore};
}

std::vector<storage::SentReminder> KeptRecords(const std::vector<storage::SentReminder>& sent,
                                               sys_days today) {
    std::vector<storage::SentReminder> kept;
    std::copy_if(sent.begin(), sent.end(), std::back_inserter(kept),
                 [today](const storage::SentReminder& record) { return record.day >= today; });
    return kept;
}

QString ReminderSummary(const CrisisReminder& reminder) {
    return QString("Crisis day for %1").arg(reminder.person);
}

QString ReminderBody(const CrisisReminder& reminder) {
    QStringList names;
    for (model::ComponentKind cycle : reminder.cycles) {
        names.append(storage::TextOf(model::ComponentName(cycle)));
    }
    QString list = names.value(0);
    if (names.size() > 1) {
        list = names.mid(0, names.size() - 1).join(", ") + " and " + names.last();
    }
    return QString("%1 %2 in crisis %3")
        .arg(list, names.size() > 1 ? "are" : "is", reminder.dayBefore ? "tomorrow" : "today");
}

QString TrayTipText(const std::optional<WatchedPerson>& firstPerson, sys_days today,
                    const std::vector<CrisisReminder>& undelivered) {
    QString tip = "Pelmora";
    if (firstPerson && today >= firstPerson->birth) {
        const auto phases = model::CyclePhasesOn(firstPerson->birth, today);
        QStringList parts;
        for (model::ComponentKind cycle : model::Cycles) {
            parts.append(storage::TextOf(model::ComponentName(cycle)) + ' ' +
                         storage::TextOf(phases[model::ComponentIndex(cycle)]));
        }
        tip += QString(" - %1: %2").arg(firstPerson->name, parts.join(", "));
    }
    for (const CrisisReminder& reminder : undelivered) {
        tip += '\n' + ReminderSummary(reminder) + ": " + ReminderBody(reminder);
    }
    return tip;
}

} // namespace pelmora::texts

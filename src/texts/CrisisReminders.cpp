#include "texts/CrisisReminders.h"

#include "model/CrisisDays.h"
#include "model/Cycles.h"
#include "storage/ModelText.h"
#include "texts/ShownWords.h"

#include <QCoreApplication>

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
    //: the title of a reminder, %1 the person's name
    return FillIn(QCoreApplication::translate("CrisisReminders", "Crisis day for %1"),
                  {reminder.person});
}

QString ReminderBody(const CrisisReminder& reminder) {
    QStringList names;
    for (model::ComponentKind cycle : reminder.cycles) {
        names.append(ComponentCaption(cycle));
    }
    QString list = names.value(0);
    if (names.size() > 1) {
        //: the end of a list of cycles: %1 the cycles but the last (separated
        //: by ", "), %2 the last one
        list = FillIn(QCoreApplication::translate("CrisisReminders", "%1 and %2"),
                      {names.mid(0, names.size() - 1).join(", "), names.last()});
    }
    QString pattern;
    if (names.size() > 1 && reminder.dayBefore) {
        //: %1 two or more cycles ("Physical and Emotional")
        pattern = QCoreApplication::translate("CrisisReminders", "%1 are in crisis tomorrow");
    } else if (names.size() > 1) {
        //: %1 two or more cycles ("Physical and Emotional")
        pattern = QCoreApplication::translate("CrisisReminders", "%1 are in crisis today");
    } else if (reminder.dayBefore) {
        //: %1 one cycle ("Physical")
        pattern = QCoreApplication::translate("CrisisReminders", "%1 is in crisis tomorrow");
    } else {
        //: %1 one cycle ("Physical")
        pattern = QCoreApplication::translate("CrisisReminders", "%1 is in crisis today");
    }
    return FillIn(pattern, {list});
}

QString TrayTipText(const std::optional<WatchedPerson>& firstPerson, sys_days today,
                    const std::vector<CrisisReminder>& undelivered) {
    // Only the program's name, which no language translates, without a person.
    QString tip = "Pelmora";
    if (firstPerson && today >= firstPerson->birth) {
        const auto phases = model::CyclePhasesOn(firstPerson->birth, today);
        QStringList parts;
        for (model::ComponentKind cycle : model::Cycles) {
            //: a cycle's phase today in the tray tip: %1 the cycle, %2 its phase
            parts.append(FillIn(
                QCoreApplication::translate("CrisisReminders", "%1 %2"),
                {ComponentCaption(cycle), PhaseCaption(phases[model::ComponentIndex(cycle)])}));
        }
        //: the tray tip: %1 the person's name, %2 the phases of the cycles today
        tip = FillIn(QCoreApplication::translate("CrisisReminders", "Pelmora - %1: %2"),
                     {firstPerson->name, parts.join(", ")});
    }
    for (const CrisisReminder& reminder : undelivered) {
        //: a reminder no notification could show, in the tray tip: %1 its title, %2 its text
        tip += '\n' + FillIn(QCoreApplication::translate("CrisisReminders", "%1: %2"),
                             {ReminderSummary(reminder), ReminderBody(reminder)});
    }
    return tip;
}

} // namespace pelmora::texts

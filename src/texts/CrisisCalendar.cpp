/*
 * Gathers the crisis days of several persons into one list sorted by day and renders that list as
 * plain text or as an iCalendar file. CollectCrisisDays comes first; its entries refer to persons
 * by index, so both renderers must get the same persons vector, unchanged in order, and they look
 * names up without a bounds check. Both take their titles from CrisisDayTitle, while CrisisSummary
 * builds its wording from untranslated names.
 */
#include "texts/CrisisCalendar.h"

#include "model/Components.h"
#include "texts/ICalendarText.h"
#include "texts/ShownWords.h"

#include <QCoreApplication>

#include <algorithm>
#include <cctype>

namespace pelmora::texts {

using namespace std::chrono;

std::vector<PersonCrisisDay> CollectCrisisDays(const std::vector<CrisisPerson>& persons,
                                               sys_days first, sys_days last) {
    std::vector<PersonCrisisDay> days;
    for (std::size_t i = 0; i < persons.size(); ++i) {
        for (const model::CrisisDay& crisis :
             model::CrisisDaysBetween(persons[i].birth, first, last)) {
            days.push_back({i, crisis});
        }
    }
    // By day over all persons: the order a calendar or a list is read in.
    std::stable_sort(days.begin(), days.end(),
                     [](const PersonCrisisDay& a, const PersonCrisisDay& b) {
                         // Only the day is compared. With the stable sort, entries of one day stay
                         // as they were pushed: persons 0 and 1 both in crisis on March 5 come out
                         // as 0, then 1.
                         return a.crisis.day < b.crisis.day;
                     });
    return days;
}

std::string CrisisSummary(model::ComponentKind cycle, std::string_view personName) {
    std::string summary(model::ComponentName(cycle));
    summary += " crisis for ";
    summary += personName;
    return summary;
}

QString CrisisDayTitle(model::ComponentKind cycle, const QString& personName) {
    QString pattern;
    // Each case holds a whole sentence as a literal, so translation tools can extract it and a
    // language may order its words freely. Any value besides the first three gets the Intuitional
    // text.
    switch (cycle) {
    case model::ComponentKind::Physical:
        //: a crisis day in a list or a calendar, %1 the person's name
        pattern = QCoreApplication::translate("CrisisCalendar", "Physical crisis for %1");
        break;
    case model::ComponentKind::Emotional:
        //: a crisis day in a list or a calendar, %1 the person's name
        pattern = QCoreApplication::translate("CrisisCalendar", "Emotional crisis for %1");
        break;
    case model::ComponentKind::Intellectual:
        //: a crisis day in a list or a calendar, %1 the person's name
        pattern = QCoreApplication::translate("CrisisCalendar", "Intellectual crisis for %1");
        break;
    default:
        //: a crisis day in a list or a calendar, %1 the person's name
        pattern = QCoreApplication::translate("CrisisCalendar", "Intuitional crisis for %1");
        break;
    }
    return FillIn(pattern, {personName});
}

namespace {

std::string ShownTitle(model::ComponentKind cycle, const std::string& personName) {
    return CrisisDayTitle(cycle, QString::fromStdString(personName)).toStdString();
}

} // namespace

std::string CrisisDaysText(const std::vector<CrisisPerson>& persons,
                           const std::vector<PersonCrisisDay>& days) {
    std::string out;
    for (const PersonCrisisDay& d : days) {
        AppendDate(out, year_month_day{d.crisis.day}, true);
        out += ' ';
        out += ShownTitle(d.crisis.cycle, persons[d.person].name);
        out += '\n';
    }
    return out;
}

std::string CrisisDaysICalendar(const std::vector<CrisisPerson>& persons,
                                const std::vector<PersonCrisisDay>& days, sys_seconds stamp) {
    std::string out;
    out.reserve(days.size() * 220);
    BeginCalendar(out, "Crisis days");
    const std::string dtstamp = StampLine(stamp);
    std::vector<std::string> tags;
    tags.reserve(persons.size());
    for (const CrisisPerson& person : persons) {
        // Filled in the order of persons, so d.person indexes tags and persons alike.
        tags.push_back(StableTag(person.name));
    }
    std::string line;
    for (const PersonCrisisDay& d : days) {
        const year_month_day date{d.crisis.day};
        // The untranslated name goes into the UID; the translated caption would change it with the
        // language.
        std::string cycle(model::ComponentName(d.crisis.cycle));
        // The buffer is reused for each event; without clearing, a UID would begin with the
        // previous one.
        line.clear();
        AppendDate(line, date, false);
        line += "-crisis-";
        for (char c : cycle) {
            // std::tolower is undefined for negative values, which a plain char may hold, hence
            // the cast to unsigned char first.
            line += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        line += '-';
        line += tags[d.person];
        line += "@pelmora";
        AppendAllDayEvent(out, line, dtstamp, date,
                          EscapeText(ShownTitle(d.crisis.cycle, persons[d.person].name)),
                          EscapeText(ComponentCaption(d.crisis.cycle).toStdString()));
    }
    EndCalendar(out);
    return out;
}

} // namespace pelmora::texts

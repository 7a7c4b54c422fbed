/*
 * Builds the JSON answers of the command line from a state, a search result or a list of crisis
 * days that the caller has already filled. Each public function collects figures into a
 * QJsonObject through small helpers that share no data, then serialises it with Written. The
 * state's periodStart must be the first of the displayed month: dates are counted from it with day
 * numbers from 1, while values are read from the month at x from 0. The state functions
 * dereference state.first, and CompatJson also state.second, so the caller has to set them
 * beforehand.
 */
#include "cli/JsonForms.h"

#include "model/Age.h"
#include "model/Classification.h"
#include "model/Compatibility.h"
#include "model/Components.h"
#include "model/Cycles.h"
#include "storage/ModelText.h"
#include "texts/ICalendarText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace pelmora::cli {

namespace {

using model::ComponentKind;
using namespace std::chrono;

// MonthJson and SearchJson cut this text to seven characters to name a month, so they rely on the
// form 2024-03-15.
QString DateText(sys_days day) {
    return QString::fromStdString(texts::IsoDate(year_month_day{day}));
}

// The column counts from 1: with periodStart 1 March, column 1 is 1 March itself and column 15 is
// 14 days later, 15 March.
sys_days SelectedDay(const texts::InfoState& state) {
    return state.periodStart + days{state.column - 1};
}

QString ShapeName(model::ShapeMode shape) {
    return shape == model::ShapeMode::Enhanced ? QStringLiteral("enhanced")
                                               : QStringLiteral("standard");
}

// Serves both as an object key (goodDays, badDays, balance) and as the component field of array
// entries, so a reader can match them. The text is the storage's own; changing it there changes
// this output too.
QString CycleKey(ComponentKind kind) {
    return storage::ComponentText(kind);
}

// How the Day information judges the Average's phase: of the Average itself
// for one person, of the weighted sum for two persons side by side.
enum class AveragePhase { OfAverage, OfSum };

// One component's value at day x of the month, with what the Day information
// shows of it: the percent and the phase.
QJsonObject ValueObject(const model::PersonMonth& month, ComponentKind kind, double x,
                        AveragePhase averagePhase) {
    const double v = month.ComponentValue(kind, x);
    QJsonObject value;
    value[QStringLiteral("component")] = CycleKey(kind);
    value[QStringLiteral("value")] = v;
    value[QStringLiteral("percent")] = model::ShownPercent(v);
    if (kind != ComponentKind::Average) {
        value[QStringLiteral("phase")] = storage::TextOf(model::PhaseOf(v));
    } else {
        // With OfSum the phase is judged from Acc(x), while value and percent beside it remain
        // those of the Average.
        value[QStringLiteral("phase")] = storage::TextOf(
            model::AveragePhaseOf(averagePhase == AveragePhase::OfAverage ? v : month.Acc(x)));
    }
    return value;
}

// Takes x from 0, so day 15 is read at x = 14. The cast needs the ComponentKind values to run from
// 1 to ComponentCount without gaps, and their order is the order of the array.
QJsonArray DayValues(const model::PersonMonth& month, double x,
                     AveragePhase averagePhase = AveragePhase::OfAverage) {
    QJsonArray values;
    for (int ordinal = 1; ordinal <= model::ComponentCount; ++ordinal) {
        values.append(ValueObject(month, static_cast<ComponentKind>(ordinal), x, averagePhase));
    }
    return values;
}

QJsonObject PersonObject(const texts::InfoPerson& person) {
    QJsonObject object;
    object[QStringLiteral("name")] = person.name;
    object[QStringLiteral("birthDate")] = DateText(person.birth);
    return object;
}

// QJsonObject sorts its keys, so the order in which the callers assign fields does not show in the
// text; arrays keep the order of appending.
std::string Written(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Indented).toStdString();
}

QString DayOfMonth(const texts::InfoState& state, int day) {
    return DateText(state.periodStart + days{day - 1});
}

// An empty list gives an empty array, so the key stays present in the output. The parameter hides
// std::chrono::days in here; the date arithmetic is done in DayOfMonth.
QJsonArray DayDates(const texts::InfoState& state, const std::vector<int>& days) {
    QJsonArray dates;
    for (int day : days) {
        dates.append(DayOfMonth(state, day));
    }
    return dates;
}

} // namespace

std::string DayJson(const texts::InfoState& state) {
    const texts::InfoPerson& person = *state.first;
    const sys_days day = SelectedDay(state);
    QJsonObject object = PersonObject(person);
    object[QStringLiteral("date")] = DateText(day);
    object[QStringLiteral("shape")] = ShapeName(state.shape);
    // The day of birth itself counts as born, with 0 lived days.
    object[QStringLiteral("born")] = day >= person.birth;
    const model::AgeParts age = model::AgeBetween(person.birth, day);
    object[QStringLiteral("age")] = QJsonObject{{QStringLiteral("years"), age.years},
                                                {QStringLiteral("months"), age.months},
                                                {QStringLiteral("days"), age.days}};
    // Negative before the birth; a double holds every count exactly.
    const auto lived = static_cast<double>((day - person.birth).count());
    object[QStringLiteral("livedDays")] = lived;
    // Multiplied as doubles because the seconds outgrow a 32-bit int: 25000 lived days are
    // 2160000000 seconds, above the limit of 2147483647.
    object[QStringLiteral("livedHours")] = lived * 24;
    object[QStringLiteral("livedMinutes")] = lived * 1440;
    object[QStringLiteral("livedSeconds")] = lived * 86400;
    object[QStringLiteral("values")] =
        DayValues(texts::PersonMonthOf(state, person), state.column - 1);
    return Written(object);
}

// Calculates the month up to three times from the same facts, once per shape needed: Enhanced for
// the lists and extremes, Standard for the balance, and the state's own shape for the daily
// values. The shape field describes only the last of these.
std::string MonthJson(const texts::InfoState& state) {
    const texts::InfoPerson& person = *state.first;
    QJsonObject object = PersonObject(person);
    const year_month_day month{state.periodStart};
    object[QStringLiteral("month")] = DateText(state.periodStart).left(7);
    object[QStringLiteral("shape")] = ShapeName(state.shape);

    // The lists and the best and worst day are those of the Enhanced shape,
    // the balance that of the Standard shape, whatever the shape asked for,
    // as the window shows each in its shape.
    texts::InfoState enhanced = state;
    // Changed on a copy, since the state's own shape is still needed for the daily values below.
    enhanced.shape = model::ShapeMode::Enhanced;
    const model::PersonMonth lists = texts::PersonMonthOf(enhanced, person);
    QJsonObject good;
    QJsonObject bad;
    for (ComponentKind cycle : model::Cycles) {
        // One call yields both lists for a cycle, judged by the state's gradation bounds.
        const model::DayLists found =
            model::CollectDayLists(lists, cycle, state.gradation, model::ListWay::Screen);
        good[CycleKey(cycle)] = DayDates(state, found.good);
        bad[CycleKey(cycle)] = DayDates(state, found.bad);
    }
    object[QStringLiteral("goodDays")] = good;
    object[QStringLiteral("badDays")] = bad;
    const model::AverageExtremes extremes = model::FindAverageExtremes(lists);
    object[QStringLiteral("bestDay")] = DayOfMonth(state, extremes.bestDay);
    object[QStringLiteral("worstDay")] = DayOfMonth(state, extremes.worstDay);

    texts::InfoState standard = state;
    standard.shape = model::ShapeMode::Standard;
    // The balance is sampled across plotWidth, so the figures can differ slightly between widths
    // for the same person and month.
    const auto balance =
        model::ComputeMonthBalance(texts::PersonMonthOf(standard, person), state.plotWidth);
    QJsonObject balanceObject;
    for (ComponentKind cycle : model::Cycles) {
        const model::PhaseBalance& phases = balance[model::CycleIndex(cycle)];
        balanceObject[CycleKey(cycle)] = QJsonObject{{QStringLiteral("positive"), phases.positive},
                                                     {QStringLiteral("negative"), phases.negative}};
    }
    object[QStringLiteral("balance")] = balanceObject;

    const model::PersonMonth values = texts::PersonMonthOf(state, person);
    QJsonArray dayArray;
    // The last day is taken from the calendar, which covers leap years: 29 for February 2024, 28
    // for February 2023.
    const int dayCount = static_cast<int>(
        unsigned(year_month_day_last{month.year(), month_day_last{month.month()}}.day()));
    for (int day = 1; day <= dayCount; ++day) {
        dayArray.append(QJsonObject{{QStringLiteral("date"), DayOfMonth(state, day)},
                                    {QStringLiteral("values"), DayValues(values, day - 1)}});
    }
    object[QStringLiteral("days")] = dayArray;
    return Written(object);
}

// The compatibility is calculated from the two birth dates alone, so it is the same for every date
// and shape; only the persons' values follow the selected day.
std::string CompatJson(const texts::InfoState& state) {
    const texts::InfoPerson& first = *state.first;
    const texts::InfoPerson& second = *state.second;
    QJsonObject object;
    object[QStringLiteral("date")] = DateText(SelectedDay(state));
    object[QStringLiteral("shape")] = ShapeName(state.shape);
    const model::Compatibility result = model::ComputeCompatibility(first.birth, second.birth);
    QJsonArray cycles;
    for (ComponentKind cycle : model::Cycles) {
        // The same index reads the percent and the difference, which keeps both figures on one
        // cycle.
        const int i = model::CycleIndex(cycle);
        cycles.append(QJsonObject{{QStringLiteral("component"), CycleKey(cycle)},
                                  {QStringLiteral("percent"), result.compatPercent[i]},
                                  {QStringLiteral("differenceDays"), result.compatDifference[i]}});
    }
    object[QStringLiteral("compatibility")] = cycles;
    QJsonArray persons;
    for (const texts::InfoPerson* person : {&first, &second}) {
        QJsonObject entry = PersonObject(*person);
        // Two persons are shown side by side here, hence OfSum instead of the default that DayJson
        // and MonthJson use.
        entry[QStringLiteral("values")] =
            DayValues(texts::PersonMonthOf(state, *person), state.column - 1, AveragePhase::OfSum);
        persons.append(entry);
    }
    object[QStringLiteral("persons")] = persons;
    return Written(object);
}

std::string SearchJson(const SearchFacts& facts, const std::vector<texts::FoundDay>& days) {
    QJsonObject object = PersonObject(facts.person);
    // A year_month has no day, so the first is added to form a date and then cut off again: March
    // 2024 becomes 2024-03-01 and is written as 2024-03.
    object[QStringLiteral("from")] = DateText(sys_days{facts.from / 1}).left(7);
    object[QStringLiteral("years")] = facts.years;
    object[QStringLiteral("bestThreshold")] = facts.best;
    object[QStringLiteral("worstThreshold")] = facts.worst;
    // Best and worst days share one array in the order the caller passed them, told apart by kind.
    QJsonArray found;
    for (const texts::FoundDay& day : days) {
        found.append(QJsonObject{
            {QStringLiteral("date"), DateText(sys_days{day.date})},
            {QStringLiteral("kind"), day.best ? QStringLiteral("best") : QStringLiteral("worst")},
            {QStringLiteral("percent"), day.percent}});
    }
    object[QStringLiteral("days")] = found;
    return Written(object);
}

// The days refer to persons by position, so the vector passed here must be the one, in the same
// order, that those positions were made for.
std::string CrisisJson(const std::vector<texts::CrisisPerson>& persons,
                       const std::vector<texts::PersonCrisisDay>& days, sys_days first,
                       sys_days last) {
    QJsonObject object;
    object[QStringLiteral("from")] = DateText(first);
    object[QStringLiteral("to")] = DateText(last);
    QJsonArray personArray;
    for (const texts::CrisisPerson& person : persons) {
        personArray.append(
            QJsonObject{{QStringLiteral("name"), QString::fromStdString(person.name)},
                        {QStringLiteral("birthDate"), DateText(person.birth)}});
    }
    object[QStringLiteral("persons")] = personArray;
    QJsonArray crisisArray;
    for (const texts::PersonCrisisDay& day : days) {
        // An index, not a name, links the day to its person; two persons with equal names still
        // get their own entries.
        const std::string& name = persons[day.person].name;
        crisisArray.append(
            QJsonObject{{QStringLiteral("date"), DateText(day.crisis.day)},
                        {QStringLiteral("person"), QString::fromStdString(name)},
                        {QStringLiteral("component"), CycleKey(day.crisis.cycle)},
                        {QStringLiteral("summary"),
                         QString::fromStdString(texts::CrisisSummary(day.crisis.cycle, name))}});
    }
    object[QStringLiteral("crisisDays")] = crisisArray;
    return Written(object);
}

} // namespace pelmora::cli

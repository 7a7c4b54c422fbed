#include "texts/DayInfoText.h"
#include "storage/ModelText.h"
#include "texts/ShownWords.h"

#include "model/Age.h"
#include "model/Classification.h"
#include "model/Cycles.h"
#include "model/PersonMonth.h"

#include <QCoreApplication>

namespace pelmora::texts {

namespace {

using model::ComponentKind;

const QString Tab = QStringLiteral("\t");
const QString TabTab = QStringLiteral("\t\t");

// "  Physical \t": the name column of every cycle and Average line.
QString NameCell(ComponentKind kind) {
    return QStringLiteral("  ") + ComponentCaption(kind) + QStringLiteral(" ") + Tab;
}

std::chrono::sys_days SelectedDay(const InfoState& state) {
    return state.periodStart + std::chrono::days{state.column - 1};
}

double SelectedX(const InfoState& state) {
    return state.column - 1;
}

// The four counts without their leading minus sign, for the time until birth.
void DropSign(model::LivedTime& lived) {
    for (std::string* count :
         {&lived.livedDays, &lived.livedHours, &lived.livedMinutes, &lived.livedSeconds}) {
        if (!count->empty()) {
            count->erase(0, 1);
        }
    }
}

// The age and the four counts, the values of the first line.
QStringList AgeValues(const model::AgeParts& age, const model::LivedTime& lived) {
    return {AgeText(age), LivedCountText(LivedUnit::Days, storage::TextOf(lived.livedDays)),
            LivedCountText(LivedUnit::Hours, storage::TextOf(lived.livedHours)),
            LivedCountText(LivedUnit::Minutes, storage::TextOf(lived.livedMinutes)),
            LivedCountText(LivedUnit::Seconds, storage::TextOf(lived.livedSeconds))};
}

QStringList PersonalLines(const InfoState& state, const InfoPerson& person) {
    const std::chrono::sys_days selected = SelectedDay(state);
    model::LivedTime lived = model::FormatAge(person.birth, selected, state.thousandsSeparator);
    const model::AgeParts age = model::AgeBetween(person.birth, selected);
    if (lived.livedDays.find('-') != std::string::npos) {
        DropSign(lived);
        //: %1 the person's name
        return {FillIn(QCoreApplication::translate("DayInfoText", "Person %1 was not born yet."),
                       {person.name}),
                //: %1 the time until birth in years, months and days, %2 .. %5 the
                //: same in days, hours, minutes and seconds, each with its word
                FillIn(QCoreApplication::translate(
                           "DayInfoText", "The real life begins in %1 (or %2 or %3 or %4 or %5)"),
                       AgeValues(age, lived))};
    }

    //: %1 the age in years, months and days, %2 .. %5 the time lived in days,
    //: hours, minutes and seconds, each with its word
    QStringList lines{
        FillIn(QCoreApplication::translate("DayInfoText", "Age: %1 (or %2 or %3 or %4 or %5)"),
               AgeValues(age, lived)),
        QStringLiteral(" ")};
    // The Standard shape does not use the score, so the person's own scores
    // give the same cycle values as 50; the scores still weight the Average.
    const model::PersonMonth month = PersonMonthOf(state, person);
    const double x = SelectedX(state);
    const bool enhanced = state.shape == model::ShapeMode::Enhanced;
    for (ComponentKind cycle : model::Cycles) {
        const double v = month.Value(cycle, x);
        lines << NameCell(cycle) + (enhanced ? PercentText(model::ShownPercent(v)) + " "
                                             : PhaseCaption(model::PhaseOf(v)));
    }
    const double average = month.Average(x);
    lines << NameCell(ComponentKind::Average) +
                 (enhanced ? PercentText(model::ShownPercent(average)) + " "
                           : PhaseCaption(model::AveragePhaseOf(average)));
    return lines;
}

QStringList CompatibilityLines(const InfoState& state, const InfoPerson& first,
                               const InfoPerson& second) {
    const model::PersonMonth month1 = PersonMonthOf(state, first);
    const model::PersonMonth month2 = PersonMonthOf(state, second);
    const double x = SelectedX(state);
    const bool enhanced = state.shape == model::ShapeMode::Enhanced;

    QString title;
    if (enhanced) {
        //: %1 and %2 the two persons' names
        title = QCoreApplication::translate("DayInfoText", "Percents for %1 and %2");
    } else {
        //: %1 and %2 the two persons' names
        title = QCoreApplication::translate("DayInfoText", "Phases for %1 and %2");
    }
    QStringList lines{FillIn(title, {first.name, second.name}), QStringLiteral(" "),
                      QStringLiteral(" ")};
    const auto cycleText = [enhanced](double v) {
        return enhanced ? PercentText(model::ShownPercent(v)) : PhaseCaption(model::PhaseOf(v));
    };
    for (ComponentKind cycle : model::Cycles) {
        lines << NameCell(cycle) + cycleText(month1.Value(cycle, x)) + TabTab +
                     cycleText(month2.Value(cycle, x));
    }
    // Standard: the phase is judged on the weighted sum before the division.
    const auto averageText = [enhanced](const model::PersonMonth& month, double at) {
        return enhanced ? PercentText(model::ShownPercent(month.Average(at)))
                        : PhaseCaption(model::AveragePhaseOf(month.Acc(at)));
    };
    lines << NameCell(ComponentKind::Average) + averageText(month1, x) + TabTab +
                 averageText(month2, x);
    return lines;
}

} // namespace

DayInfoText BuildDayInfo(const InfoState& state) {
    DayInfoText text;
    if (!state.first) {
        return text;
    }
    if (state.mode == PersonsMode::Personal) {
        text.lines = PersonalLines(state, *state.first);
        text.wordWrap = true;
    } else if (state.second) {
        text.lines = CompatibilityLines(state, *state.first, *state.second);
        text.wordWrap = false;
    }
    return text;
}

} // namespace pelmora::texts

#include "texts/DayInfoText.h"
#include "storage/ModelText.h"

#include "model/Age.h"
#include "model/Classification.h"
#include "model/Cycles.h"
#include "model/PersonMonth.h"

namespace pelmora::texts {

namespace {

using model::ComponentKind;

const QString Tab = QStringLiteral("\t");
const QString TabTab = QStringLiteral("\t\t");

// "  Physical \t": the name column of every cycle and Average line.
QString NameCell(ComponentKind kind) {
    return QStringLiteral("  ") + storage::ComponentText(kind) + QStringLiteral(" ") + Tab;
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

QString CountsText(const model::LivedTime& lived) {
    return QStringLiteral(" (or ") + storage::TextOf(lived.livedDays) +
           QStringLiteral(" days or ") + storage::TextOf(lived.livedHours) +
           QStringLiteral(" hours or ") + storage::TextOf(lived.livedMinutes) +
           QStringLiteral(" minutes or ") + storage::TextOf(lived.livedSeconds) +
           QStringLiteral(" seconds)");
}

QStringList PersonalLines(const InfoState& state, const InfoPerson& person) {
    model::LivedTime lived =
        model::FormatAge(person.birth, SelectedDay(state), state.thousandsSeparator);
    if (lived.livedDays.find('-') != std::string::npos) {
        DropSign(lived);
        return {QStringLiteral("Person ") + person.name + QStringLiteral(" was not born yet."),
                QStringLiteral("The real life begins in ") + storage::TextOf(lived.ageText) +
                    CountsText(lived)};
    }

    QStringList lines{QStringLiteral("Age: ") + storage::TextOf(lived.ageText) + CountsText(lived),
                      QStringLiteral(" ")};
    // The Standard shape does not use the score, so the person's own scores
    // give the same cycle values as 50; the scores still weight the Average.
    const model::PersonMonth month = PersonMonthOf(state, person);
    const double x = SelectedX(state);
    const bool enhanced = state.shape == model::ShapeMode::Enhanced;
    for (ComponentKind cycle : model::Cycles) {
        const double v = month.Value(cycle, x);
        lines << NameCell(cycle) + (enhanced ? QString::number(model::ShownPercent(v)) + "% "
                                             : storage::TextOf(model::PhaseOf(v)));
    }
    const double average = month.Average(x);
    lines << NameCell(ComponentKind::Average) +
                 (enhanced ? QString::number(model::ShownPercent(average)) + "% "
                           : storage::TextOf(model::AveragePhaseOf(average)));
    return lines;
}

QStringList CompatibilityLines(const InfoState& state, const InfoPerson& first,
                               const InfoPerson& second) {
    const model::PersonMonth month1 = PersonMonthOf(state, first);
    const model::PersonMonth month2 = PersonMonthOf(state, second);
    const double x = SelectedX(state);
    const bool enhanced = state.shape == model::ShapeMode::Enhanced;

    QStringList lines{(enhanced ? QStringLiteral("Percents for ") : QStringLiteral("Phases for ")) +
                          first.name + QStringLiteral(" and ") + second.name,
                      QStringLiteral(" "), QStringLiteral(" ")};
    const auto cycleText = [enhanced](double v) {
        return enhanced ? QString::number(model::ShownPercent(v)) + "%"
                        : storage::TextOf(model::PhaseOf(v));
    };
    for (ComponentKind cycle : model::Cycles) {
        lines << NameCell(cycle) + cycleText(month1.Value(cycle, x)) + TabTab +
                     cycleText(month2.Value(cycle, x));
    }
    // Standard: the phase is judged on the weighted sum before the division.
    const auto averageText = [enhanced](const model::PersonMonth& month, double at) {
        return enhanced ? QString::number(model::ShownPercent(month.Average(at))) + "%"
                        : storage::TextOf(model::AveragePhaseOf(month.Acc(at)));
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

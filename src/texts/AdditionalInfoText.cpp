#include "texts/AdditionalInfoText.h"
#include "storage/ModelText.h"

#include "model/Calendar.h"
#include "model/Classification.h"
#include "model/Compatibility.h"
#include "model/Cycles.h"
#include "model/PersonMonth.h"

#include <algorithm>

namespace pelmora::texts {

namespace {

using model::ComponentKind;

constexpr int AverageTab = model::Ordinal(ComponentKind::Average);

// The cycle names as they start the lines of the tables.
QString NameText(ComponentKind kind) {
    return QStringLiteral("  ") + storage::ComponentText(kind);
}

QStringList Entries(std::chrono::sys_days periodStart, const std::vector<int>& days) {
    QStringList lines;
    for (int day : days) {
        lines << DayListEntry(periodStart, day);
    }
    return lines;
}

// The date of a day of the displayed month, limited to the month's days.
std::chrono::sys_days MonthDay(std::chrono::sys_days periodStart, int day) {
    const std::chrono::year_month_day month{periodStart};
    const int last = model::DaysInMonth(month.year() / month.month());
    const int clamped = std::max(1, model::ClampedDay(day - 1, last));
    return std::chrono::sys_days{month.year() / month.month() / 1} + std::chrono::days{clamped - 1};
}

QString MonthCaption(const InfoState& state) {
    return QStringLiteral("Additional info - ") +
           storage::TextOf(model::FormatMonthYear(std::chrono::year_month_day{state.periodStart}));
}

QStringList CompatibilityLines(const InfoPerson& first, const InfoPerson& second) {
    const model::Compatibility result = model::ComputeCompatibility(first.birth, second.birth);
    QStringList lines{QStringLiteral("  Compatibility for ") + first.name +
                          QStringLiteral(" and ") + second.name,
                      QStringLiteral(" "), QStringLiteral("\t\tPercents\t\tDifferences")};
    for (ComponentKind cycle : model::Cycles) {
        const int i = model::CycleIndex(cycle);
        lines << NameText(cycle) + QStringLiteral("   \t") +
                     QString::number(result.compatPercent[i]) + QStringLiteral("% \t\t") +
                     QString::number(result.compatDifference[i]) + QStringLiteral(" days");
    }
    return lines;
}

} // namespace

QString LeftListHeader(int tab) {
    return tab == AverageTab ? QStringLiteral("Best day") : QStringLiteral("Good days");
}

QString RightListHeader(int tab) {
    return tab == AverageTab ? QStringLiteral("Worst day") : QStringLiteral("Bad days");
}

DayListsText BuildDayLists(const InfoState& state, int tab) {
    DayListsText lists;
    lists.tab = tab;
    lists.leftHeader = LeftListHeader(tab);
    lists.rightHeader = RightListHeader(tab);
    if (!state.first || state.mode != PersonsMode::Personal ||
        state.shape != model::ShapeMode::Enhanced || tab < 1 || tab > AverageTab) {
        return lists;
    }
    const model::PersonMonth month = PersonMonthOf(state, *state.first);
    if (tab == AverageTab) {
        const model::AverageExtremes extremes = model::FindAverageExtremes(month);
        lists.left << DayListEntry(state.periodStart, extremes.bestDay);
        lists.right << DayListEntry(state.periodStart, extremes.worstDay);
        return lists;
    }
    const model::DayLists days = model::CollectDayLists(month, static_cast<ComponentKind>(tab),
                                                        state.gradation, model::ListWay::Screen);
    lists.left = Entries(state.periodStart, days.good);
    lists.right = Entries(state.periodStart, days.bad);
    return lists;
}

QStringList BuildMonthBalance(const InfoState& state) {
    if (!state.first) {
        return {};
    }
    const auto balance =
        model::ComputeMonthBalance(PersonMonthOf(state, *state.first), state.plotWidth);
    QStringList lines{QStringLiteral("  Balance of biorhythms for the current month is:"),
                      QStringLiteral(" "), QStringLiteral("\t\tPositive phase\tNegative phase")};
    for (ComponentKind cycle : model::Cycles) {
        const model::PhaseBalance& phases = balance[model::CycleIndex(cycle)];
        lines << NameText(cycle) + QStringLiteral(" \t") + QString::number(phases.positive) +
                     QStringLiteral("%\t\t") + QString::number(phases.negative) +
                     QStringLiteral("%");
    }
    return lines;
}

AdditionalInfoText BuildAdditionalInfo(const InfoState& state, int currentTab) {
    AdditionalInfoText info;
    if (!state.additionalInfoShown || !state.first) {
        return info;
    }
    if (state.mode == PersonsMode::Compatibility) {
        info.form = AdditionalForm::Compatibility;
        info.caption = QStringLiteral("Additional info - persons compatibility");
        if (state.second) {
            info.memoLines = CompatibilityLines(*state.first, *state.second);
            info.memoWordWrap = false;
        }
    } else if (state.shape == model::ShapeMode::Enhanced) {
        info.form = AdditionalForm::DayLists;
        info.caption = MonthCaption(state);
        info.searchLinkVisible = currentTab == AverageTab;
        info.lists = BuildDayLists(state, currentTab);
    } else {
        info.form = AdditionalForm::Balance;
        info.caption = MonthCaption(state);
        info.memoLines = BuildMonthBalance(state);
        info.memoWordWrap = true;
    }
    return info;
}

QString DayListEntry(std::chrono::sys_days periodStart, int day) {
    const std::chrono::sys_days date = MonthDay(periodStart, day);
    const std::chrono::year_month_day ymd{date};
    return QStringLiteral("  ") + storage::TextOf(model::WeekdayName(date)) + QStringLiteral(", ") +
           storage::TextOf(model::TwoDigits(static_cast<int>(static_cast<unsigned>(ymd.day()))));
}

QString DayFullText(std::chrono::sys_days periodStart, int day) {
    return QStringLiteral("  ") +
           storage::TextOf(model::FormatLongDate(MonthDay(periodStart, day)));
}

double InfoTabStopDistance(const std::function<double(const QString&)>& textWidth) {
    // Every cell that follows a tab must end before the next stop, so that a
    // tab after it reaches exactly the following stop.
    double lower = 0.0;
    for (const char* value : {"Positive", "Negative", "Crisis", "100% ", "Percents"}) {
        lower = std::max(lower, textWidth(QString::fromLatin1(value)));
    }
    // The name cells ("  Physical " .. "  Intellectual   ") and "Positive
    // phase" must each span the first stop but end before the second, so that
    // their tab always reaches the second stop.
    double upper = textWidth(QStringLiteral("Positive phase"));
    lower = std::max(lower, upper / 2);
    for (std::string_view name : model::ComponentNames) {
        const QString cell = QStringLiteral("  ") + storage::TextOf(name);
        upper = std::min(upper, textWidth(cell + QStringLiteral(" ")));
        lower = std::max(lower, textWidth(cell + QStringLiteral("   ")) / 2);
    }
    // Halfway between the limits; a font too odd for both keeps the values
    // in their columns.
    return upper > lower ? (lower + upper) / 2 : lower + 1.0;
}

} // namespace pelmora::texts

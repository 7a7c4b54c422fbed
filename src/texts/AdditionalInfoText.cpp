#include "texts/AdditionalInfoText.h"
#include "storage/ModelText.h"
#include "texts/ShownWords.h"

#include <limits>

#include "model/Calendar.h"
#include "model/Classification.h"
#include "model/Compatibility.h"
#include "model/Cycles.h"
#include "model/PersonMonth.h"

#include <QCoreApplication>
#include <algorithm>

namespace pelmora::texts {

namespace {

using model::ComponentKind;

constexpr int AverageTab = model::Ordinal(ComponentKind::Average);

// The cycle names as they start the lines of the tables.
QString NameText(ComponentKind kind) {
    return QStringLiteral("  ") + ComponentCaption(kind);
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
    //: the caption of the area, %1 the displayed month and year
    return FillIn(QCoreApplication::translate("AdditionalInfoText", "Additional info - %1"),
                  {MonthYearText(std::chrono::year_month_day{state.periodStart})});
}

QStringList CompatibilityLines(const InfoPerson& first, const InfoPerson& second) {
    const model::Compatibility result = model::ComputeCompatibility(first.birth, second.birth);
    //: %1 and %2 the two persons' names
    QStringList lines{
        QStringLiteral("  ") +
            FillIn(QCoreApplication::translate("AdditionalInfoText", "Compatibility for %1 and %2"),
                   {first.name, second.name}),
        QStringLiteral(" "),
        QStringLiteral("\t\t") + CompatibilityPercentsHead() + QStringLiteral("\t\t") +
            CompatibilityDifferencesHead()};
    for (ComponentKind cycle : model::Cycles) {
        const int i = model::CycleIndex(cycle);
        lines << NameText(cycle) + QStringLiteral("   \t") + PercentText(result.compatPercent[i]) +
                     QStringLiteral(" \t\t") + CompatibilityDaysText(result.compatDifference[i]);
    }
    return lines;
}

} // namespace

QString LeftListHeader(int tab) {
    return tab == AverageTab ? QCoreApplication::translate("AdditionalInfoText", "Best day")
                             : QCoreApplication::translate("AdditionalInfoText", "Good days");
}

QString RightListHeader(int tab) {
    return tab == AverageTab ? QCoreApplication::translate("AdditionalInfoText", "Worst day")
                             : QCoreApplication::translate("AdditionalInfoText", "Bad days");
}

QString CompatibilityPercentsHead() {
    //: a column head of the compatibility table: how closely the cycles run together
    return QCoreApplication::translate("AdditionalInfoText", "Percents");
}

QString CompatibilityDifferencesHead() {
    //: a column head of the compatibility table: how many days the cycles are apart
    return QCoreApplication::translate("AdditionalInfoText", "Differences");
}

QString CompatibilityDaysText(int days) {
    //: the days two persons' cycles are apart (English keeps "days" for every number)
    return QCoreApplication::translate("AdditionalInfoText", "%n days", nullptr, days);
}

QString BalanceHead() {
    return QCoreApplication::translate("AdditionalInfoText",
                                       "Balance of biorhythms for the current month is:");
}

QString PositivePhaseHead() {
    //: a column head of the month balance: the share of the month in the positive phase
    return QCoreApplication::translate("AdditionalInfoText", "Positive phase");
}

QString NegativePhaseHead() {
    //: a column head of the month balance: the share of the month in the negative phase
    return QCoreApplication::translate("AdditionalInfoText", "Negative phase");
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
    QStringList lines{QStringLiteral("  ") + BalanceHead(), QStringLiteral(" "),
                      QStringLiteral("\t\t") + PositivePhaseHead() + QStringLiteral("\t") +
                          NegativePhaseHead()};
    for (ComponentKind cycle : model::Cycles) {
        const model::PhaseBalance& phases = balance[model::CycleIndex(cycle)];
        lines << NameText(cycle) + QStringLiteral(" \t") + PercentText(phases.positive) +
                     QStringLiteral("\t\t") + PercentText(phases.negative);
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
        info.caption = QCoreApplication::translate("AdditionalInfoText",
                                                   "Additional info - persons compatibility");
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
    const int dayNumber =
        static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day{date}.day()));
    //: a day of the displayed month in a list: %1 the weekday, %2 the day in
    //: two digits, %3 the day without a leading zero
    return QStringLiteral("  ") +
           FillIn(QCoreApplication::translate("AdditionalInfoText", "%1, %2"),
                  {WeekdayWord(date), storage::TextOf(model::TwoDigits(dayNumber)),
                   QString::number(dayNumber)});
}

QString DayFullText(std::chrono::sys_days periodStart, int day) {
    return QStringLiteral("  ") + LongDateText(MonthDay(periodStart, day));
}

namespace {

// The widths InfoTabStopDistance and InfoTabPositions lay the columns out by.
struct ColumnWidths {
    double widestValue = 0.0;  // a value cell, and the Percents heading
    double positiveHead = 0.0; // "Positive phase", which spans two stops
    double shortestName = 0.0; // "  Physical " .. "  Intellectual   "
    double longestName = 0.0;
};

ColumnWidths MeasureColumns(const std::function<double(const QString&)>& textWidth) {
    ColumnWidths widths;
    for (const QString& value :
         {PhaseCaption(model::PhasePositive), PhaseCaption(model::PhaseNegative),
          PhaseCaption(model::PhaseCrisis), PercentText(100) + QStringLiteral(" "),
          CompatibilityPercentsHead()}) {
        widths.widestValue = std::max(widths.widestValue, textWidth(value));
    }
    widths.positiveHead = textWidth(PositivePhaseHead());
    widths.shortestName = widths.positiveHead;
    for (int ordinal = 1; ordinal <= model::ComponentCount; ++ordinal) {
        const QString cell = NameText(static_cast<ComponentKind>(ordinal));
        widths.shortestName = std::min(widths.shortestName, textWidth(cell + QStringLiteral(" ")));
        widths.longestName = std::max(widths.longestName, textWidth(cell + QStringLiteral("   ")));
    }
    return widths;
}

} // namespace

double InfoTabStopDistance(const std::function<double(const QString&)>& textWidth) {
    // Every cell that follows a tab must end before the next stop, so that a
    // tab after it reaches exactly the following stop. The cells are measured
    // as shown, in whatever language. The name cells and "Positive phase"
    // must each span the first stop but end before the second, so that their
    // tab always reaches the second stop.
    const ColumnWidths widths = MeasureColumns(textWidth);
    const double lower =
        std::max({widths.widestValue, widths.positiveHead / 2, widths.longestName / 2});
    const double upper = widths.shortestName;
    // Halfway between the limits; a font too odd for both keeps the values
    // in their columns.
    return upper > lower ? (lower + upper) / 2 : lower + 1.0;
}

std::vector<double> InfoTabPositions(const QStringList& lines,
                                     const std::function<double(const QString&)>& textWidth) {
    const ColumnWidths widths = MeasureColumns(textWidth);
    if (widths.shortestName >
        std::max({widths.widestValue, widths.positiveHead / 2, widths.longestName / 2})) {
        return {}; // one distance holds every column
    }
    // The lines' own cells: "  Name \tV1\t\tV2" rows and "\t\tH1\t[\t]H2"
    // headings. Every name must end between the first and the second stop,
    // every first value (and a heading followed by two tabs) before the
    // third, and a heading followed by one tab between the third and the
    // fourth, so that what follows it stands over the second values.
    double shortestName = std::numeric_limits<double>::max();
    double longestName = 0.0;
    double widestFirst = 0.0;
    double narrowestSpanning = std::numeric_limits<double>::max();
    for (const QString& line : lines) {
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (cells.size() < 2) {
            continue;
        }
        if (cells[0].isEmpty()) {
            if (cells.size() == 4) {
                narrowestSpanning = std::min(narrowestSpanning, textWidth(cells[2]));
            } else if (cells.size() > 4) {
                widestFirst = std::max(widestFirst, textWidth(cells[2]));
            }
            continue;
        }
        shortestName = std::min(shortestName, textWidth(cells[0]));
        longestName = std::max(longestName, textWidth(cells[0]));
        if (cells.size() > 2) {
            widestFirst = std::max(widestFirst, textWidth(cells[1]));
        }
    }
    if (longestName == 0.0) {
        return {};
    }
    // Two blanks keep neighbouring columns apart.
    const double gap = textWidth(QStringLiteral("  "));
    const double second = longestName + gap;
    const bool spanning = narrowestSpanning < std::numeric_limits<double>::max();
    double first = widestFirst + gap;
    if (spanning && first < narrowestSpanning) {
        first = (first + narrowestSpanning) / 2;
    }
    const double third = second + first;
    const double fourth =
        spanning ? std::max(third, second + narrowestSpanning) + gap : third + 2 * gap;
    return {shortestName / 2, second, third, fourth};
}

} // namespace pelmora::texts

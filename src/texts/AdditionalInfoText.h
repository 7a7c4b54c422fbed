#pragma once

#include "texts/InfoState.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace pelmora::texts {

// Which controls of the Additional info area are shown.
enum class AdditionalForm {
    Unchanged,     // area hidden or no first person: keep what it shows
    DayLists,      // Personal, Enhanced: AddPanel (tabs, headers, leftListMemo_/rightListMemo_)
    Balance,       // Personal, Standard: AddMemo with the month balance
    Compatibility, // Compatibility: AddMemo with the compatibility table
};

// The two lists of the tabbed panel for one tab (1..5 = Physical .. Average).
struct DayListsText {
    int tab = 1;
    // Captions of the header labels over leftListMemo_ and rightListMemo_: "Good days" and
    // "Bad days", or "Best day" and "Worst day" on the Average tab.
    QString leftHeader;
    QString rightHeader;
    // Lines of leftListMemo_ (good days or the best day) and rightListMemo_ (bad days or the
    // worst day), each a DayListEntry.
    QStringList left;
    QStringList right;
};

struct AdditionalInfoText {
    AdditionalForm form = AdditionalForm::Unchanged;
    // CommLabel's caption.
    QString caption;
    // The search link and its line at the bottom of the area (Average tab only).
    bool searchLinkVisible = false;
    // DayLists form: the lists of the current tab.
    DayListsText lists;
    // Balance and Compatibility forms: the lines of AddMemo (cleared first;
    // empty in Compatibility mode without a second person) and its word wrap
    // (std::nullopt: leave it alone).
    QStringList memoLines;
    std::optional<bool> memoWordWrap;
};

// Rebuilds the Additional info area for the state and the active tab
// (CurrentTab, 1..5).
AdditionalInfoText BuildAdditionalInfo(const InfoState& state, int currentTab);

// The good and bad days of a cycle tab (1..4) or the best and worst day of the
// Average tab (5) for the first person. Outside Personal Enhanced mode, or
// without a first person, both lists are empty (the headers are still set).
DayListsText BuildDayLists(const InfoState& state, int tab);

// The header captions of the two lists for a tab.
QString LeftListHeader(int tab);
QString RightListHeader(int tab);

// The heads of the compatibility table's columns, "Percents" and
// "Differences", and a difference as shown ("3 days"); the printed page
// shows them too.
QString CompatibilityPercentsHead();
QString CompatibilityDifferencesHead();
QString CompatibilityDaysText(int days);

// The month balance's head line and the heads of its columns, "Positive
// phase" and "Negative phase", for the memo and the printed page.
QString BalanceHead();
QString PositivePhaseHead();
QString NegativePhaseHead();

// The month balance of the first person for AddMemo: seven lines.
QStringList BuildMonthBalance(const InfoState& state);

// "  Monday, 06": weekday and two-digit day of the displayed month; a day past
// the month's last day is limited to it.
QString DayListEntry(std::chrono::sys_days periodStart, int day);

// "  Monday, September 06, 1999": weekday, month name, two-digit day and year
// of the displayed month (the day limited to the month as above).
QString DayFullText(std::chrono::sys_days periodStart, int day);

// A tab stop distance for DayMemo and AddMemo that puts every column of these
// texts at the same place on every line: each component name cell spans one
// stop and each value one stop. textWidth measures a text in the memo's font.
double InfoTabStopDistance(const std::function<double(const QString&)>& textWidth);

// The first tab stops of a memo showing lines, in the memo's units, for a
// language in which no one distance holds the columns (its shortest
// component name is narrower than a value): laid out from the lines' own
// cells, so each value and heading stands in its column. Empty when
// InfoTabStopDistance holds them, as in English.
std::vector<double> InfoTabPositions(const QStringList& lines,
                                     const std::function<double(const QString&)>& textWidth);

} // namespace pelmora::texts

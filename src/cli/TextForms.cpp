/*
 * Writes the plain text answers of the command line by joining lines that the texts library builds
 * from a state or a search result. The functions calculate nothing themselves; they choose the
 * blocks and their order, and end each line with a line feed through AppendLine.
 */
#include "cli/TextForms.h"

#include "model/Components.h"
#include "texts/AdditionalInfoText.h"
#include "texts/DayInfoText.h"
#include "texts/PeriodText.h"
#include "texts/SearchExport.h"
#include "texts/ShownWords.h"

namespace pelmora::cli {

namespace {

void AppendLine(std::string& out, const QString& line) {
    out += line.toStdString();
    out += '\n';
}

void AppendLines(std::string& out, const QStringList& lines) {
    for (const QString& line : lines) {
        AppendLine(out, line);
    }
}

void AppendDayInfo(std::string& out, const texts::InfoState& state) {
    AppendLine(out, texts::DayInfoCaption(state.periodStart, state.column));
    AppendLines(out, texts::BuildDayInfo(state).lines);
}

} // namespace

std::string DayText(const texts::InfoState& state) {
    std::string out;
    AppendDayInfo(out, state);
    return out;
}

// Asks for tab 1 first, because the form of that answer decides the rest: memo lines are printed
// as they are, while day lists are built again for each tab.
std::string MonthText(const texts::InfoState& state) {
    std::string out;
    const texts::AdditionalInfoText info = texts::BuildAdditionalInfo(state, 1);
    AppendLine(out, info.caption);
    if (info.form != texts::AdditionalForm::DayLists) {
        AppendLines(out, info.memoLines);
        return out;
    }
    for (int tab = 1; tab <= model::ComponentCount; ++tab) {
        const texts::DayListsText lists = texts::BuildDayLists(state, tab);
        // The tab number doubles as the ComponentKind value, so tabs and kinds must both count
        // from 1 in the same order.
        AppendLine(out, texts::ComponentCaption(static_cast<model::ComponentKind>(tab)));
        AppendLine(out, lists.leftHeader);
        AppendLines(out, lists.left);
        AppendLine(out, lists.rightHeader);
        AppendLines(out, lists.right);
    }
    return out;
}

std::string CompatText(const texts::InfoState& state) {
    std::string out;
    AppendDayInfo(out, state);
    // An empty line separates the day's values from the compatibility block.
    out += '\n';
    const texts::AdditionalInfoText info = texts::BuildAdditionalInfo(state, 1);
    AppendLine(out, info.caption);
    AppendLines(out, info.memoLines);
    return out;
}

std::string SearchText(const model::SearchResult& result) {
    std::string out;
    // Best days come first. A header with its count is written even when nothing was found.
    for (const bool best : {true, false}) {
        const auto& days = best ? result.bestDays : result.worstDays;
        AppendLine(out, texts::FoundDaysHeader(best, days.size()));
        for (const auto& day : days) {
            AppendLine(out, texts::SearchDayText(day));
        }
    }
    return out;
}

} // namespace pelmora::cli

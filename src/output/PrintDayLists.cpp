/*
 * Draws one row of a five-column table: the kind's name in the first column and one cycle's days
 * in each of the others. The lists come first, because the number of lines they take decides where
 * the name is centred and where the closing rule goes. The pen's resting place on that rule
 * matters too, since ComposeDayTable starts the next row from it.
 */
#include "output/PrintDayLists.h"
#include "output/PageFit.h"

#include "platform/MessageBox.h"
#include "texts/AdditionalInfoText.h"
#include "texts/PrintTexts.h"

#include "model/Classification.h"
#include "model/Cycles.h"

#include <algorithm>
#include <cmath>

namespace pelmora::output {

using model::ComponentKind;

QString BuildPrintDayLists(platform::Canvas& canvas, const texts::InfoState& state, int kind,
                           int left, int y0, int pageWidth, int limit, QWidget* parent) {
    // Taken before any shrinking, so the line spacing stays the same when the entries are printed
    // smaller.
    const int h = canvas.FontPixelHeight();
    const double columns = pageWidth - 2 * left; // W'
    const model::PersonMonth month = texts::PersonMonthOf(state, *state.first);

    // The entries of each cycle's column; a weekday longer than the column
    // has room for makes every entry of the row smaller.
    std::vector<std::vector<int>> columnsDays;
    QStringList entries;
    for (ComponentKind cycle : model::Cycles) {
        const model::DayLists lists =
            model::CollectDayLists(month, cycle, state.gradation, model::ListWay::Print);
        columnsDays.push_back(kind == 1 ? lists.good : lists.bad);
        for (int day : columnsDays.back()) {
            entries << texts::DayListEntry(state.periodStart, day);
        }
    }
    // Entries start an eighth of a column in, which leaves 0.875 of it, less 4 pixels: with
    // columns = 1000 that is 175 - 4 = 171.
    const int size =
        ShrinkToFit(canvas, entries, static_cast<int>(std::nearbyint(columns * 0.2 * 0.875)) - 4);

    std::size_t longest = 0;
    int cutRow = -1;
    for (ComponentKind cycle : model::Cycles) {
        const std::vector<int>& days = columnsDays[model::CycleIndex(cycle)];
        longest = std::max(longest, days.size());
        const int x =
            static_cast<int>(std::nearbyint(columns * 0.2 * (model::Ordinal(cycle) + 0.125))) +
            left;
        for (std::size_t r = 0; r < days.size(); ++r) {
            const int y = y0 + static_cast<int>(r) * h;
            canvas.TextOut(x, y, texts::DayListEntry(state.periodStart, days[r]));
            // Tested after drawing, so the crossing entry is still printed; the break ends this
            // cycle's list and the next cycle goes on.
            if (y > limit) {
                platform::ShowMessage(
                    parent, {QStringLiteral("Pelmora"), texts::DayListCutMessage(kind, cycle)});
                cutRow = std::max(cutRow, static_cast<int>(r));
                break;
            }
        }
    }
    canvas.SetFontSize(size);
    // All lists start at y0 with the same spacing, so a cut row is the lowest one drawn.
    const int n = cutRow >= 0 ? cutRow + 1 : static_cast<int>(longest);

    // The title stays in the first column, inside its rules.
    const QString name = texts::DayListKindName(kind);
    canvas.SetFontBold(true);
    ShrinkToFit(canvas, {name}, static_cast<int>(columns * 0.2) - 8);
    const int x =
        static_cast<int>(std::trunc(((pageWidth * 0.2 + left) - canvas.TextWidth(name)) * 0.5)) + 4;
    // Half the list's height, less one line: n = 4 puts the name one line below y0.
    canvas.TextOut(std::max(x, left + 4), y0 + static_cast<int>(std::trunc(h * (n * 0.5 - 1))),
                   name);
    canvas.SetFontSize(size);
    canvas.SetFontBold(false);

    const int rule = y0 + h * (n + 1);
    canvas.MoveTo(left, rule);
    canvas.LineTo(pageWidth - left, rule);

    const model::AverageExtremes extremes = model::FindAverageExtremes(month);
    return texts::DayFullText(state.periodStart, kind == 1 ? extremes.bestDay : extremes.worstDay);
}

} // namespace pelmora::output

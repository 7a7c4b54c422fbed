#pragma once

#include "platform/Canvas.h"
#include "texts/InfoState.h"

#include <QString>

class QWidget;

namespace pelmora::output {

struct PageGeometry;

// One row of the printed table of good (kind 1) or bad (kind 2) days of the
// first person's month: the kind's name in the first column, each cycle's
// list in its own column, entries one line apart from top y0, and a rule
// under the row. A list that would run past the page's limit (8 lines above
// the bottom with the footer, else 4) is cut after the entry that crossed
// it, and a box titled "Pelmora" tells the user. The pen is left at the
// right end of the rule. Returns the full text of the Average line's best
// day (kind 1) or worst day (kind 2).
QString BuildPrintDayLists(platform::Canvas& canvas, const texts::InfoState& state, int kind,
                           int left, int y0, const PageGeometry& page, bool footer,
                           QWidget* parent);

} // namespace pelmora::output

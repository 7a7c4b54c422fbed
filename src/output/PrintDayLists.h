#pragma once

#include "platform/Canvas.h"
#include "texts/InfoState.h"

#include <QString>

class QWidget;

namespace pelmora::output {

// One row of the printed table of good (kind 1) or bad (kind 2) days of the
// first person's month on a page pageWidth wide: the kind's name in the first
// column, each cycle's list in its own column, entries one line apart from
// top y0, and a rule under the row. A list whose entries run below limit is
// cut after the entry that crossed it, and a box titled "Pelmora" tells the
// user; the caller chooses limit so that the row and what follows it fit
// above the footer. The pen is left at the right end of the rule. Returns the
// full text of the Average line's best day (kind 1) or worst day (kind 2).
QString BuildPrintDayLists(platform::Canvas& canvas, const texts::InfoState& state, int kind,
                           int left, int y0, int pageWidth, int limit, QWidget* parent);

} // namespace pelmora::output

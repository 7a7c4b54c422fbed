#pragma once

#include <QList>
#include <QRect>

namespace pelmora::desktop {

// Where a window whose frame (title bar and borders included) has this
// geometry is to be placed so that the user sees all of it: on the screen it
// overlaps most (when it overlaps none, the nearest; of two equal ones, the
// one listed first), no larger than that screen's available area, and moved
// into that area as little as needed. screens are the available areas of
// the screens (the panels left out); with none, the frame stays as it is.
QRect FitOnScreens(const QRect& frame, const QList<QRect>& screens);

} // namespace pelmora::desktop

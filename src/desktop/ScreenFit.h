#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

namespace pelmora::desktop {

// How much of a window's top strip (where its title bar is) must lie on a
// screen for the user to reach the window with the mouse.
inline constexpr int ReachableStrip = 24;

// Where a window of this geometry is to be placed so that the user can reach
// it: its own top-left corner when its top strip (ReachableStrip pixels high)
// overlaps one of the screens by at least ReachableStrip x ReachableStrip / 2
// pixels (or by the window's width, when narrower); otherwise the corner that
// puts the window inside the nearest screen, as far as it fits there (a
// window larger than the screen keeps its top-left corner on the screen's
// top-left corner). screens are the available areas of the screens; with
// none, the window stays where it is.
QPoint FitOnScreens(const QRect& window, const QList<QRect>& screens);

} // namespace pelmora::desktop

/*
 * Fits a window frame into the available area of one screen. ScreenOf chooses the area, by largest
 * overlap and, only if nothing overlaps, by smallest distance; FitOnScreens then shrinks the size
 * to that area and clamps the position.
 */
#include "desktop/ScreenFit.h"

#include <algorithm>
#include <limits>

namespace pelmora::desktop {

namespace {

long long Overlap(const QRect& a, const QRect& b) {
    const QRect shared = a.intersected(b);
    return shared.isEmpty() ? 0 : static_cast<long long>(shared.width()) * shared.height();
}

// Squared distance between two rectangles; 0 when they overlap.
long long Distance(const QRect& a, const QRect& b) {
    // QRect's right() is left() + width() - 1. If a ends at 99 and b starts at 150 on the same
    // rows, dx is 51, dy is 0 and the result is 2601.
    const long long dx = std::max({0, b.left() - a.right(), a.left() - b.right()});
    const long long dy = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
    return dx * dx + dy * dy;
}

// The list must not be empty, and the returned reference points into it. The strict comparisons
// keep the first of equal screens.
const QRect& ScreenOf(const QRect& frame, const QList<QRect>& screens) {
    const QRect* chosen = &screens.front();
    long long most = 0;
    for (const QRect& screen : screens) {
        const long long overlap = Overlap(frame, screen);
        if (overlap > most) {
            most = overlap;
            chosen = &screen;
        }
    }
    if (most > 0) {
        return *chosen;
    }
    long long best = std::numeric_limits<long long>::max();
    for (const QRect& screen : screens) {
        const long long distance = Distance(frame, screen);
        if (distance < best) {
            best = distance;
            chosen = &screen;
        }
    }
    return *chosen;
}

} // namespace

QRect FitOnScreens(const QRect& frame, const QList<QRect>& screens) {
    if (screens.isEmpty()) {
        return frame;
    }
    const QRect& area = ScreenOf(frame, screens);
    const QSize size = frame.size().boundedTo(area.size());
    // The size is cut first so that the upper limit is not below the lower, which std::clamp
    // requires. In an area from 0 to 1920, a frame 400 wide at 1800 moves to 1520.
    const int left =
        std::clamp(frame.left(), area.left(), area.left() + area.width() - size.width());
    const int top = std::clamp(frame.top(), area.top(), area.top() + area.height() - size.height());
    return {QPoint(left, top), size};
}

} // namespace pelmora::desktop

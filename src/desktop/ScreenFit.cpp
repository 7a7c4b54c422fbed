#include "desktop/ScreenFit.h"

#include <algorithm>
#include <limits>

namespace pelmora::desktop {

namespace {

bool Reachable(const QRect& window, const QRect& screen) {
    const QRect strip(window.left(), window.top(), window.width(),
                      std::min(window.height(), ReachableStrip));
    const QRect shown = strip.intersected(screen);
    return !shown.isEmpty() && shown.width() >= std::min(window.width(), ReachableStrip) &&
           shown.height() >= std::min(strip.height(), ReachableStrip / 2);
}

// Squared distance between two rectangles; 0 when they overlap.
long long Distance(const QRect& a, const QRect& b) {
    const long long dx = std::max({0, b.left() - a.right(), a.left() - b.right()});
    const long long dy = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
    return dx * dx + dy * dy;
}

int Clamped(int start, int length, int areaStart, int areaLength) {
    const int last = areaStart + areaLength - length;
    return last < areaStart ? areaStart : std::clamp(start, areaStart, last);
}

} // namespace

QPoint FitOnScreens(const QRect& window, const QList<QRect>& screens) {
    if (screens.isEmpty()) {
        return window.topLeft();
    }
    for (const QRect& screen : screens) {
        if (Reachable(window, screen)) {
            return window.topLeft();
        }
    }
    const QRect* nearest = &screens.front();
    long long best = std::numeric_limits<long long>::max();
    for (const QRect& screen : screens) {
        const long long distance = Distance(window, screen);
        if (distance < best) {
            best = distance;
            nearest = &screen;
        }
    }
    return {Clamped(window.left(), window.width(), nearest->left(), nearest->width()),
            Clamped(window.top(), window.height(), nearest->top(), nearest->height())};
}

} // namespace pelmora::desktop

#include "desktop/ScreenFit.h"

#include <gtest/gtest.h>

#include <ostream>

// Points in failure messages as coordinates.
static void PrintTo(const QPoint& point, std::ostream* os) {
    *os << "(" << point.x() << ", " << point.y() << ")";
}

namespace pelmora::desktop {
namespace {

struct FitCase {
    const char* name;
    QRect window;
    QList<QRect> screens;
    QPoint expected;
};

const QRect Left(0, 0, 1280, 1024);
const QRect Right(1280, 0, 1920, 1080);

TEST(ScreenFitTest, WindowsOutOfReachComeBackOntoTheNearestScreen) {
    const FitCase cases[] = {
        {"inside", QRect(100, 29, 640, 480), {Left}, QPoint(100, 29)},
        {"mostly off to the right, caption reachable",
         QRect(1200, 100, 640, 480),
         {Left},
         QPoint(1200, 100)},
        {"far right", QRect(5000, 100, 640, 480), {Left}, QPoint(640, 100)},
        {"above the top", QRect(200, -1000, 640, 480), {Left}, QPoint(200, 0)},
        {"only the bottom shows: caption above the screen",
         QRect(200, -460, 640, 480),
         {Left},
         QPoint(200, 0)},
        {"a sliver at the left edge", QRect(-630, 100, 640, 480), {Left}, QPoint(0, 100)},
        {"beyond the second screen", QRect(4000, 200, 640, 480), {Left, Right}, QPoint(2560, 200)},
        {"on the second screen", QRect(2000, 500, 640, 480), {Left, Right}, QPoint(2000, 500)},
        {"below the smaller screen", QRect(100, 1050, 640, 480), {Left, Right}, QPoint(100, 544)},
        {"larger than the screen", QRect(-3000, -3000, 2000, 1500), {Left}, QPoint(0, 0)},
        {"no screen known", QRect(5000, 5000, 640, 480), {}, QPoint(5000, 5000)},
    };
    for (const FitCase& c : cases) {
        EXPECT_EQ(FitOnScreens(c.window, c.screens), c.expected) << c.name;
    }
}

// The top strip must overlap a screen by ReachableStrip pixels across (or the
// whole width of a narrower window) and ReachableStrip / 2 rows down: exactly
// that keeps the window where it is, one pixel less brings it back.
TEST(ScreenFitTest, TheNeededOverlapKeepsTheWindowOnePixelLessMovesIt) {
    const FitCase cases[] = {
        {"24 columns at the right edge", QRect(1256, 100, 640, 480), {Left}, QPoint(1256, 100)},
        {"23 columns at the right edge", QRect(1257, 100, 640, 480), {Left}, QPoint(640, 100)},
        {"24 columns at the left edge", QRect(-616, 100, 640, 480), {Left}, QPoint(-616, 100)},
        {"23 columns at the left edge", QRect(-617, 100, 640, 480), {Left}, QPoint(0, 100)},
        {"12 rows at the bottom", QRect(100, 1012, 640, 480), {Left}, QPoint(100, 1012)},
        {"11 rows at the bottom", QRect(100, 1013, 640, 480), {Left}, QPoint(100, 544)},
        {"12 rows at the top", QRect(100, -12, 640, 480), {Left}, QPoint(100, -12)},
        {"11 rows at the top", QRect(100, -13, 640, 480), {Left}, QPoint(100, 0)},
        {"a narrow window wholly across, 12 rows down",
         QRect(1270, 1012, 10, 50),
         {Left},
         QPoint(1270, 1012)},
        {"a narrow window one column off, 12 rows down",
         QRect(1271, 1012, 10, 50),
         {Left},
         QPoint(1270, 974)},
    };
    for (const FitCase& c : cases) {
        EXPECT_EQ(FitOnScreens(c.window, c.screens), c.expected) << c.name;
    }
}

// A window in the middle of the gap between two screens is as near to one as
// to the other: the screen listed first takes it.
TEST(ScreenFitTest, OfTwoEquallyNearScreensTheFirstListedTakesTheWindow) {
    const QRect west(0, 0, 1000, 1000);
    const QRect east(2000, 0, 1000, 1000);
    const QRect between(1180, 100, 640, 480); // 181 pixels from either
    EXPECT_EQ(FitOnScreens(between, {west, east}), QPoint(360, 100));
    EXPECT_EQ(FitOnScreens(between, {east, west}), QPoint(2000, 100));
}

} // namespace
} // namespace pelmora::desktop

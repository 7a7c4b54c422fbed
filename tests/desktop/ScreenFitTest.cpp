#include "desktop/ScreenFit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

// Rectangles in failure messages as left, top, width x height.
static void PrintTo(const QRect& rect, std::ostream* os) {
    *os << "(" << rect.left() << ", " << rect.top() << ", " << rect.width() << " x "
        << rect.height() << ")";
}

namespace pelmora::desktop {
namespace {

struct FitCase {
    const char* name;
    QRect frame;
    QList<QRect> screens;
    QRect expected;
};

const QRect Left(0, 0, 1280, 1024);
const QRect Right(1280, 0, 1920, 1080);

TEST(ScreenFitTest, TheWholeFrameComesWithinTheAvailableAreaOfItsScreen) {
    const FitCase cases[] = {
        {"inside", QRect(100, 29, 640, 480), {Left}, QRect(100, 29, 640, 480)},
        {"filling the screen exactly", Left, {Left}, Left},
        {"partly off to the right", QRect(1200, 100, 640, 480), {Left}, QRect(640, 100, 640, 480)},
        {"far right", QRect(5000, 100, 640, 480), {Left}, QRect(640, 100, 640, 480)},
        {"title bar above the top", QRect(200, -20, 640, 480), {Left}, QRect(200, 0, 640, 480)},
        {"far above", QRect(200, -1000, 640, 480), {Left}, QRect(200, 0, 640, 480)},
        {"a sliver at the left edge", QRect(-630, 100, 640, 480), {Left}, QRect(0, 100, 640, 480)},
        {"taller than the screen", QRect(201, 78, 1412, 1034), {Left}, QRect(0, 0, 1280, 1024)},
        {"larger, far away", QRect(-3000, -3000, 2000, 1500), {Left}, QRect(0, 0, 1280, 1024)},
        {"wider only", QRect(50, 100, 1500, 400), {Left}, QRect(0, 100, 1280, 400)},
        {"on the second screen",
         QRect(2000, 500, 640, 480),
         {Left, Right},
         QRect(2000, 500, 640, 480)},
        {"mostly on the second screen",
         QRect(1000, 100, 640, 480),
         {Left, Right},
         QRect(1280, 100, 640, 480)},
        {"mostly on the first screen",
         QRect(1000, 100, 400, 480),
         {Left, Right},
         QRect(880, 100, 400, 480)},
        {"half on each screen: the first listed",
         QRect(960, 100, 640, 480),
         {Left, Right},
         QRect(640, 100, 640, 480)},
        {"half on each screen, listed the other way",
         QRect(960, 100, 640, 480),
         {Right, Left},
         QRect(1280, 100, 640, 480)},
        {"beyond the second screen",
         QRect(4000, 200, 640, 480),
         {Left, Right},
         QRect(2560, 200, 640, 480)},
        {"below the smaller screen",
         QRect(100, 1050, 640, 480),
         {Left, Right},
         QRect(100, 544, 640, 480)},
        {"a panel at the top",
         QRect(100, 0, 640, 480),
         {QRect(0, 30, 1280, 994)},
         QRect(100, 30, 640, 480)},
        {"no screen known", QRect(5000, 5000, 640, 480), {}, QRect(5000, 5000, 640, 480)},
    };
    for (const FitCase& c : cases) {
        EXPECT_EQ(FitOnScreens(c.frame, c.screens), c.expected) << c.name;
    }
}

// A window in the middle of the gap between two screens is as near to one as
// to the other: the screen listed first takes it.
TEST(ScreenFitTest, OfTwoEquallyNearScreensTheFirstListedTakesTheWindow) {
    const QRect west(0, 0, 1000, 1000);
    const QRect east(2000, 0, 1000, 1000);
    const QRect between(1180, 100, 640, 480); // 181 pixels from either
    EXPECT_EQ(FitOnScreens(between, {west, east}), QRect(360, 100, 640, 480));
    EXPECT_EQ(FitOnScreens(between, {east, west}), QRect(2000, 100, 640, 480));
}

// Stored placements (in the program's pixels, which grow with the scale) on
// real screens at the usual scales, a panel of 24 screen pixels at the
// bottom: the frame always lies within the available area, and a placement
// that fits stays as it is.
TEST(ScreenFitTest, StoredPlacementsAtEveryScaleStayWithinTheAvailableArea) {
    const QSize screens[] = {{1280, 1024}, {1920, 1080}};
    const double scales[] = {1.0, 1.5, 2.0};
    const QRect stored[] = {
        QRect(100, 29, 648, 511),    // the design placement with a frame
        QRect(201, 78, 1412, 1034),  // the default size grown for a scale of 2
        QRect(0, 0, 640, 480),       // the least size in the corner
        QRect(1900, 1000, 800, 600), // the last run's window on a larger screen
        QRect(-500, -400, 3000, 2000),
        QRect(300, -19, 700, 500), // the title bar just above the screen
        QRect(9000, 9000, 640, 480),
    };
    for (const QSize& screen : screens) {
        for (const double scale : scales) {
            const int panel = static_cast<int>(std::ceil(24 / scale));
            const QRect area(0, 0, static_cast<int>(screen.width() / scale),
                             static_cast<int>(screen.height() / scale) - panel);
            for (const QRect& frame : stored) {
                const QRect fitted = FitOnScreens(frame, {area});
                EXPECT_TRUE(area.contains(fitted))
                    << screen.width() << "x" << screen.height() << " at " << scale << ", stored "
                    << ::testing::PrintToString(frame) << ": " << ::testing::PrintToString(fitted);
                if (area.contains(frame)) {
                    EXPECT_EQ(fitted, frame);
                } else {
                    EXPECT_NE(fitted, frame);
                }
            }
        }
    }
}

} // namespace
} // namespace pelmora::desktop

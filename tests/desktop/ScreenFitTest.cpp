#include "desktop/ScreenFit.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace pelmora::desktop

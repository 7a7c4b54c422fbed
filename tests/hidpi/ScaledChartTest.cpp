#include "chart/MonthChart.h"
#include "chart/MonthGrid.h"
#include "support/GuiFixture.h"

#include <QImage>
#include <QPixmap>
#include <memory>

// Every screen of this program is scaled to 200 %: set before the
// application starts, which reads it once.
static const bool screenScaled = qputenv("QT_SCALE_FACTOR", "2");

namespace pelmora::chart {
namespace {

using platform::Colour;

// The plot of a 676 x 300 chart in control pixels, as on an unscaled screen.
constexpr int PlotWidthAt676 = 651;
constexpr int PlotHeightAt300 = 263;

class ScaledChartTest : public testing::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_TRUE(screenScaled);
        grid = MakeMonthGrid(676, 300);
        grid->show();
        ASSERT_EQ(grid->devicePixelRatioF(), 2.0);
        left = grid->PlotTopLeft().x();
        top = grid->PlotTopLeft().y();
        right = grid->PlotBottomRight().x();
        bottom = grid->PlotBottomRight().y();
    }

    // The chart as the screen shows it, in the screen's pixels.
    QImage Screen() const { return grid->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    static bool Is(const QImage& picture, int x, int y, Colour colour) {
        return picture.pixel(x, y) == platform::ToQColor(colour).rgb();
    }

    std::unique_ptr<MonthChart> grid;
    int left = 0, top = 0, right = 0, bottom = 0;
};

TEST_F(ScaledChartTest, PlotHasTheScreensPixelsAndTextsKeepTheLogicalWidth) {
    // The plot width the texts use does not change with the scale; the
    // bitmap the curves go into has twice the pixels each way.
    EXPECT_EQ(grid->PlotSize(), QSize(PlotWidthAt676, PlotHeightAt300));
    EXPECT_EQ(grid->PlotSize().width() % 31, 0);
    EXPECT_EQ(grid->PlotPixels(), grid->PlotSize() * 2);
    EXPECT_EQ(grid->PlotBitmap().size(), grid->PlotSize() * 2);
    EXPECT_EQ(grid->MakePicture().size(), QSize(676 * 2, 300 * 2));
    // A click on the start of day 4 still means day 4.
    EXPECT_DOUBLE_EQ(grid->PixelToWorld(QPoint(left + 21 * 3, top + 5)).x(), 3.0);
}

TEST_F(ScaledChartTest, LinesAreOneScreenPixelWide) {
    // A curve along y = 0.5: one screen pixel thick, not a doubled row.
    grid->PlotLine(platform::clRed, 0, 0.5, 31, 0.5);
    const QImage screen = Screen();
    ASSERT_EQ(screen.size(), QSize(676 * 2, 300 * 2));
    const int cell = (right - left) / 31;
    const int x = (left + cell * 3 + cell / 2) * 2; // mid-day 4, away from separators
    int redRows = 0;
    for (int y = top * 2; y <= bottom * 2 + 1; ++y) {
        redRows += Is(screen, x, y, platform::clRed) ? 1 : 0;
    }
    EXPECT_EQ(redRows, 1);

    // A day separator and the zero line: one grey screen pixel across.
    const int separator = (left + cell * 3) * 2;
    const int y = (top + 20) * 2;
    EXPECT_TRUE(Is(screen, separator, y, platform::clGray));
    EXPECT_FALSE(Is(screen, separator - 1, y, platform::clGray));
    EXPECT_FALSE(Is(screen, separator + 1, y, platform::clGray));
    const int middle = ((bottom - top) / 2 + top) * 2;
    const int zeroX = (left + 5) * 2 + 1;
    EXPECT_TRUE(Is(screen, zeroX, middle, platform::clGray));
    EXPECT_FALSE(Is(screen, zeroX, middle - 1, platform::clGray));
    EXPECT_FALSE(Is(screen, zeroX, middle + 1, platform::clGray));
}

TEST_F(ScaledChartTest, FrameIsAClosedRectangleOfOneScreenPixel) {
    const QImage screen = Screen();
    // Find the frame's left column and top row from the middle of each edge.
    const int midY = (top + bottom);
    const int midX = (left + right);
    int frameLeft = -1;
    for (int x = (left - 2) * 2; x < left * 2 && frameLeft < 0; ++x) {
        frameLeft = Is(screen, x, midY, platform::clGray) ? x : -1;
    }
    int frameTop = -1;
    for (int y = (top - 2) * 2; y < top * 2 && frameTop < 0; ++y) {
        frameTop = Is(screen, midX, y, platform::clGray) ? y : -1;
    }
    int frameRight = -1;
    for (int x = (right + 3) * 2; x > right * 2 && frameRight < 0; --x) {
        frameRight = Is(screen, x, midY, platform::clGray) ? x : -1;
    }
    int frameBottom = -1;
    for (int y = (bottom + 3) * 2; y > bottom * 2 && frameBottom < 0; --y) {
        frameBottom = Is(screen, midX, y, platform::clGray) ? y : -1;
    }
    ASSERT_GE(frameLeft, 0);
    ASSERT_GE(frameTop, 0);
    ASSERT_GE(frameRight, 0);
    ASSERT_GE(frameBottom, 0);
    // One pixel wide: the pixels just inside and outside are not grey.
    EXPECT_FALSE(Is(screen, frameLeft - 1, midY, platform::clGray));
    EXPECT_FALSE(Is(screen, frameLeft + 1, midY, platform::clGray));
    EXPECT_FALSE(Is(screen, midX, frameTop - 1, platform::clGray));
    EXPECT_FALSE(Is(screen, midX, frameTop + 1, platform::clGray));
    // Closed: every pixel of all four edges, corners included, is grey.
    for (int x = frameLeft; x <= frameRight; ++x) {
        EXPECT_TRUE(Is(screen, x, frameTop, platform::clGray)) << x;
        EXPECT_TRUE(Is(screen, x, frameBottom, platform::clGray)) << x;
    }
    for (int y = frameTop; y <= frameBottom; ++y) {
        EXPECT_TRUE(Is(screen, frameLeft, y, platform::clGray)) << y;
        EXPECT_TRUE(Is(screen, frameRight, y, platform::clGray)) << y;
    }
}

} // namespace
} // namespace pelmora::chart

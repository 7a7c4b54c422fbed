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

// Pen widths are the program's pixels: a curve of width w along y = 0.5 is
// 2 w screen rows thick at 200 %.
TEST_F(ScaledChartTest, CurvesAreTwoScreenPixelsPerPenWidth) {
    const int cell = (right - left) / 31;
    for (const int width : {1, 3}) {
        grid->ClearPlot();
        grid->SetPlotPenWidth(width);
        grid->PlotLine(platform::clRed, 0, 0.5, 31, 0.5);
        grid->SetPlotPenWidth(1);
        const QImage screen = Screen();
        ASSERT_EQ(screen.size(), QSize(676 * 2, 300 * 2));
        for (const int day : {4, 17}) {
            const int x = (left + cell * (day - 1) + cell / 2) * 2; // away from separators
            int redRows = 0;
            for (int y = top * 2; y <= bottom * 2 + 1; ++y) {
                redRows += Is(screen, x, y, platform::clRed) ? 1 : 0;
            }
            EXPECT_EQ(redRows, 2 * width) << "width " << width << ", day " << day;
        }
    }
}

// The frame, the day separators and the zero line cover, at 200 %, the
// screen pixels of the pixels they cover unscaled: each grey pixel of the
// chart drawn at 100 % is a grey square of 2 x 2, and no other screen pixel
// is grey (away from the grey scale labels at the plot's left).
TEST_F(ScaledChartTest, GridAndFrameCoverTheScreenPixelsOfTheUnscaledOnes) {
    QImage unscaled(grid->size(), QImage::Format_RGB32);
    grid->render(&unscaled);
    const QImage screen = Screen();
    int grey = 0;
    int wrong = 0;
    for (int y = top - 3; y <= bottom + 3; ++y) {
        for (int x = (left + right) / 2; x <= right + 3; ++x) {
            const bool expected = Is(unscaled, x, y, platform::clGray);
            grey += expected ? 1 : 0;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    if (Is(screen, 2 * x + dx, 2 * y + dy, platform::clGray) != expected &&
                        ++wrong <= 5) {
                        ADD_FAILURE() << "pixel " << x << "," << y << " (+" << dx << ",+" << dy
                                      << "): grey at 100 % " << expected;
                    }
                }
            }
        }
    }
    EXPECT_GT(grey, 2 * (bottom - top)) << "frame, separators and zero line at 100 %";
    EXPECT_EQ(wrong, 0);
}

} // namespace
} // namespace pelmora::chart

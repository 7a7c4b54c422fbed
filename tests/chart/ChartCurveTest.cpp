/*
 * Checks how a ChartCurve turns a row of added points into pixels on a MonthChart. The fixture
 * ties one curve to a small chart whose pixels match world units, so the tests can count and
 * locate single pixels in the plot bitmap. They cover the state a curve carries between points:
 * its last point, pen and grid.
 */
#include "chart/MonthChart.h"
#include "support/GuiFixture.h"

#include <memory>

namespace pelmora::chart {
namespace {

class ChartCurveTest : public testing::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // 31 x 31 bitmap, one pixel per world unit: world (x, y) is pixel (x, 30 - y).
        grid = std::make_unique<MonthChart>();
        grid->SetSizeX(31);
        grid->SetSizeY(30);
        grid->SetBounds(0, 0, 39, 40);
        ASSERT_EQ(grid->PlotSize(), QSize(31, 31));
        curve.SetGrid(grid.get());
    }

    // Compares with the chart's background colour, so a curve drawn in that very colour would
    // count as not drawn.
    bool Drawn(int x, int y) {
        return grid->PlotBitmap().pixel(x, y) != platform::ToQColor(grid->Color()).rgb();
    }

    int Pixels() {
        int count = 0;
        for (int y = 0; y < 31; ++y) {
            for (int x = 0; x < 31; ++x) {
                count += Drawn(x, y) ? 1 : 0;
            }
        }
        return count;
    }

    // Declared before curve, so that curve is destroyed first, while its grid still exists.
    std::unique_ptr<MonthChart> grid;
    ChartCurve curve;
};

TEST_F(ChartCurveTest, FirstPointIsALonePixelThenSegmentsFollow) {
    curve.ResetCurve();
    curve.AddPoint(2, 2);
    EXPECT_EQ(Pixels(), 1);
    EXPECT_TRUE(Drawn(2, 28));
    curve.AddPoint(6, 6); // (2,28) .. (5,25): the end pixel is the next segment's start
    EXPECT_EQ(Pixels(), 4);
    curve.AddPoint(10, 2);
    // Adds the four pixels (6,24) to (9,27); the end pixel (10,28) stays open for a next segment.
    EXPECT_EQ(Pixels(), 8);
    EXPECT_TRUE(Drawn(6, 24));
    EXPECT_TRUE(Drawn(9, 27));

    curve.ResetCurve();
    curve.AddPoint(20, 10);
    EXPECT_EQ(Pixels(), 9); // a lone pixel again, not joined to (10, 2)
    EXPECT_TRUE(Drawn(20, 20));
    // (15, 24) is the middle of the line from (10, 2) to (20, 10), which would be drawn if the
    // reset had kept the last point.
    EXPECT_FALSE(Drawn(15, 24));
}

TEST_F(ChartCurveTest, WidePenDrawsWideSegmentsButASinglePixelFirst) {
    curve.SetPenWidth(3);
    curve.AddPoint(5, 15);
    EXPECT_EQ(Pixels(), 1);
    EXPECT_EQ(grid->PlotPenWidth(), 1);
    curve.AddPoint(25, 15);
    // Columns 5 to 24 in three rows give 60 pixels; the shape of the wide pen's ends may add more.
    EXPECT_GE(Pixels(), 3 * 20);
    EXPECT_TRUE(Drawn(15, 14));
    EXPECT_TRUE(Drawn(15, 16));
    EXPECT_EQ(grid->PlotPenWidth(), 1); // back to 1 after every point
}

TEST_F(ChartCurveTest, PointOutsideDrawsTheVisiblePartAndBecomesTheLastPoint) {
    curve.SetColor(platform::clBlue);
    curve.AddPoint(5, 5);
    curve.AddPoint(5, 100);
    for (int row = 0; row <= 25; ++row) {
        EXPECT_TRUE(Drawn(5, row)) << row;
    }
    // The point is kept unclipped, so the next segment comes in from above at its true slope.
    EXPECT_EQ(curve.LastPoint(), QPointF(5, 100));
    curve.SetColor(platform::clRed); // only the following segments change
    curve.AddPoint(9, 5);
    EXPECT_EQ(grid->PlotBitmap().pixel(5, 20), qRgb(0, 0, 255));
    int red = 0; // the steep visible part of (5, 100) - (9, 5): rows 0 to 24
    for (int row = 0; row < 31; ++row) {
        // Starts at column 6 to leave out the blue line in column 5.
        for (int x = 6; x < 31; ++x) {
            red += grid->PlotBitmap().pixel(x, row) == qRgb(255, 0, 0) ? 1 : 0;
        }
    }
    EXPECT_GE(red, 25);
}

TEST_F(ChartCurveTest, NewGridStartsANewLineAndAGoneGridIsForgotten) {
    curve.AddPoint(2, 2);
    EXPECT_TRUE(curve.HasLastPoint());
    auto other = std::make_unique<MonthChart>();
    curve.SetGrid(other.get());
    EXPECT_FALSE(curve.HasLastPoint());
    other.reset();
    EXPECT_EQ(curve.Grid(), nullptr);
    curve.AddPoint(3, 3); // ignored, no crash
    EXPECT_FALSE(curve.HasLastPoint());
    // Counts on the first grid, where only the point (2, 2) was ever drawn.
    EXPECT_EQ(Pixels(), 1);
}

} // namespace
} // namespace pelmora::chart

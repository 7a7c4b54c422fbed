/*
 * Checks the chart's property rules, its layout, the mapping between world values and pixels, the
 * clipping of curves, and clicks. A test builds a chart, sets properties or plots into it, then
 * reads back the getters or the plot bitmap, which holds the curves but neither scale labels nor
 * grid lines, so an unplotted bitmap is plain background. Exact pixel positions are tested on a
 * small grid with one pixel per unit, sizes and pointer positions mostly on a month grid. Nothing
 * redraws a curve once the bitmap is cleared, so tests plot again after each step that erases it.
 */
#include "chart/MonthChart.h"
#include "chart/MonthGrid.h"
#include "model/Errors.h"
#include "support/GuiFixture.h"
#include "support/Pointer.h"

#include <QCoreApplication>
#include <QImage>
#include <cmath>
#include <limits>
#include <memory>

namespace pelmora::chart {
namespace {

using platform::Colour;

// Gives each test the two kinds of grid and the pixel readers. The base fixture supplies the fixed
// day 07.09.1999 and the record of message boxes that the tests compare with.
class MonthChartTest : public testing::GuiTest {
protected:
    // The tests count on this grid's world being x from 0 to 31, one unit per day, and y from -1
    // to 1.
    static std::unique_ptr<MonthChart> MonthGrid(int width, int height) {
        return MakeMonthGrid(width, height);
    }

    // A grid whose bitmap is 31 x 31 pixels with one pixel per world unit:
    // pixel (px, py) is world (px, 30 - py).
    static std::unique_ptr<MonthChart> UnitGrid() {
        auto grid = std::make_unique<MonthChart>();
        // The sizes differ because the scales do: x has plot width / SizeX pixels per unit, y has
        // (plot height - 1) / SizeY. With 31 columns and 31 rows, 31 / 31 and 30 / 30 both give 1.
        grid->SetSizeX(31);
        grid->SetSizeY(30);
        grid->SetBounds(0, 0, 39, 40);
        return grid;
    }

    // Compares with the colour the chart has now, so it also holds after SetColor, provided the
    // bitmap was filled again in the new colour.
    static bool IsBackground(MonthChart& grid, int x, int y) {
        return grid.PlotBitmap().pixel(x, y) == platform::ToQColor(grid.Color()).rgb();
    }

    // Counts pixels, not plotted items: two curves that cross share a pixel, which counts once,
    // and a curve in the background colour would count as nothing.
    static int CurvePixels(MonthChart& grid) {
        const QImage& bitmap = grid.PlotBitmap();
        int count = 0;
        for (int y = 0; y < bitmap.height(); ++y) {
            for (int x = 0; x < bitmap.width(); ++x) {
                count += IsBackground(grid, x, y) ? 0 : 1;
            }
        }
        return count;
    }

    // The match is exact, which works because curve pixels carry the pure colour, without blended
    // edges.
    static bool IsColour(MonthChart& grid, int x, int y, Colour colour) {
        return grid.PlotBitmap().pixel(x, y) == platform::ToQColor(colour).rgb();
    }
};

TEST_F(MonthChartTest, PropertiesAreLimitedAndKeepMaxEqualToMinPlusSize) {
    MonthChart grid;
    grid.SetPartsX(40);
    grid.SetPartsY(31);
    grid.SetDecimals(12);
    EXPECT_EQ(grid.PartsX(), 31);
    EXPECT_EQ(grid.PartsY(), 31);
    EXPECT_EQ(grid.Decimals(), 10);

    grid.SetMinY(-1);
    grid.SetSizeY(2);
    EXPECT_EQ(grid.MaxY(), 1);
    // With the minimum at -1, a maximum of 3 makes the size 3 - (-1) = 4: setting the maximum
    // changes the size and leaves the minimum.
    grid.SetMaxY(3);
    EXPECT_EQ(grid.SizeY(), 4);
    grid.SetMinY(0);
    EXPECT_EQ(grid.MaxY(), 4); // moving the minimum keeps the size
    grid.SetMaxX(31);
    EXPECT_EQ(grid.SizeX(), 31);

    grid.SetColumn(5);
    // Column 0 is ignored once a day is selected, so the 5 stays.
    grid.SetColumn(0);
    EXPECT_EQ(grid.Column(), 5);
    grid.SetPeriod(QString());
    EXPECT_EQ(grid.Period(), QStringLiteral("07.09.1999")); // today, the default
}

TEST_F(MonthChartTest, InvalidValuesFailAndLeaveTheStoredValue) {
    MonthChart grid;
    // Runs a change that must throw and compares the whole message. Only PelmoraError is caught;
    // an exception of another type leaves the lambda and fails the test.
    const auto expectError = [](const auto& change, const char* message) {
        try {
            change();
            ADD_FAILURE() << "no error for: " << message;
        } catch (const model::PelmoraError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    };
    const char* sizeMessage = "Size must be greater than zero";
    expectError([&] { grid.SetSizeX(0); }, sizeMessage);
    expectError([&] { grid.SetSizeX(-1); }, sizeMessage);
    // A maximum below the minimum would mean a negative size, so it fails with the size message
    // and changes neither value.
    expectError([&] { grid.SetMaxY(-3); }, sizeMessage);
    EXPECT_EQ(grid.SizeX(), 1);
    EXPECT_EQ(grid.MaxX(), 1);
    EXPECT_EQ(grid.MaxY(), 1);

    const char* minimumMessage = "Minimun must be greater than zero when LogScale is activated";
    expectError([&] { grid.SetLogScaleX(true); }, minimumMessage); // MinX is 0
    EXPECT_FALSE(grid.LogScaleX());
    // The order matters: the minimum has to be above zero before the logarithmic scale can be
    // switched on, and from then on it can't go back to zero.
    grid.SetMinY(2);
    grid.SetLogScaleY(true);
    expectError([&] { grid.SetMinY(0); }, minimumMessage);
    EXPECT_EQ(grid.MinY(), 2);

    expectError([&] { grid.SetLogBaseX(1); }, "Log Base must be greater than one");
    EXPECT_EQ(grid.LogBaseX(), 10);

    // The form is right but the day doesn't exist, so the calendar decides here and the earlier
    // period stays.
    expectError([&] { grid.SetPeriod(QStringLiteral("31.02.1999")); },
                "'31.02.1999' is not a valid date");
    EXPECT_EQ(grid.Period(), QStringLiteral("07.09.1999"));
}

TEST_F(MonthChartTest, PlotAreaIsAMultipleOf31Centred) {
    struct Case {
        int width;
        int plotWidth;
        int plotLeft;
    };
    // Both parts set: the room is width - 16 from x = 8; the rest of the
    // division by 31 is shared, the smaller half on the left.
    const Case cases[] = {{676, 651, 12}, {100, 62, 19}, {1938, 1922, 8}, {40, 0, 20}};
    // For width 676 the room is 660, which holds 21 pixels for each of 31 days: 651. Of the 9 left
    // over, 4 go to the left, so the plot starts at 8 + 4 = 12. At width 40 the room of 24 is less
    // than 31, so the plot has no columns.
    for (const Case& c : cases) {
        auto grid = MonthGrid(c.width, 300);
        EXPECT_EQ(grid->PlotSize().width(), c.plotWidth) << c.width;
        EXPECT_EQ(grid->PlotTopLeft().x(), c.plotLeft) << c.width;
        EXPECT_EQ(grid->PlotBottomRight().x(), c.plotLeft + c.plotWidth) << c.width;
    }
}

TEST_F(MonthChartTest, TooSmallControlGrowsToAThreePixelPlot) {
    auto grid = MonthGrid(10, 12);
    EXPECT_EQ(grid->PlotSize(), QSize(3, 3));
    // The room would be 10 - 16 = -6, so the control widens by the 9 pixels missing to 3 and ends
    // at 19. This minimum plot isn't rounded down to a multiple of 31, which would be 0.
    EXPECT_EQ(grid->width(), 10 + 3 - (10 - 16));
    EXPECT_GT(grid->height(), 12);
    grid->PlotLine(platform::clRed, 0, -1, 31, 1); // plotting into it is safe
}

TEST_F(MonthChartTest, NarrowPlotWithoutColumnsIgnoresPlotting) {
    auto grid = MonthGrid(40, 300);
    ASSERT_EQ(grid->PlotSize().width(), 0);
    grid->PlotPoint(platform::clLime, 1, 0);
    grid->PlotLine(platform::clLime, 0, 0, 31, 0);
    // The chart is drawn whole, and nothing of the curve is on it.
    const QImage picture = grid->MakePicture();
    ASSERT_EQ(picture.size(), grid->size());
    const QRgb lime = platform::ToQColor(platform::clLime).rgb();
    int limePixels = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            limePixels += picture.pixel(x, y) == lime ? 1 : 0;
        }
    }
    EXPECT_EQ(limePixels, 0);
    // A corner in the background colour shows that the picture was really painted; an empty image
    // would also have no lime pixels.
    EXPECT_EQ(picture.pixel(0, 0), platform::ToQColor(grid->Color()).rgb());
}

TEST_F(MonthChartTest, ResizeHandlerRunsAndItsFailureEndsTheLayoutAndIsShownAfterIt) {
    auto grid = MonthGrid(676, 300);
    int calls = 0;
    auto counting = QObject::connect(grid.get(), &MonthChart::resized, [&calls] { ++calls; });
    grid->SetBounds(0, 0, 800, 300);
    EXPECT_EQ(calls, 1);
    // At width 800 the plot is 25 * 31 = 775 wide, at 676 it would be 651, so an unchanged size
    // later proves that the layout stopped.
    const QSize laidOut = grid->PlotSize();
    grid->PlotLine(platform::clRed, 0, 0, 31, 0);

    QObject::disconnect(counting);
    QObject::connect(grid.get(), &MonthChart::resized,
                     [] { throw model::PelmoraError("handler failed"); });
    // The exception must not reach the caller of SetBounds; it is kept and shown from the event
    // loop.
    EXPECT_NO_THROW(grid->SetBounds(0, 0, 676, 300));
    EXPECT_EQ(grid->PlotSize(), laidOut); // the rest of the layout was skipped
    EXPECT_GT(CurvePixels(*grid), 0);     // and so was the clearing
    // The error is shown once the layout is over, not in the middle of it.
    EXPECT_TRUE(shownMessages.empty());
    // Announced before processEvents, because that call is what brings up the message.
    ExpectMessage("Pelmora", "handler failed");
    QCoreApplication::processEvents();
    ASSERT_EQ(shownMessages.size(), 1u);
    EXPECT_EQ(shownMessages[0].text, "handler failed");
}

TEST_F(MonthChartTest, WorldToPixelRoundsHalfToEven) {
    auto grid = UnitGrid();
    ASSERT_EQ(grid->PlotSize(), QSize(31, 31));
    // Rounding halves upwards would put 2.5 on column 3 and 0.5 on row 29; the four points tell
    // the two rules apart.
    grid->PlotPoint(platform::clRed, 2.5, 0);   // -> 2
    grid->PlotPoint(platform::clBlue, 3.5, 0);  // -> 4
    grid->PlotPoint(platform::clGreen, 0, 0.5); // row 30 - 0 = 30
    grid->PlotPoint(platform::clLime, 0, 1.5);  // row 30 - 2 = 28
    EXPECT_TRUE(IsColour(*grid, 2, 30, platform::clRed));
    EXPECT_TRUE(IsColour(*grid, 4, 30, platform::clBlue));
    EXPECT_TRUE(IsColour(*grid, 0, 30, platform::clGreen));
    EXPECT_TRUE(IsColour(*grid, 0, 28, platform::clLime));
    EXPECT_EQ(CurvePixels(*grid), 4);
}

TEST_F(MonthChartTest, PointsOutsideTheWorldDrawNothing) {
    auto grid = UnitGrid();
    // 30.001 and -0.001 would round onto an edge pixel, so the limits have to be tested on the
    // world values, before rounding.
    grid->PlotPoint(platform::clRed, 5, 30.001);
    grid->PlotPoint(platform::clRed, -0.001, 5);
    grid->PlotPoint(platform::clRed, 5, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(CurvePixels(*grid), 0);
    grid->PlotPoint(platform::clRed, 5, 30); // MaxY itself is the top row
    EXPECT_TRUE(IsColour(*grid, 5, 0, platform::clRed));
}

TEST_F(MonthChartTest, LinesDrawTheirVisiblePart) {
    auto grid = UnitGrid();
    // Leaves through the right edge: the whole row from x = 10 to the edge.
    grid->PlotLine(platform::clRed, 10, 15, 100, 15);
    for (int x = 10; x < 31; ++x) {
        EXPECT_TRUE(IsColour(*grid, x, 15, platform::clRed)) << x;
    }
    // Columns 10 to 30 make 21 pixels; the count shows that nothing else was touched.
    EXPECT_EQ(CurvePixels(*grid), 21);

    // A far end point (beyond any int) still gives the visible diagonal.
    grid->ClearPlot();
    grid->PlotLine(platform::clBlue, 0, 0, 1e300, 1e300);
    for (int i = 0; i < 31; ++i) {
        EXPECT_TRUE(IsColour(*grid, i, 30 - i, platform::clBlue)) << i;
    }
    grid->ClearPlot();
    grid->PlotLine(platform::clBlue, 0, 0, std::numeric_limits<double>::quiet_NaN(), 3);
    grid->PlotLine(platform::clBlue, -9, 5, -1, 20); // wholly left: skipped
    EXPECT_EQ(CurvePixels(*grid), 0);
    // Both 7.2 and 6.8 round to column 7, and y = 3 is row 30 - 3 = 27. A line without length in
    // pixels still leaves its one pixel.
    grid->PlotLine(platform::clBlue, 7.2, 3, 6.8, 3); // both ends on one pixel
    EXPECT_TRUE(IsColour(*grid, 7, 27, platform::clBlue));
    EXPECT_EQ(CurvePixels(*grid), 1);
}

// A segment that only touches the plot in a corner draws that corner's pixel.
TEST_F(MonthChartTest, ASegmentFromACornerOutwardsDrawsTheCorner) {
    auto grid = UnitGrid();
    // Bottom left, on downwards; top left, on up and to the right.
    grid->PlotLine(platform::clRed, 0, 0, 0, -5);
    grid->PlotLine(platform::clBlue, 0, 30, 5, 35);
    EXPECT_TRUE(IsColour(*grid, 0, 30, platform::clRed));
    EXPECT_TRUE(IsColour(*grid, 0, 0, platform::clBlue));
    EXPECT_EQ(CurvePixels(*grid), 2);
}

TEST_F(MonthChartTest, PixelToWorldClampsIntoThePlotArea) {
    auto grid = MonthGrid(676, 300);
    const QPoint topLeft = grid->PlotTopLeft();
    const int width = grid->PlotSize().width();
    const int height = grid->PlotSize().height();
    // Positions are relative to the control, not the plot, so (0, 0) lies in the margin and is
    // moved to the plot's top left pixel.
    EXPECT_DOUBLE_EQ(grid->PixelToWorld(QPoint(0, 0)).x(), 0);
    EXPECT_DOUBLE_EQ(grid->PixelToWorld(QPoint(0, 0)).y(), 1); // top row is MaxY
    const QPointF last = grid->PixelToWorld(QPoint(topLeft.x() + width - 1, 5000));
    // The last column is 650 / 21, about 30.95: a pointer position never gives the full 31.
    EXPECT_DOUBLE_EQ(last.x(), (width - 1) / (width / 31.0));
    EXPECT_DOUBLE_EQ(last.y(), -1);
    EXPECT_DOUBLE_EQ(grid->PixelToWorld(QPoint(topLeft.x() + 21, 0)).x(), 1); // 21 px per day
    EXPECT_DOUBLE_EQ(grid->PixelToWorld(QPoint(10000, 0)).x(), last.x());
    EXPECT_NEAR(grid->PixelToWorld(QPoint(0, topLeft.y() + (height - 1) / 2)).y(), 0, 1.0 / height);
}

TEST_F(MonthChartTest, LogarithmicAxisMapsDecadesEvenly) {
    auto grid = UnitGrid();
    // The minimum comes first, since a logarithmic axis refuses 0. From 1 to 100 are two decades
    // over the 30 steps between 31 columns, so 10 falls on column 15 and 100 on the last, 30.
    grid->SetMinX(1);
    grid->SetMaxX(100);
    grid->SetLogScaleX(true); // ScaleX = 30 / 2 pixels per decade
    grid->PlotPoint(platform::clRed, 10, 0);
    EXPECT_TRUE(IsColour(*grid, 15, 30, platform::clRed));
    EXPECT_NEAR(grid->PixelToWorld(grid->PlotTopLeft() + QPoint(15, 0)).x(), 10, 1e-9);
    EXPECT_NEAR(grid->PixelToWorld(grid->PlotTopLeft() + QPoint(30, 0)).x(), 100, 1e-9);
}

TEST_F(MonthChartTest, ResizeColourChangeAndClearEraseTheCurves) {
    auto grid = MonthGrid(676, 300);
    grid->PlotLine(platform::clRed, 0, 0, 31, 0.5);
    ASSERT_GT(CurvePixels(*grid), 0);
    // The plot grows from 651 to 682 pixels, and the old curve would not fit the new scale.
    grid->SetBounds(0, 0, 700, 300);
    EXPECT_EQ(CurvePixels(*grid), 0);

    grid->PlotLine(platform::clRed, 0, 0, 31, 0.5);
    grid->SetColor(platform::clWhite);
    EXPECT_EQ(CurvePixels(*grid), 0);
    EXPECT_EQ(grid->PlotBitmap().pixel(0, 0), qRgb(255, 255, 255));

    grid->PlotLine(platform::clRed, 0, 0, 31, 0.5);
    grid->SetColumn(3);
    grid->SetMode(ScaleLabels::Percent);
    grid->SetDayColor(platform::clBlue);
    EXPECT_GT(CurvePixels(*grid), 0); // these three keep the picture
    grid->ClearPlot();
    EXPECT_EQ(CurvePixels(*grid), 0);
}

TEST_F(MonthChartTest, EveryFastClickCounts) {
    auto grid = MonthGrid(676, 300);
    int clicks = 0;
    int doubleClicks = 0;
    QObject::connect(grid.get(), &MonthChart::clicked, [&] { ++clicks; });
    QObject::connect(grid.get(), &MonthChart::doubleClicked, [&] { ++doubleClicks; });
    // Qt sends a double-click event in place of the second press. The release after it must count
    // as a click too, which gives two clicks and one double click.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        testing::SendLeftButton(grid.get(), type, QPointF(100, 50));
    }
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(doubleClicks, 1);
}

} // namespace
} // namespace pelmora::chart

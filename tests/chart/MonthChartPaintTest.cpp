#include "chart/MonthChart.h"
#include "chart/MonthGrid.h"
#include "support/GuiFixture.h"

#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <memory>

namespace pelmora::chart {
namespace {

using platform::Colour;

// The painter's output, read from pictures of the main window's chart.
class MonthChartPaintTest : public testing::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        grid = MakeMonthGrid(676, 300);
        left = grid->PlotTopLeft().x();
        top = grid->PlotTopLeft().y();
        right = grid->PlotBottomRight().x();
        bottom = grid->PlotBottomRight().y();
    }

    // The picture under day column q, from the frame down to the edge.
    QImage LabelCell(const QImage& picture, int q) const {
        const int cell = (right - left) / 31;
        return picture.copy(left + cell * q, bottom + 2, cell, picture.height() - bottom - 2);
    }

    // Pixels that are clearly red (the day colour), antialiased edges included.
    static int RedPixels(const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = QColor::fromRgb(image.pixel(x, y));
                count += c.red() - std::max(c.green(), c.blue()) > 60 ? 1 : 0;
            }
        }
        return count;
    }

    static bool Is(const QImage& picture, int x, int y, Colour colour) {
        return picture.pixel(x, y) == platform::ToQColor(colour).rgb();
    }

    std::unique_ptr<MonthChart> grid;
    int left = 0, top = 0, right = 0, bottom = 0;
};

TEST_F(MonthChartPaintTest, DayLabelsContinueWithTheNextMonth) {
    struct Case {
        const char* period;
        int firstOfNextMonth; // index of the column labelled 01 again
    };
    const Case cases[] = {{"01.09.1999", 30}, {"15.02.2000", 29}, {"03.02.1999", 28}};
    for (const Case& c : cases) {
        grid->SetPeriod(QString::fromLatin1(c.period));
        const QImage picture = grid->MakePicture();
        const QImage first = LabelCell(picture, 0);
        ASSERT_NE(first, LabelCell(picture, 2)) << "no day numbers drawn";
        for (int q = c.firstOfNextMonth; q < 31; ++q) {
            // Same text in a cell of the same width: the same pixels.
            EXPECT_EQ(LabelCell(picture, q), LabelCell(picture, q - c.firstOfNextMonth))
                << c.period << " column " << q;
        }
        EXPECT_NE(LabelCell(picture, c.firstOfNextMonth - 1), first) << c.period;
    }
}

TEST_F(MonthChartPaintTest, OnlyTheSelectedDayIsDrawnInDayColour) {
    grid->SetPeriod(QStringLiteral("01.09.1999"));
    QImage picture = grid->MakePicture();
    for (int q = 0; q < 31; ++q) {
        EXPECT_EQ(RedPixels(LabelCell(picture, q)), 0) << "Column 0 highlights none: " << q;
    }
    grid->SetColumn(5);
    picture = grid->MakePicture();
    for (int q = 0; q < 31; ++q) {
        if (q == 4) {
            EXPECT_GT(RedPixels(LabelCell(picture, q)), 5);
        } else {
            EXPECT_EQ(RedPixels(LabelCell(picture, q)), 0) << q;
        }
    }
    grid->SetColumn(0); // ignored: day 5 stays selected
    EXPECT_GT(RedPixels(LabelCell(grid->MakePicture(), 4)), 5);
}

TEST_F(MonthChartPaintTest, FrameGridAndCurvesSitWhereTheyBelong) {
    grid->PlotLine(platform::clRed, 0, 0, 31, 0);           // along the zero line
    grid->PlotLine(platform::clBlue, 10.5, -1, 10.5, -0.5); // a short vertical
    const QImage picture = grid->MakePicture();
    ASSERT_EQ(picture.size(), QSize(676, 300));
    const int middle = (bottom - top) / 2 + top;
    const int cell = (right - left) / 31;
    // The frame: one pixel outside the plot on the left, top and bottom; on
    // the right one pixel further out.
    EXPECT_TRUE(Is(picture, left - 1, top + 20, platform::clGray));
    EXPECT_TRUE(Is(picture, left + 30, top - 1, platform::clGray));
    EXPECT_TRUE(Is(picture, left + 30, bottom + 1, platform::clGray));
    EXPECT_TRUE(Is(picture, right + 1, top + 20, platform::clGray));
    EXPECT_TRUE(Is(picture, right, top + 20, platform::clSilver));
    // The frame is a closed rectangle: all four corners are grey.
    EXPECT_TRUE(Is(picture, left - 1, top - 1, platform::clGray));
    EXPECT_TRUE(Is(picture, right + 1, bottom + 1, platform::clGray));
    EXPECT_TRUE(Is(picture, left - 1, bottom + 1, platform::clGray));
    EXPECT_TRUE(Is(picture, right + 1, top - 1, platform::clGray));
    EXPECT_TRUE(Is(picture, right + 2, top - 1, platform::clSilver));
    // A day separator shows through the bitmap's background.
    EXPECT_TRUE(Is(picture, left + cell * 3, top + 20, platform::clGray));
    // Curve pixels cover the grid: the zero line is red where the curve runs.
    const int curveRow =
        top + grid->PlotSize().height() - 1 -
        static_cast<int>(std::nearbyint(1 * (grid->PlotSize().height() - 1) / 2.0));
    EXPECT_TRUE(Is(picture, left + cell * 3, curveRow, platform::clRed));
    EXPECT_TRUE(Is(picture, left + std::nearbyint(10.5 * cell), bottom - 3, platform::clBlue));
    if (curveRow != middle) {
        EXPECT_TRUE(Is(picture, left + 5, middle, platform::clGray));
    }
    EXPECT_EQ(grid->MyDelta(), 0);
}

TEST_F(MonthChartPaintTest, ScaleLabelsFollowTheMode) {
    const QRect labels(left, top, 60, bottom - top);
    const QImage simple = grid->MakePicture().copy(labels);
    grid->SetMode(ScaleLabels::Percent);
    const QImage advanced = grid->MakePicture().copy(labels);
    EXPECT_NE(simple, advanced);
    grid->SetMode(ScaleLabels::Phases);
    EXPECT_EQ(grid->MakePicture().copy(labels), simple);
}

TEST_F(MonthChartPaintTest, FocusFrameShowsOnScreenOnly) {
    grid->setFocusPolicy(Qt::StrongFocus);
    grid->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    grid->activateWindow();
    grid->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->hasFocus(); }));
    QTest::keyClick(grid.get(), Qt::Key_Right);
    const QImage picture = grid->MakePicture();
    const QImage screen = grid->grab().toImage().convertToFormat(picture.format());
    // The dotted frame runs one pixel inside the edge: the top row there
    // differs from the picture, which shows no focus; the plot does not.
    const QRect edge(0, 1, grid->width(), 1);
    EXPECT_NE(screen.copy(edge), picture.copy(edge));
    const QRect plot(left, top, right - left, bottom - top);
    EXPECT_EQ(screen.copy(plot), picture.copy(plot));
    grid->clearFocus();
    EXPECT_EQ(grid->grab().toImage().convertToFormat(picture.format()), picture);
}

// A click gives the chart the focus without the frame; a key shows it, and
// Tab brings it with the focus.
TEST_F(MonthChartPaintTest, FocusFrameShowsForKeyboardFocusOnly) {
    grid->setFocusPolicy(Qt::StrongFocus);
    grid->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    grid->activateWindow();
    const QImage picture = grid->MakePicture();
    const auto screen = [&] { return grid->grab().toImage().convertToFormat(picture.format()); };
    QTest::mouseClick(grid.get(), Qt::LeftButton, {}, QPoint(left + 5, top + 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->hasFocus(); }));
    EXPECT_EQ(screen(), picture);
    QTest::keyClick(grid.get(), Qt::Key_Right);
    EXPECT_NE(screen(), picture);
    grid->clearFocus();
    grid->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(screen(), picture);
    grid->clearFocus();
    grid->setFocus(Qt::TabFocusReason);
    EXPECT_NE(screen(), picture);
}

// The focus that comes with the window's activation, or that a program sets,
// shows no frame until the keyboard is used; Tab from another control shows
// it at once, as the style's buttons do.
TEST_F(MonthChartPaintTest, NoFocusFrameOnActivationUntilTheKeyboardIsUsed) {
    QWidget window;
    auto* before = new QLineEdit(&window);
    MonthChart* chart = MakeMonthGrid(300, 200).release();
    chart->setParent(&window);
    chart->setFocusPolicy(Qt::StrongFocus);
    chart->move(0, before->height());
    window.resize(chart->width(), chart->height() + before->height());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    const QImage picture = chart->MakePicture();
    const auto framePixels = [&] {
        const QImage screen = chart->grab().toImage().convertToFormat(picture.format());
        int differing = 0;
        for (int x = 0; x < screen.width(); ++x) {
            differing += screen.pixel(x, 1) != picture.pixel(x, 1) ? 1 : 0;
        }
        return differing;
    };
    for (const Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::OtherFocusReason}) {
        chart->setFocus(reason);
        ASSERT_TRUE(chart->hasFocus());
        EXPECT_EQ(framePixels(), 0) << reason;
    }
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(chart->hasFocus());
    EXPECT_GT(framePixels(), 0);
}

} // namespace
} // namespace pelmora::chart

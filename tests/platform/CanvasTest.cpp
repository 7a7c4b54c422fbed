/*
 * Checks colour conversion, Canvas drawing and the menu bar height. Many drawing tests paint on a
 * small white image, turn it into rows of '#' and '.' with Ink and compare these with a picture in
 * the source. Where the image itself is examined, the Canvas lives in an inner block so that it is
 * destroyed before the pixels are read. The palette, font and widget calls need a QApplication,
 * which has to exist before these tests run.
 */
#include "platform/Canvas.h"
#include "platform/Colors.h"
#include "platform/MenuBarHeight.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMenuBar>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>

namespace pelmora::platform {
namespace {

constexpr Colour Paper = clWhite;

QImage Blank(int width = 24, int height = 24) {
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels. The fill has to match Paper, or untouched areas would
    // count as ink.
    image.fill(Qt::white);
    return image;
}

// The pixels of an image as rows of '#' (not paper) and '.' (paper).
std::vector<std::string> Ink(const QImage& image) {
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            // The match is exact, so even a faint off-white pixel counts as ink. Character x of
            // row y stands for pixel (x, y).
            row += FromQColor(QColor::fromRgb(image.pixel(x, y))) == Paper ? '.' : '#';
        }
        rows.push_back(row);
    }
    return rows;
}

int InkCount(const QImage& image) {
    int count = 0;
    for (const std::string& row : Ink(image)) {
        count += static_cast<int>(std::count(row.begin(), row.end(), '#'));
    }
    return count;
}

TEST(ColorsTest, ConvertsPlainSystemAndNoneValues) {
    struct Case {
        Colour value;
        QColor expected;
    };
    // The lowest byte of a Colour is red and the third is blue, so 0x123456 becomes red 0x56,
    // green 0x34, blue 0x12.
    const std::array<Case, 5> cases = {{
        {clRed, QColor(255, 0, 0)},
        {clNavy, QColor(0, 0, 128)},
        {0x123456, QColor(0x56, 0x34, 0x12)},
        {0x02FF8000, QColor(0x00, 0x80, 0xFF)}, // high byte ignored
        {clBtnFace, QApplication::palette().color(QPalette::Active, QPalette::Button)},
    }};
    for (const Case& c : cases) {
        EXPECT_EQ(ToQColor(c.value).rgb(), c.expected.rgb()) << std::hex << c.value;
        // rgb() reports full opacity whatever the colour's alpha is, so the alpha needs a check of
        // its own.
        EXPECT_EQ(ToQColor(c.value).alpha(), 255) << std::hex << c.value;
    }
    EXPECT_EQ(ToQColor(clNone).alpha(), 0);
    EXPECT_EQ(FromQColor(QColor(0x56, 0x34, 0x12)), 0x123456u);
    EXPECT_EQ(ColorToRGB(clBtnShadow),
              FromQColor(QApplication::palette().color(QPalette::Active, QPalette::Dark)));
    EXPECT_EQ(ColorToRGB(clTeal), clTeal);
    // Every system colour converts to an opaque colour.
    for (int i = 0; i < SystemColourCount; ++i) {
        EXPECT_EQ(ToQColor(SystemColourBase + i).alpha(), 255) << i;
    }
}

TEST(ColorsTest, ContrastRatioRunsFromOneToTwentyOneEitherWayRound) {
    // With luminance 1 for white and 0 for black, the ratio is (1 + 0.05) / (0 + 0.05) = 21. Equal
    // colours divide to 1.
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::white, Qt::black), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(QColor(0x12, 0x34, 0x56), QColor(0x12, 0x34, 0x56)), 1.0);
    // Green weighs most, blue least; mid grey stands about 4:1 against white.
    EXPECT_GT(ContrastRatio(Qt::black, QColor(0, 255, 0)), ContrastRatio(Qt::black, Qt::red));
    EXPECT_GT(ContrastRatio(Qt::black, Qt::red), ContrastRatio(Qt::black, Qt::blue));
    EXPECT_NEAR(ContrastRatio(QColor(0x80, 0x80, 0x80), Qt::white), 3.95, 0.01);
}

TEST(CanvasTest, LineToStopsBeforeItsEndAndMovesThePen) {
    QImage image = Blank(12, 6);
    {
        Canvas canvas(&image);
        canvas.MoveTo(1, 1);
        // Draws x 1 to 5. Pixel (6, 1) is filled by the next line, which starts there and runs
        // down to y 3.
        canvas.LineTo(6, 1);
        EXPECT_EQ(canvas.PenPos(), QPoint(6, 1));
        canvas.LineTo(6, 4);
        // Gives column 8 from y 0 to 3, then x 9 and 10 on row 3; the end point (11, 3) stays
        // paper.
        const std::array<QPoint, 3> points = {QPoint(8, 0), QPoint(8, 3), QPoint(11, 3)};
        canvas.Polyline(points);
        EXPECT_EQ(canvas.PenPos(), QPoint(6, 4)); // Polyline leaves the pen alone
    }
    const std::vector<std::string> expected = {
        "........#...", //
        ".######.#...", // the second line starts where the first stopped
        "......#.#...", //
        "......#.###.", //
        "............", //
        "............",
    };
    EXPECT_EQ(Ink(image), expected);
}

// A polyline draws each vertex between two segments and leaves out only its
// last point, whichever way its segments run.
TEST(CanvasTest, PolylineDrawsItsInnerVerticesAndNotItsEndPoint) {
    struct Case {
        const char* name;
        std::array<QPoint, 3> points;
        std::vector<std::string> expected;
    };
    // Together the cases run segments in all four directions, since a line could lose the wrong
    // end in just one of them. In the first, row 4 is inked from x 1 to 5 and column 5 up to y 2,
    // while the end (5, 1) stays blank.
    const Case cases[] = {
        {"right, then up (a frame's lower and right edges)",
         {QPoint(1, 4), QPoint(5, 4), QPoint(5, 1)},
         {"......", "......", ".....#", ".....#", ".#####", "......"}},
        {"up, then right (a frame's left and top edges)",
         {QPoint(1, 4), QPoint(1, 1), QPoint(5, 1)},
         {"......", ".####.", ".#....", ".#....", ".#....", "......"}},
        {"left, then down",
         {QPoint(5, 1), QPoint(1, 1), QPoint(1, 4)},
         {"......", ".#####", ".#....", ".#....", "......", "......"}},
        {"down, then left",
         {QPoint(4, 0), QPoint(4, 4), QPoint(0, 4)},
         {"....#.", "....#.", "....#.", "....#.", ".####.", "......"}},
    };
    for (const Case& c : cases) {
        QImage image = Blank(6, 6);
        {
            Canvas canvas(&image);
            // The pen waits on a point that none of the paths touches, so a polyline that started
            // from it would leave stray ink.
            canvas.MoveTo(3, 3);
            canvas.Polyline(c.points);
            EXPECT_EQ(canvas.PenPos(), QPoint(3, 3)) << c.name; // the pen stays
        }
        EXPECT_EQ(Ink(image), c.expected) << c.name;
    }

    // Slanted segments: the inner vertex and the start are drawn, the end is not.
    QImage image = Blank(9, 9);
    {
        Canvas canvas(&image);
        canvas.SetPenColor(clRed);
        // Only the vertices are checked, because the pixels between them depend on how a slanted
        // line is stepped.
        const std::array<QPoint, 3> points = {QPoint(7, 8), QPoint(4, 2), QPoint(0, 6)};
        canvas.Polyline(points);
    }
    EXPECT_EQ(image.pixel(7, 8), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(4, 2), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(0, 6), qRgb(255, 255, 255));
}

TEST(CanvasTest, RectanglesCoverTheirBoundsExactly) {
    QImage image = Blank(20, 12);
    {
        Canvas canvas(&image);
        canvas.SetBrushColor(clRed);
        canvas.Rectangle(1, 1, 6, 5); // outline 1..5 x 1..4, red inside
        canvas.SetPenWidth(2);
        canvas.SetPenStyle(PenStyle::InsideFrame);
        canvas.SetBrushStyle(BrushStyle::Clear);
        // Right and bottom are exclusive, so this covers x 8 to 13 and y 1 to 7. InsideFrame keeps
        // the whole pen width within those bounds, which leaves x 10 to 11, y 3 to 5 open.
        canvas.Rectangle(8, 1, 14, 8);
        canvas.SetBrushStyle(BrushStyle::Solid);
        canvas.SetBrushColor(clBlue);
        // The pen of width 2 is still selected but must add no border: just x 15 to 17, y 9 to 10
        // are filled.
        canvas.FillRect(15, 9, 18, 11);
    }
    const std::vector<std::string> expected = {
        "....................", //
        ".#####..######......", //
        ".#####..######......", //
        ".#####..##..##......", //
        ".#####..##..##......", //
        "........##..##......", //
        "........######......", //
        "........######......", //
        "....................", //
        "...............###..", //
        "...............###..", //
        "....................",
    };
    EXPECT_EQ(Ink(image), expected);
    // Ink does not tell colours apart, so fill and outline are sampled here.
    EXPECT_EQ(image.pixel(3, 2), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(1, 1), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(10, 3), qRgb(255, 255, 255)); // clear brush: not filled
    EXPECT_EQ(image.pixel(16, 10), qRgb(0, 0, 255));
}

// A wide solid pen is centred on the outermost pixels of a rectangle (an odd
// width spreads evenly to both sides, an even width puts its extra pixel on
// the right and lower side) and on a line, whose round caps reach past its
// ends.
TEST(CanvasTest, WidePensCoverExactlyTheirOutline) {
    struct Case {
        int width;
        std::vector<std::string> expected;
    };
    // The rectangle's outermost pixels are x 3 to 10 and y 3 to 8. Width 2 extends the ink to x 3
    // to 11 and y 3 to 9, width 3 to x 2 to 11 and y 2 to 9. The lines take the extra pixel of
    // width 2 on the upper or left side instead: rows 14 and 15, columns 15 and 16.
    const Case cases[] = {
        {2,
         {
             "....................", //
             "....................", //
             "...............##...", //
             "...#########...##...", //
             "...#########...##...", //
             "...##.....##...##...", //
             "...##.....##...##...", //
             "...##.....##...##...", //
             "...#########...##...", //
             "...#########...##...", //
             "...............##...", //
             "...............##...", //
             "....................", //
             "....................", //
             "..##########........", //
             "..##########........", //
             "....................", //
             "....................", //
             "....................", //
             "....................",
         }},
        {3,
         {
             "....................", //
             "....................", //
             "..##########...##...", //
             "..##########...###..", //
             "..##########...###..", //
             "..###....###...###..", //
             "..###....###...###..", //
             "..##########...###..", //
             "..##########...###..", //
             "..##########...###..", //
             "...............###..", //
             "...............##...", //
             "....................", //
             "....................", //
             "..##########........", //
             "..##########........", //
             "...########.........", //
             "....................", //
             "....................", //
             "....................",
         }},
    };
    for (const Case& c : cases) {
        QImage image = Blank(20, 20);
        {
            Canvas canvas(&image);
            canvas.SetPenWidth(c.width);
            canvas.SetBrushStyle(BrushStyle::Clear);
            canvas.Rectangle(3, 3, 11, 9);
            // A thin line would ink x 3 to 10. The caps add one pixel at each end, giving x 2 to
            // 11; at width 3 the lowest row lacks them because the cap is round.
            canvas.MoveTo(3, 15);
            canvas.LineTo(11, 15);
            canvas.MoveTo(16, 3);
            canvas.LineTo(16, 11);
        }
        EXPECT_EQ(Ink(image), c.expected) << "pen width " << c.width;
    }
}

TEST(CanvasTest, PixelsAreSetAndReadBack) {
    QImage image = Blank(4, 4);
    Canvas canvas(&image);
    canvas.SetPixel(2, 1, clMaroon);
    EXPECT_EQ(canvas.Pixel(2, 1), clMaroon);
    EXPECT_EQ(canvas.Pixel(0, 0), clWhite);
    // A point outside the 4 by 4 image reads as clNone instead of a colour.
    EXPECT_EQ(canvas.Pixel(9, 9), clNone);
    EXPECT_EQ(canvas.PenColor(), clBlack); // setting a pixel leaves the pen alone
}

TEST(CanvasTest, TextOutDrawsBelowAndRightOfItsPointAndMovesThePen) {
    QImage image = Blank(120, 40);
    int width = 0;
    int height = 0;
    {
        Canvas canvas(&image);
        QFont font = canvas.Font();
        font.setPointSize(12);
        canvas.AssignFont(font, clBlue);
        width = canvas.TextWidth(QStringLiteral("Wy"));
        height = canvas.TextHeight(QStringLiteral("Wy"));
        canvas.TextOut(10, 5, QStringLiteral("Wy"));
        // The pen moves right by the text width and stays at the top of the line, so a further
        // text could follow on from it.
        EXPECT_EQ(canvas.PenPos(), QPoint(10 + width, 5));
    }
    ASSERT_GT(width, 0);
    // The limits start beyond the image so that the first inked pixel replaces them. With no ink
    // at all they would still pass the bounds checks below, which is why blueSeen is checked too.
    int inkLeft = 1000, inkTop = 1000, inkRight = -1, inkBottom = -1;
    bool blueSeen = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = QColor::fromRgb(image.pixel(x, y));
            if (c.rgb() == qRgb(255, 255, 255)) {
                continue;
            }
            // Smoothed glyph edges mix blue with white, so one clearly blue pixel is enough: (40,
            // 40, 255) counts, (128, 128, 255) does not.
            blueSeen = blueSeen || (c.blue() > 200 && c.red() < 80);
            inkLeft = std::min(inkLeft, x);
            inkTop = std::min(inkTop, y);
            inkRight = std::max(inkRight, x);
            inkBottom = std::max(inkBottom, y);
        }
    }
    EXPECT_TRUE(blueSeen) << "no text was drawn (is a font installed?)";
    EXPECT_GE(inkLeft, 10);
    EXPECT_GE(inkTop, 5);
    EXPECT_LE(inkRight, 10 + width);
    EXPECT_LT(inkBottom, 5 + height);
}

TEST(CanvasTest, FontPixelHeightFollowsTheDeviceResolution) {
    QImage image = Blank(4, 4);
    // Only the vertical resolution is changed, as that is the one the font height has to follow.
    image.setDotsPerMeterY(11811); // 300 dpi
    Canvas canvas(&image);
    canvas.SetFontSize(10);
    canvas.SetFontBold(true);
    EXPECT_EQ(canvas.FontPixelHeight(), 42); // nearest(10 * 300 / 72) = nearest(41.67)
    EXPECT_TRUE(canvas.Font().bold());
    EXPECT_EQ(canvas.FontSize(), 10);
}

TEST(CanvasTest, TransparentDrawLeavesOutTheKeyColourAndClipRestricts) {
    QImage sprite(3, 1, QImage::Format_RGB32);
    sprite.setPixel(0, 0, qRgb(192, 192, 192));
    sprite.setPixel(1, 0, qRgb(255, 0, 0));
    sprite.setPixel(2, 0, qRgb(192, 192, 192));
    QImage image = Blank(8, 3);
    {
        Canvas canvas(&image);
        // The sprite covers x 1 to 3, but its silver ends are skipped, leaving red at x 2. The
        // plain Draw below paints all three pixels, silver included.
        canvas.DrawTransparent(1, 0, sprite, clSilver);
        canvas.Draw(4, 1, sprite);
        // Set after both draws, which it would otherwise cut off. Of the line along row 2, just x
        // 0 and 1 remain.
        canvas.SetClipRect(0, 2, 2, 3);
        canvas.MoveTo(0, 2);
        canvas.LineTo(8, 2);
        canvas.ClearClip();
    }
    const std::vector<std::string> expected = {
        "..#.....", //
        "....###.", //
        "##......",
    };
    EXPECT_EQ(Ink(image), expected);
}

// An image taller than one band of rows: every row lands where it belongs,
// on an unscaled target and on a target of twice the pixels per point.
TEST(CanvasTest, TransparentDrawOfATallImageKeepsEveryRowInPlace) {
    for (const int ratio : {1, 2}) {
        SCOPED_TRACE(ratio);
        const int width = 5 * ratio;
        const int height = 53 * ratio;
        QImage sprite(width, height, QImage::Format_RGB32);
        sprite.fill(qRgb(192, 192, 192));
        // One red pixel per row, walking right; every seventh row is all key.
        for (int row = 0; row < height; ++row) {
            // Neighbouring rows have their red pixel in different columns, so a row that lands one
            // too high or too low shows up. Rows 3, 10, 17 and so on must leave the target white.
            if (row % 7 != 3) {
                sprite.setPixel(row % width, row, qRgb(255, 0, 0));
            }
        }
        QImage target(8 * ratio, 60 * ratio, QImage::Format_RGB32);
        target.fill(qRgb(255, 255, 255));
        target.setDevicePixelRatio(ratio);
        {
            Canvas canvas(&target);
            // The position is in points while the sprite is in pixels: at ratio 2, (2, 3) is pixel
            // (4, 6), and row 8 of the sprite puts its red pixel at (12, 14).
            canvas.DrawTransparent(2, 3, sprite, clSilver, ratio);
        }
        QImage expected(target.size(), QImage::Format_RGB32);
        expected.fill(qRgb(255, 255, 255));
        for (int row = 0; row < height; ++row) {
            if (row % 7 != 3) {
                expected.setPixel(2 * ratio + row % width, 3 * ratio + row, qRgb(255, 0, 0));
            }
        }
        EXPECT_EQ(target.convertToFormat(QImage::Format_RGB32), expected);
    }
}

TEST(CanvasTest, ClearPenDrawsNoOutlineAndWidePensDrawWide) {
    QImage thin = Blank();
    QImage wide = Blank();
    {
        Canvas canvas(&thin);
        canvas.MoveTo(2, 2);
        canvas.LineTo(20, 12);
    }
    {
        Canvas canvas(&wide);
        canvas.SetPenWidth(3);
        canvas.MoveTo(2, 2);
        canvas.LineTo(20, 12);
        canvas.SetPenStyle(PenStyle::Clear);
        canvas.SetBrushStyle(BrushStyle::Clear);
        canvas.Ellipse(2, 14, 20, 22);
    }
    // The line falls 10 rows over 18 columns, so it inks one pixel in each column from x 2 to 19.
    EXPECT_EQ(InkCount(thin), 18);
    EXPECT_GT(InkCount(wide), 2 * InkCount(thin));
    // Row 18 crosses the middle of the ellipse and lies below the wide line, so any ink there
    // would come from the ellipse.
    EXPECT_EQ(Ink(wide)[18], std::string(24, '.')); // the clear ellipse left no trace
}

TEST(MenuBarHeightTest, HoldsOneLineOfTheFontAndGrowsWithIt) {
    QWidget small;
    QWidget large;
    QFont font = small.font();
    font.setPointSize(8);
    small.setFont(font);
    font.setPointSize(20);
    large.setFont(font);
    const int smallHeight = MenuBarHeight(&small);
    // The height must hold one line but stay under three, which leaves room for the style's
    // margins without fixing their size.
    EXPECT_GE(smallHeight, QFontMetrics(small.font()).height());
    EXPECT_LT(smallHeight, 3 * QFontMetrics(small.font()).height());
    EXPECT_GT(MenuBarHeight(&large), smallHeight);
    EXPECT_GT(MenuBarHeight(), 0);
}

// The height is the one a real one-item menu bar takes in the same style and
// font.
TEST(MenuBarHeightTest, EqualsARealMenuBarOfTheSameFont) {
    for (const int points : {7, 9, 11, 14, 20, 32}) {
        QWidget widget;
        QFont font = widget.font();
        font.setPointSize(points);
        widget.setFont(font);
        QMenuBar bar;
        // The bar has no parent to inherit a font from, so it is given the widget's font directly.
        bar.setFont(font);
        // The bar needs an entry because its size hint is measured from its items.
        bar.addMenu(QStringLiteral("File"));
        EXPECT_EQ(MenuBarHeight(&widget), bar.sizeHint().height()) << points;
    }
    // With no widget passed, the height has to match a bar left in its default font.
    QMenuBar plain;
    plain.addMenu(QStringLiteral("File"));
    EXPECT_EQ(MenuBarHeight(), plain.sizeHint().height());
}

} // namespace
} // namespace pelmora::platform

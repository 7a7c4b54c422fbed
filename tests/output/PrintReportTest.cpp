/*
 * Composes the printed report on a recording device and checks the texts and shapes it noted
 * against the layout formulas; the last three tests write real PDF files. Compose copies the
 * shared state into the chart, draws one page and returns the device, from which Fills, Count and
 * ChartRect pick shapes. A change of mode or shape has to go through SetMode, since that also
 * rebuilds the legend, while the other changes the tests make to input and page just need a new
 * Compose. Expected positions are built from the line heights PixelHeight gives at 600 dots per
 * inch.
 */
#include "RecordingDevice.h"
#include "support/GuiFixture.h"

#include "model/Errors.h"
#include "output/PrintReport.h"
#include "platform/MessageBox.h"
#include "texts/AdditionalInfoText.h"
#include "texts/PrintTexts.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

namespace pelmora::output {
namespace {

using namespace std::chrono;
using model::ShapeMode;
using testing::RecordingDevice;
using texts::PersonsMode;
using Shape = RecordingDevice::Shape;

constexpr int Dpi = 600;

// A point is 1/72 inch, so 8 points at 600 dots per inch are 66.67 pixels, rounded to 67. The
// tests add these rounded heights, so rounding a sum instead of each line can shift a position by
// a pixel.
int PixelHeight(int points) {
    return static_cast<int>(std::nearbyint(points * Dpi / 72.0));
}

sys_days Date(int y, unsigned m, unsigned d) {
    return sys_days{year{y} / month{m} / day{d}};
}

class PrintReportTest : public testing::GuiTest {
protected:
    // The base setup runs first, and SetMode last because it copies the finished state into the
    // chart and builds the legend from it. Column 7 of a period starting on 1 September 1999 is 7
    // September, the day named in the day captions, and the fixed print time makes the header text
    // predictable.
    void SetUp() override {
        GuiTest::SetUp();
        page = {4800, 6800, 354, 236};
        input.state.mode = PersonsMode::Personal;
        input.state.first = texts::InfoPerson{"Ann", Date(1970, 3, 14), {50, 50, 50, 50}};
        input.state.second = texts::InfoPerson{"Bob", Date(1972, 11, 2), {60, 40, 50, 70}};
        input.state.periodStart = Date(1999, 9, 1);
        input.state.column = 7;
        input.chartPictureSize = QSize(706, 213);
        input.fontName = QStringLiteral("DejaVu Sans");
        input.now = QDateTime(QDate(2026, 12, 15), QTime(12, 30));
        SetMode(PersonsMode::Personal, ShapeMode::Standard);
    }

    // Keeps three things in step: the report's state, the chart's copy of it and the legend built
    // from it. Compose refreshes just the copy, so setting mode or shape directly would leave the
    // old legend in place.
    void SetMode(PersonsMode mode, ShapeMode shape) {
        input.state.mode = mode;
        input.state.shape = shape;
        input.chart.state = input.state;
        input.chart.legend = texts::BuildLegendEntries(input.state, model::ComponentKind::Physical);
    }

    // Composes the report on a fresh recording page.
    std::unique_ptr<RecordingDevice> Compose() {
        input.chart.state = input.state;
        auto device = std::make_unique<RecordingDevice>(4960, 7015, Dpi);
        // The canvas is a local object drawing through a plain pointer, so it is gone before the
        // caller reads the record, while the device lives on in the returned pointer.
        platform::Canvas canvas(device.get());
        ComposeReport(canvas, page, input);
        return device;
    }

    // Measures at the recording device's own resolution; screen metrics would give the width in
    // other pixels and spoil the right-aligned and centred positions.
    static int Width(const RecordingDevice& device, const RecordingDevice::Text& text) {
        return QFontMetrics(text.font, &device).horizontalAdvance(text.text);
    }

    // The filled rectangles (a Rectangle's fill, or a FillRect) of a colour.
    static std::vector<QRect> Fills(const RecordingDevice& device, QColor colour) {
        std::vector<QRect> found;
        for (const Shape& s : device.shapes) {
            if (s.kind == Shape::Rect && s.penNone && s.brushColour == colour) {
                found.push_back(s.rect.toRect());
            }
        }
        return found;
    }

    static int Count(const RecordingDevice& device, const std::function<bool(const Shape&)>& test) {
        return static_cast<int>(std::count_if(device.shapes.begin(), device.shapes.end(), test));
    }

    // The chart rectangle: the white fill whose width spans the margins.
    QRect ChartRect(const RecordingDevice& device) const {
        // The first match counts: the legend's white box has the same left and right edges, so
        // this relies on the chart being drawn before it. QRect's right edge is the last pixel
        // inside, hence the - 1.
        for (const QRect& r : Fills(device, Qt::white)) {
            if (r.left() == page.left && r.right() == page.width - page.left - 1) {
                return r;
            }
        }
        ADD_FAILURE() << "no chart rectangle";
        return {};
    }

    PageGeometry page;
    ReportInput input;
};

TEST_F(PrintReportTest, HeaderTitlesAndChartFollowThePageFormulas) {
    const auto device = Compose();
    const int L = page.left, T = page.top, W = page.width;
    const auto left = device->Find("Pelmora. ");
    EXPECT_EQ(QPoint(left.x, left.y), QPoint(L, T));
    const auto right = device->Find("Printed at December 15, 2026  12:30");
    EXPECT_EQ(QPoint(right.x + Width(*device, right), right.y), QPoint(W - L, T));
    EXPECT_EQ(device->shapes.front().line, QLineF(L, 2 * T, W - L, 2 * T));

    const auto period = device->Find("September 1999");
    EXPECT_EQ(period.y, 2 * T + PixelHeight(13));
    EXPECT_EQ(period.x, static_cast<int>(std::nearbyint((W - Width(*device, period)) * 0.5)));
    EXPECT_TRUE(period.font.bold());
    EXPECT_EQ(device->Find("Personal biorhythms in Standard mode").y, 2 * T + 2 * PixelHeight(13));
    EXPECT_EQ(device->Find(" for Ann (born on March 14, 1970)").font.pointSize(), 10);

    // The chart keeps the ratio of the screen chart's picture.
    const int top = 2 * T + 2 * PixelHeight(13) +
                    static_cast<int>(std::nearbyint(1.2 * PixelHeight(11))) + 2 * PixelHeight(12);
    const QRect chart = ChartRect(*device);
    // Below the rule at 2 * T come two 13-point lines (216 pixels), 1.2 lines of 11 points (110)
    // and two of 12 points (200), so the chart starts 526 pixels lower.
    EXPECT_EQ(chart.top(), top);
    EXPECT_EQ(chart.height(), static_cast<int>(std::nearbyint((W - 2 * L) / (706.0 / 213.0))));
    // Day numbers half a line below the frame, 01 .. 30 then 01 again.
    const auto first = device->TextsOf("01");
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].y,
              static_cast<int>(std::nearbyint(0.5 * PixelHeight(8) + chart.bottom() + 1)));
    EXPECT_TRUE(device->Has("30"));
    EXPECT_FALSE(device->Has("31"));
    EXPECT_EQ(device->Find("max").y, top + 2);
}

TEST_F(PrintReportTest, EachCurveGetsAMarkerEveryFifthDayColumn) {
    struct Case {
        const char* name;
        std::array<bool, 5> visible;
        int circles, squares, triangles, diamonds, plusLines; // chart only
    };
    // The markers step by five through 31 columns. A series starting at column 0 fits seven times
    // (0, 5, ... 30); one starting at column 1 to 4 ends at 26 to 29 after six. A plus is two
    // strokes, so six of them are 12 lines.
    const Case cases[] = {
        {"all curves", {true, true, true, true, true}, 7, 6, 6, 6, 12},
        {"Intuitional and Average hidden", {true, true, true, false, false}, 7, 6, 6, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Hiding a curve removes its markers from the chart but not from the legend, so the extra
        // marker is expected in both cases.
        input.chart.visible = c.visible;
        const auto device = Compose();
        const QRect chart = ChartRect(*device);
        const auto black = [](const Shape& s) { return s.brushColour == QColor(Qt::black); };
        // The legend adds one marker of each kind.
        EXPECT_EQ(
            Count(*device, [&](const Shape& s) { return s.kind == Shape::Ellipse && black(s); }),
            c.circles + 1);
        EXPECT_EQ(static_cast<int>(Fills(*device, Qt::black).size()), c.squares + 1);
        EXPECT_EQ(Count(*device,
                        [&](const Shape& s) {
                            return s.kind == Shape::Polygon && s.polygon.size() == 3 && black(s);
                        }),
                  c.triangles + 1);
        EXPECT_EQ(Count(*device,
                        [&](const Shape& s) {
                            return s.kind == Shape::Polygon && s.polygon.size() == 4 && black(s);
                        }),
                  c.diamonds + 1);
        // Pen width 4 tells the strokes of the plus markers from the other lines on the page.
        EXPECT_EQ(
            Count(*device, [](const Shape& s) { return s.kind == Shape::Line && s.penWidth == 4; }),
            c.plusLines + 2);
        // Circles mark the day columns 0, 5, 10, ...: each stands at the
        // first sample past its column's middle.
        int k = 0;
        for (const Shape& s : device->shapes) {
            if (s.kind != Shape::Ellipse || !black(s) || s.rect.center().y() > chart.bottom()) {
                continue;
            }
            // Turns pixels back into columns: circle 2 has to land near 10.5, the middle of column
            // 10. The first sample past the middle lies slightly to the right, which the tolerance
            // of 0.1 allows.
            const double column = (s.rect.center().x() - chart.left()) * 31.0 / chart.width();
            EXPECT_NEAR(column, 5 * k + 0.5, 0.1) << "circle " << k;
            ++k;
        }
        EXPECT_EQ(k, c.circles);
    }
}

TEST_F(PrintReportTest, LegendEntriesFollowEachOtherWithoutGaps) {
    const auto device = Compose();
    const QRect chart = ChartRect(*device);
    // A third of a day column: a chart 4092 pixels wide has columns of 132 and u = 44, so a name
    // starts 264 pixels after the beginning of its entry.
    const int u = static_cast<int>(std::nearbyint(chart.width() / 31.0 / 3.0));
    const int y0 = chart.bottom() + 1 + 2 * PixelHeight(8);
    const char* names[] = {"Physical", "Emotional", "Intellectual", "Intuitional", "Average"};
    int x = chart.left();
    for (const char* name : names) {
        // The legend's entry: the text of that name on the legend's line.
        RecordingDevice::Text text;
        for (const auto& t : device->TextsOf(name)) {
            if (t.y == y0 + input.chart.legendTextHeight) {
                text = t;
            }
        }
        EXPECT_EQ(QPoint(text.x, text.y), QPoint(x + 6 * u, y0 + input.chart.legendTextHeight))
            << name;
        // Taken from the name as drawn, so a misplaced entry is reported once and does not drag
        // the following ones along.
        x = text.x + Width(*device, text);
    }
    // The legend box from Bottom + 2h to Bottom + 4h.
    const auto boxes = Fills(*device, Qt::white);
    EXPECT_NE(std::find(boxes.begin(), boxes.end(),
                        QRect(QPoint(chart.left(), y0),
                              QPoint(chart.right(), y0 + 2 * PixelHeight(8) - 1))),
              boxes.end());
}

TEST_F(PrintReportTest, CompatibilityPrintsBothBlocksSideBySide) {
    SetMode(PersonsMode::Compatibility, ShapeMode::Standard);
    input.printDayInfo = true;
    const auto device = Compose();
    const int W = page.width, L = page.left, h = PixelHeight(8);
    const auto dayCaption = device->Find("Day info - Tuesday, September 07, 1999");
    // With h = 67, one and a half lines are 100.5 pixels. The cast cuts this to 100, and
    // nearbyint, which goes to the even neighbour at a half, gives 100 too, so the box runs from
    // 100 to 700 pixels below the caption.
    const int boxTop = dayCaption.y + static_cast<int>(1.5 * h);
    const int boxBottom = dayCaption.y + 7 * static_cast<int>(std::nearbyint(1.5 * h));
    const auto boxes = Fills(*device, Qt::white);
    const auto hasBox = [&](int left) {
        return std::find(boxes.begin(), boxes.end(),
                         QRect(QPoint(left, boxTop), QPoint(W - L - 1, boxBottom - 1))) !=
               boxes.end();
    };
    EXPECT_TRUE(hasBox(L));
    EXPECT_TRUE(hasBox(W / 2)); // the additional box shares top and bottom
    const auto addCaption = device->Find("Additional info - persons compatibility");
    EXPECT_EQ(QPoint(addCaption.x, addCaption.y), QPoint(W / 2 + 4, dayCaption.y));
    EXPECT_EQ(device->Find("Biorhythms' phases for Ann and Bob").x, L + 4);
    EXPECT_EQ(device->Find("Compatibility for Ann and Bob").x, W / 2 + 4);
    EXPECT_TRUE(device->Has("Physical (Ann)"));
    EXPECT_TRUE(device->Has("Physical (Bob)"));

    // Without the day block the table takes the full width below the legend.
    input.printDayInfo = false;
    const auto alone = Compose();
    EXPECT_EQ(alone->Find("Compatibility for Ann and Bob").x, L + 4);
}

TEST_F(PrintReportTest, AdditionalBlockIsPrintedOnlyWhenItFitsAboveTheFooter) {
    input.printDayInfo = true;
    const int h = PixelHeight(8);
    const int yA = Compose()->Find("Day info - Tuesday, September 07, 1999").y + 12 * h;
    struct Case {
        bool footer;
        int pageHeight;
        bool printed;
    };
    // Each pair straddles the limit by one pixel, because a page ending exactly on it is still too
    // short. Without a footer the limit is six lines below yA, 402 pixels; with one it is ten,
    // 670.
    const Case cases[] = {
        {false, yA + 6 * h + 1, true},
        {false, yA + 6 * h, false},
        {true, yA + 10 * h + 1, true},
        {true, yA + 10 * h, false},
    };
    for (const Case& c : cases) {
        input.printFooter = c.footer;
        page.height = c.pageHeight;
        const auto device = Compose();
        SCOPED_TRACE(c.pageHeight - yA);
        EXPECT_EQ(device->Has("Additional info - September 1999"), c.printed);
        const auto balance = device->TextsOf("  Balance of biorhythms for the current month is:");
        ASSERT_EQ(balance.size(), c.printed ? 1u : 0u);
        if (c.printed) {
            EXPECT_EQ(QPoint(balance[0].x, balance[0].y), QPoint(page.left + 4, yA + 2 * h));
        }
        // The footer stands at the page's bottom whatever is left out.
        if (c.footer) {
            const auto head = device->Find(texts::AverageMembersHead);
            // The footer is counted up from the page's end: four lines of 50 pixels, 200 in all.
            // The member names start where the heading ends.
            EXPECT_EQ(head.y, c.pageHeight - 4 * PixelHeight(6));
            EXPECT_EQ(device->Find("Physical, Emotional, Intellectual, Intuitional").x,
                      page.left + Width(*device, head));
        }
    }
}

TEST_F(PrintReportTest, DaysTablePrintsBothRowsAndTheAverageExtremes) {
    SetMode(PersonsMode::Personal, ShapeMode::Enhanced);
    const auto device = Compose();
    EXPECT_TRUE(shownMessages.empty());
    EXPECT_TRUE(device->Find("Good days").font.bold());
    EXPECT_TRUE(device->Has("Bad days"));
    // The date in this line depends on the computed curves, so the test fixes just its head, its
    // year and its left edge.
    const auto best = std::find_if(device->texts.begin(), device->texts.end(), [](const auto& t) {
        return t.text.startsWith(texts::BestDayHead);
    });
    ASSERT_NE(best, device->texts.end());
    EXPECT_TRUE(best->text.endsWith(", 1999")) << best->text.toStdString();
    EXPECT_EQ(best->x, page.left);
}

TEST_F(PrintReportTest, ListsTooLongForThePageAreCutWithAMessage) {
    SetMode(PersonsMode::Personal, ShapeMode::Enhanced);
    input.printFooter = true;
    for (int i = 0; i < 4; ++i) {
        input.state.gradation.goodBound[static_cast<std::size_t>(i)] = 50;
    }
    const int h = PixelHeight(8);
    // Composed on the full page before any message is announced: this run must not show one, or
    // the count of 4 below would not hold.
    const int caption = Compose()->Find("Additional info - September 1999").y;
    const int y0 = caption + static_cast<int>(std::nearbyint(1.5 * h)) + 2 * h;
    // The limit is in the fourth row of the lists: six lines and the footer
    // (five small lines) stay below it for the rest of the row and the best
    // and worst day lines.
    page.height = y0 + 3 * h + h / 2 + 6 * h + 5 * PixelHeight(6);
    for (const char* cycle : {"Physical", "Emotional", "Intellectual", "Intuitional"}) {
        ExpectMessage("Pelmora", QStringLiteral("Good days amount for %1 component is too big for "
                                                "single page.")
                                     .arg(cycle));
    }
    const auto device = Compose();
    EXPECT_EQ(shownMessages.size(), 4u);
    // Every cut list ends with the entry that crossed the limit, on the same row.
    int deepest = 0;
    for (const auto& t : device->texts) {
        // Picks the list entries: two leading spaces and fewer than 16 characters. The length
        // keeps out longer indented lines such as the balance text.
        if (t.text.startsWith("  ") && t.text.size() < 16 && t.y >= y0) {
            deepest = std::max(deepest, t.y);
        }
    }
    // The limit is y0 + 3 * h + h / 2, that is y0 + 234. The fourth row at y0 + 201 is within it;
    // the fifth at y0 + 268 crosses it and is still printed, so it is the deepest.
    EXPECT_EQ(deepest, y0 + 4 * h);
    // The bad days row would start in the footer zone: it and the extremes are left out.
    EXPECT_FALSE(device->Has("Bad days"));
    EXPECT_TRUE(std::none_of(device->texts.begin(), device->texts.end(),
                             [](const auto& t) { return t.text.startsWith(texts::BestDayHead); }));
    EXPECT_TRUE(device->Has("Following gradation was used to calculate the good and bad days:"));
}

// Long lists of good and bad days (January 2024, bounds 50/50) on pages of
// many heights: the best and worst day lines always end above the footer's
// rule (or the page's end without a footer); whenever both rows are printed
// the lines are too, and whatever is cut is said with the lists' message.
TEST_F(PrintReportTest, BestAndWorstDayLinesFitAboveTheFooter) {
    SetMode(PersonsMode::Personal, ShapeMode::Enhanced);
    input.state.periodStart = Date(2024, 1, 1);
    for (int i = 0; i < 4; ++i) {
        input.state.gradation.goodBound[static_cast<std::size_t>(i)] = 50;
        input.state.gradation.badBound[static_cast<std::size_t>(i)] = 50;
    }
    std::vector<QString> messages;
    // Collects the texts instead of announcing them, since the number of cut lists varies with the
    // page height. Answering Ok lets the composition go on.
    platform::SetMessageHandler([&](const platform::MessageRequest& request) {
        messages.push_back(request.text);
        return QMessageBox::Ok;
    });
    const int h = PixelHeight(8);
    const int caption = Compose()->Find("Additional info - January 2024").y;
    int linesPrinted = 0;
    for (const bool footer : {true, false}) {
        input.printFooter = footer;
        for (int rows = 8; rows <= 45; ++rows) {
            // Each step adds one line of 67 pixels, and the extra h / 3 (22) puts the page's end
            // inside a line rather than on its edge.
            page.height = caption + rows * h + h / 3;
            messages.clear();
            const auto device = Compose();
            // The footer takes five lines of 50 pixels, so with it the text has to end 250 pixels
            // above the page's end.
            const int bottom = page.height - (footer ? 5 * PixelHeight(6) : 0);
            SCOPED_TRACE(::testing::Message() << "footer " << footer << ", rows " << rows);
            const auto worst =
                std::find_if(device->texts.begin(), device->texts.end(),
                             [](const auto& t) { return t.text.startsWith(texts::WorstDayHead); });
            const bool bothRows = device->Has("Good days") && device->Has("Bad days");
            EXPECT_EQ(worst != device->texts.end(), bothRows);
            if (worst != device->texts.end()) {
                ++linesPrinted;
                EXPECT_LE(worst->y + h, bottom);
            }
            for (const QString& message : messages) {
                EXPECT_TRUE(message.contains("is too big for single page"))
                    << message.toStdString();
            }
        }
    }
    // Without this the test would pass even if no page had room for both rows and the lines were
    // never printed.
    EXPECT_GT(linesPrinted, 0);
}

// The report as a real PDF file: the texts are really drawn.
TEST_F(PrintReportTest, PdfPageHoldsTheReportsTexts) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    QTemporaryDir folder;
    const QString file = folder.filePath("report.pdf");
    SetMode(PersonsMode::Compatibility, ShapeMode::Enhanced);
    input.printDayInfo = true;
    input.printFooter = true;
    WriteReportPdf(input, file);
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", file, "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    // Compatibility decomposition turns ligatures ("ff") back into letters.
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput())
                             .normalized(QString::NormalizationForm_KC);
    for (const char* expected :
         {"Pelmora.", "Printed at December 15, 2026 12:30", "September 1999",
          "Biorhythms Compatibility in Enhanced mode", "Biorhythms' percents for Ann and Bob",
          "Compatibility for Ann and Bob", "Differences", "Physical (Bob)",
          "Following biorhythms were used to calculate the average line:"}) {
        // simplified() turns each run of white space into one space on both sides, so the two
        // spaces before 12:30 in the header still match the single one expected here.
        EXPECT_TRUE(text.simplified().contains(QString::fromUtf8(expected).simplified()))
            << expected;
    }
    QProcess info;
    info.start("pdfinfo", {file});
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput())
                    .contains(QRegularExpression("Pages:\\s+1\\n")));

    // A folder that does not exist: the error, and no file.
    const QString missing = folder.filePath("no/such/folder/report.pdf");
    EXPECT_THROW(WriteReportPdf(input, missing), model::PelmoraError);
    EXPECT_FALSE(QFile::exists(missing));
}

// No room for the PDF (a file size limit stands for a full disk): the export
// says "Unable to write to <path>" and the old file stays whole, with nothing
// else left in its folder. With room, the same export replaces it.
TEST_F(PrintReportTest, APdfThatCannotBeWrittenWholeKeepsTheOldFile) {
    QTemporaryDir folder;
    const QString file = folder.filePath("x.pdf");
    const QByteArray old = "%PDF-1.4 the old report\n%%EOF\n";
    {
        QFile put(file);
        ASSERT_TRUE(put.open(QIODevice::WriteOnly));
        put.write(old);
    }
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error instead, as a full disk would.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // Just the soft limit is lowered, since an ordinary process could not raise a lowered hard
    // limit again.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    try {
        WriteReportPdf(input, file);
        ADD_FAILURE() << "the export succeeded";
    } catch (const model::PelmoraError& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), "Unable to write to " + file);
    }
    // Put back before the checks, because a failing ASSERT leaves the function at once and the
    // limit would stay in force for the tests that follow.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), old);
    kept.close();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"x.pdf"}));

    WriteReportPdf(input, file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const QByteArray written = kept.readAll();
    EXPECT_TRUE(written.startsWith("%PDF-"));
    // Shows that a whole report is larger than the 4096 bytes allowed above, so the limit was
    // bound to stop the first export.
    EXPECT_GT(written.size(), 4096);
    EXPECT_TRUE(written.trimmed().endsWith("%%EOF"));
}

// An exported PDF gets the mode of any file the user saves (0666 less the
// umask); a PDF written over an existing one keeps that file's mode.
TEST_F(PrintReportTest, AnExportedPdfHasTheModeOfASavedFile) {
    QTemporaryDir folder;
    // A fixed umask makes the result independent of the user's own: 0666 less 022 is 0644.
    const mode_t umaskBefore = ::umask(022);
    const QString fresh = folder.filePath("fresh.pdf");
    WriteReportPdf(input, fresh);
    const QString kept = folder.filePath("kept.pdf");
    QFile(kept).open(QIODevice::WriteOnly);
    // 0640 differs from the 0644 of a new file, so a kept mode can be told from a fresh one.
    ASSERT_EQ(::chmod(QFile::encodeName(kept).constData(), 0640), 0);
    WriteReportPdf(input, kept);
    ::umask(umaskBefore);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(fresh).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
    ASSERT_EQ(::stat(QFile::encodeName(kept).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

} // namespace
} // namespace pelmora::output

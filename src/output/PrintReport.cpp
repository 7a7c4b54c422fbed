/*
 * Lays a report out on one page, from top to bottom: titles, chart, day information, additional
 * information and footer. ComposeReport carries a running y through these steps, and most
 * distances are multiples of the current font's pixel height, so each step has to leave the font
 * size and weight that the next one measures with. Two more values travel between the blocks: the
 * offset c, which sets the additional block beside the day block in Compatibility mode, and the
 * footer row, which keeps the footer's text clear of the note under the day table. PrintReportTo
 * is the entry for a printer; it works out the page geometry and opens the canvas first.
 */
#include "output/PrintReport.h"

#include "output/PageFit.h"
#include "output/PrintDayLists.h"
#include "storage/ProfileFile.h"
#include "texts/AdditionalInfoText.h"
#include "texts/PrintTexts.h"

#include "model/Cycles.h"
#include "model/Errors.h"
#include "storage/ModelText.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <cmath>

namespace pelmora::output {

using platform::Canvas;
using texts::PersonsMode;

namespace {

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int Round(double value) {
    return static_cast<int>(std::nearbyint(value));
}

int Trunc(double value) {
    return static_cast<int>(std::trunc(value));
}

// The caption of the Additional info area, whether the screen shows the
// area or not.
QString AdditionalCaption(texts::InfoState state) {
    // The state is passed by value, so the flag forced here does not reach the report's own state.
    state.additionalInfoShown = true;
    return texts::BuildAdditionalInfo(state, 1).caption;
}

// Centres on the whole printable width, not between the margins; a text wider than the page starts
// at a negative x.
void Centred(Canvas& canvas, const PageGeometry& page, int y, const QString& text) {
    canvas.TextOut(Round((page.width - canvas.TextWidth(text)) * 0.5), y, text);
}

// Leaves the pen at (x1, y1), which moves the position that ComposeDayTable reads back.
void Rule(Canvas& canvas, int x0, int y0, int x1, int y1) {
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x1, y1);
}

// The header line, the rule under it and the three title lines; returns the
// running position below them.
int ComposeTitles(Canvas& canvas, const PageGeometry& page, const ReportInput& input) {
    const int left = page.left;
    const int width = page.width;
    const QString right = texts::PrintedAtText(input.now);
    canvas.TextOut(left, page.top, texts::LeftHeaderText);
    // The pen stands right after the left header here. The time of printing is left out when the
    // header already reaches the place where it would start.
    if (canvas.PenPos().x() < width - left - canvas.TextWidth(right)) {
        canvas.TextOut(width - left - canvas.TextWidth(right), page.top, right);
    }
    int y = 2 * page.top;
    Rule(canvas, left, y, width - left, y);

    canvas.SetFontSize(13);
    canvas.SetFontBold(true);
    // The line height is read again after each change of size, so every step down fits the font in
    // force.
    y += canvas.FontPixelHeight();
    Centred(canvas, page, y, texts::PeriodCaption(input.state));
    y += canvas.FontPixelHeight();

    canvas.SetFontSize(11);
    Centred(canvas, page, y, texts::ModeCaption(input.state.mode, input.state.shape));
    y += Round(1.2 * canvas.FontPixelHeight());

    canvas.SetFontSize(10);
    const texts::PersonsLine persons = texts::BuildPersonsLine(input.state);
    const QString line = persons.Line();
    // Too long for one line, the persons are split over three: the first, the joining line and the
    // second. Without a second person just the first line is printed.
    if (canvas.TextWidth(line) < width) {
        Centred(canvas, page, y, line);
    } else {
        Centred(canvas, page, y, persons.FirstLine());
        if (!persons.second.isEmpty()) {
            y += canvas.FontPixelHeight();
            Centred(canvas, page, y, texts::PersonsLine::AndLine());
            y += canvas.FontPixelHeight();
            Centred(canvas, page, y, persons.second);
        }
    }
    // Bold stays on, because PrintChartBlock expects the title font in force.
    canvas.SetFontSize(12);
    return y + 2 * canvas.FontPixelHeight();
}

// A block's caption in bold and its box.
void CaptionAndBox(Canvas& canvas, int left, int right, int y, const QString& caption) {
    // Measured before the caption turns bold or shrinks, so the box keeps its place whatever the
    // caption's length. With h = 20 it runs from y + 30 to y + 210, the same edges as the day
    // block's box, which lets the two stand level side by side.
    const int h = canvas.FontPixelHeight();
    canvas.SetFontBold(true);
    const int size = ShrinkToFit(canvas, {caption}, right - left - 8);
    canvas.TextOut(left + 4, y, caption);
    canvas.SetFontSize(size);
    canvas.SetFontBold(false);
    canvas.Rectangle(left, y + Trunc(1.5 * h), right, y + 7 * Round(1.5 * h));
}

// The day information block; returns the additional block's offset c.
int ComposeDayBlock(Canvas& canvas, const PageGeometry& page, const ReportInput& input, int y) {
    const int left = page.left;
    const bool compatibility = input.state.mode == PersonsMode::Compatibility;
    const int h = canvas.FontPixelHeight();
    canvas.Rectangle(left, y + Trunc(1.5 * h), page.width - left, y + 7 * Round(1.5 * h));
    // With both blocks printed in Compatibility mode the day block has the left half of the page;
    // otherwise it has the full width between the margins.
    const int available =
        compatibility && input.printAddInfo ? page.width / 2 - left : page.width - 2 * left;
    // A Personal row may span the box, less the 4 pixels on either side; in
    // Compatibility mode the additional block may stand beside this one.
    const int rowWidth = page.width - 2 * left - 8;
    const int right =
        compatibility && input.printAddInfo ? Trunc(page.width * 0.5) - 4 : page.width - left - 4;
    // The callback builds the rows from the font it is handed, so their positions follow a change
    // of font.
    PlaceFitting(canvas, right, [&](const texts::PrintFont& font) {
        return texts::BuildPrintedDayInfo(input.state, left, y, available, font, rowWidth);
    });
    // Added to left, the offset gives the middle of the page: with width 2000 and left 100 it is
    // 900, and the next block starts at 1000. Zero means that block goes below this one.
    return compatibility ? Trunc(page.width * 0.5) - left : 0;
}

// The height of a line in the footer's small print (size 6).
int SmallLineHeight(Canvas& canvas) {
    // The caller's size is put back, so measuring here does not disturb the layout under way.
    const int size = canvas.FontSize();
    canvas.SetFontSize(6);
    const int small = canvas.FontPixelHeight();
    canvas.SetFontSize(size);
    return small;
}

// Where the footer's rule stands, the top of the footer zone.
int FooterRuleY(Canvas& canvas, const PageGeometry& page) {
    // Five small lines are kept for the footer: the rule stands at the top of them, and rows 1 to
    // 4 start one line apart below it.
    return page.height - 5 * SmallLineHeight(canvas);
}

// The table of good and bad days (Personal mode, Enhanced curves); returns
// the footer row.
int ComposeDayTable(Canvas& canvas, const PageGeometry& page, const ReportInput& input, int y) {
    const int left = page.left;
    const int width = page.width;
    const int pageHeight = page.height;
    const int h = canvas.FontPixelHeight();
    const double columns = width - 2 * left;
    const int size = canvas.FontSize();
    canvas.SetFontBold(true);
    const QString caption = AdditionalCaption(input.state);
    ShrinkToFit(canvas, {caption}, width - 2 * left - 8);
    canvas.TextOut(left + 4, y, caption);
    canvas.SetFontSize(size);
    canvas.SetFontBold(false);
    Rule(canvas, left, y + Round(1.4 * h), width - left, y + Round(1.4 * h));
    Rule(canvas, left, y + 3 * h, width - left, y + 3 * h);
    canvas.SetFontBold(true);
    QStringList names;
    for (model::ComponentKind cycle : model::Cycles) {
        names << texts::ComponentCaption(cycle);
    }
    // The names are fitted as a group, so all the headings share one size.
    ShrinkToFit(canvas, names, Round(0.2 * columns) - 8);
    for (model::ComponentKind cycle : model::Cycles) {
        const int k = model::Ordinal(cycle);
        const QString& name = names[k - 1];
        // Column 0 belongs to the rows' names, so cycle k is centred in column k. With columns =
        // 1000 and a name 80 wide, k = 1 gives (200 - 80) / 2 + 200 = 260 from the left margin.
        // Taking names[k - 1] relies on model::Cycles running in ordinal order from 1.
        canvas.TextOut(
            Round((0.2 * columns - canvas.TextWidth(name)) * 0.5 + 0.2 * columns * k + left),
            y + Round(1.5 * h), name);
    }
    canvas.SetFontSize(size);
    canvas.SetFontBold(false);
    // Nothing is drawn by this move; it sets the height from which the first row of the loop below
    // takes its start.
    canvas.MoveTo(left, y + Round(1.5 * h) + h);

    // The rows and the best and worst day lines below them end above the
    // footer's rule, or the page's end without a footer: a list is cut after
    // the entry that crosses listLimit, its row's rule follows two lines
    // lower and the two day lines after one more, so they end at the bottom
    // at the latest. A row that would start below listLimit is left out, and
    // the day lines with it.
    const int bottom = input.printFooter ? FooterRuleY(canvas, page) : pageHeight;
    // With bottom = 1000 and h = 20 the limit is 880. The crossing entry starts at 900 at the
    // latest, its rule is at 940, and the day lines start at 960 and 980, ending at 1000.
    const int listLimit = bottom - 6 * h;
    QString results[2];
    for (int kind = 1; kind <= 2; ++kind) {
        // The row before left the pen on its closing rule, so this row hangs from there. A skipped
        // row does not move the pen.
        const int yp = canvas.PenPos().y();
        if (yp > listLimit) {
            continue;
        }
        results[kind - 1] = BuildPrintDayLists(canvas, input.state, kind, left, yp + h, page.width,
                                               listLimit, input.parent);
    }
    // The height of the last rule drawn, so the vertical lines end exactly where the printed rows
    // do.
    const int yE = canvas.PenPos().y();
    for (int k = 1; k <= 4; ++k) {
        const int x = left + Round(columns * 0.2 * k);
        Rule(canvas, x, y + Round(1.4 * h), x, yE);
    }
    Rule(canvas, left, y + Round(1.4 * h), left, yE);
    Rule(canvas, width - left, y + Round(1.4 * h), width - left, yE);

    y = yE + h;
    // A row that was left out has an empty result, and then neither day line is printed.
    if (!results[0].isEmpty() && !results[1].isEmpty()) {
        const QStringList lines{texts::BestDayHead.Text() + results[0],
                                texts::WorstDayHead.Text() + results[1]};
        ShrinkToFit(canvas, lines, width - 2 * left);
        canvas.TextOut(left, y, lines[0]);
        canvas.TextOut(left, y + h, lines[1]);
        canvas.SetFontSize(size);
    }
    if (!input.printFooter) {
        return 1;
    }
    const int small = SmallLineHeight(canvas);
    canvas.SetFontSize(6);
    const QStringList note = texts::GradationNote(input.state.gradation);
    ShrinkToFit(canvas, note, width - 2 * left);
    // Note line i takes footer row i + 1: with small = 10 the first starts 40 above the page's
    // end. Returning row 4 puts the footer's own text 10 above it, after the note.
    for (int i = 0; i < note.size(); ++i) {
        canvas.TextOut(left, pageHeight - (4 - i) * small, note[i]);
    }
    canvas.SetFontSize(size);
    return 4;
}

// The additional information block; returns the footer row.
int ComposeAdditionalBlock(Canvas& canvas, const PageGeometry& page, const ReportInput& input,
                           int y, int c) {
    const texts::InfoState& state = input.state;
    const int left = page.left;
    const int h = canvas.FontPixelHeight();
    // ComposeReport has already moved y down by 12 lines for the day block. A block standing
    // beside it goes back up by the same 12 lines, so the two numbers must change together.
    const int yA = y - (c > 0 ? 12 * h : 0);
    // The room asked for below yA is 10 lines with a footer and 6 without: at page height 3000 and
    // h = 40 the footer case needs yA below 2600.
    const bool fits = yA < page.height - (input.printFooter ? 10 : 6) * h;
    const bool personal = state.mode == PersonsMode::Personal;
    const bool enhanced = state.shape == model::ShapeMode::Enhanced;
    // The day table is handed over before the test of fits counts, because it does its own cutting
    // against the page's end.
    if (personal && enhanced) {
        return ComposeDayTable(canvas, page, input, y);
    }
    if (fits) {
        CaptionAndBox(canvas, left + c, page.width - left, yA, AdditionalCaption(state));
    }
    const int right = page.width - left - 4;
    if (personal) {
        if (fits) {
            PlaceFitting(canvas, right, [&](const texts::PrintFont& font) {
                return texts::BuildPrintedMonthBalance(state, left + c + 4, yA + 2 * h, font);
            });
        }
        return 1;
    }
    const int available = c > 0 ? Trunc(page.width * 0.5) - left : page.width - 2 * left;
    PlaceFitting(canvas, right, [&](const texts::PrintFont& font) {
        return texts::BuildPrintedCompatibility(state, left + c, yA, available, font);
    });
    return 1;
}

void ComposeFooter(Canvas& canvas, const PageGeometry& page, const ReportInput& input, int row) {
    // FooterRuleY measures at size 6 by itself, so the result does not depend on the font in force
    // here.
    const int rule = FooterRuleY(canvas, page);
    const int size = canvas.FontSize();
    canvas.SetFontSize(6);
    const int h = canvas.FontPixelHeight();
    const int left = page.left;
    Rule(canvas, left, rule, page.width - left, rule);
    // Row 1 starts one small line below the rule, and row 4 one line above the page's end.
    const int y = page.height - (5 - row) * h;
    const QString head = texts::AverageMembersHead.Text();
    const QString members = texts::AverageMembersText(input.state.average.members);
    // The head is measured plain and the members bold, as they are printed. It ends with bold off,
    // which the drawing of the head below relies on.
    const auto lineWidth = [&canvas, &head, &members] {
        canvas.SetFontBold(true);
        const int bold = canvas.TextWidth(members);
        canvas.SetFontBold(false);
        return canvas.TextWidth(head) + bold;
    };
    ShrinkUntil(canvas, page.width - 2 * left, lineWidth);
    canvas.TextOut(left, y, head);
    const int x = canvas.PenPos().x(); // right after the plain head
    canvas.SetFontBold(true);
    canvas.TextOut(x, y, members);
    canvas.SetFontBold(false);
    canvas.SetFontSize(size);
}

} // namespace

// Positions on the canvas count from the corner of the printable area, while the margins are meant
// from the paper's edge, so the unprintable strip is taken off them.
PageGeometry PageGeometryOf(const QPrinter& printer) {
    const QPageLayout layout = printer.pageLayout();
    const int dpiX = printer.resolution();
    const QRect paper = layout.fullRectPixels(dpiX);
    const QRect printable = layout.paintRectPixels(dpiX);
    PageGeometry page;
    page.width = printable.width();
    page.height = printable.height();
    // The printable area's size in millimetres and its offset on the paper.
    const double widthMm = layout.paintRect(QPageLayout::Millimeter).width();
    const double heightMm = layout.paintRect(QPageLayout::Millimeter).height();
    const double offsetX = printable.left() - paper.left();
    const double offsetY = printable.top() - paper.top();
    // 15 mm as a share of the printable width, less the strip as a share of the paper's width. A
    // printable area of 200 mm and 2000 pixels, set 50 pixels in on paper 2100 wide, gives (0.075
    // - 0.0238) * 2000, about 102.
    page.left = Round((15.0 / widthMm - offsetX / paper.width()) * page.width);
    page.top = Round((10.0 / heightMm - offsetY / paper.height()) * page.height);
    return page;
}

void ComposeReport(Canvas& canvas, const PageGeometry& page, const ReportInput& input) {
    const int fontSize = input.chart.fontSize;
    const int left = page.left;
    const int width = page.width;
    canvas.SetFontName(input.fontName);
    canvas.SetFontSize(fontSize);
    canvas.SetFontBold(false);

    int y = ComposeTitles(canvas, page, input);

    const QSize picture = input.chartPictureSize;
    // The chart keeps the proportions of the screen picture: 620 by 310 gives 2, so 1800 pixels
    // between the margins make it 900 high. A picture without height counts as square, which
    // avoids dividing by zero.
    const double ratio = picture.height() > 0 ? double(picture.width()) / picture.height() : 1.0;
    const int bottom = y + Round((width - 2 * left) / ratio);
    PrintChartBlock(canvas, input.chart, left, y, width - left, bottom);
    // The legend box ends four lines below the chart, so five leave one line free. The height is
    // that of the chart's plain font, which PrintChartBlock leaves in force.
    y = bottom + 5 * canvas.FontPixelHeight();

    // Stays 0 without a day block, so the additional block then takes the full width at y.
    int c = 0;
    if (input.printDayInfo) {
        c = ComposeDayBlock(canvas, page, input, y);
        y += 12 * canvas.FontPixelHeight();
    }
    int footerRow = 1;
    if (input.printAddInfo) {
        footerRow = ComposeAdditionalBlock(canvas, page, input, y, c);
    }
    if (input.printFooter) {
        ComposeFooter(canvas, page, input, footerRow);
    }
}

void PrintReportTo(QPrinter& printer, const ReportInput& input) {
    const PageGeometry page = PageGeometryOf(printer);
    Canvas canvas(&printer);
    // QPainter does not throw when it cannot start on a device, so its state is tested before
    // anything is drawn, and the failure reaches the caller as an error.
    if (!canvas.Painter().isActive()) {
        throw model::PelmoraError(
            storage::UnableToWriteMessage(printer.outputFileName()).toStdString());
    }
    ComposeReport(canvas, page, input);
}

} // namespace pelmora::output

/*
 * Draws the printed chart: frame, day grid, scale labels, curves with markers, and a legend below.
 * PrintChartBlock runs these steps in order, and DrawPrintChart picks one person's curves or those
 * of a pair. Curves are sampled along the day columns, 0 to 31, and ChartMap turns the samples
 * into page positions. The canvas's pen, brush and font are shared state: a step draws with what
 * the one before left, so the settings made between the steps matter.
 */
#include "output/PrintChart.h"

#include "output/PageFit.h"

#include "model/Calendar.h"
#include "model/Cycles.h"
#include "model/PersonMonth.h"

#include <QCoreApplication>
#include <cmath>
#include <optional>

namespace pelmora::output {

using model::ComponentKind;
using platform::Canvas;

namespace {

constexpr double Columns = 31.0; // the chart's MaxX: one unit per day column

// Ties go to the even number in the default rounding mode: 0.5 gives 0, 1.5 gives 2.
int Round(double value) {
    return static_cast<int>(std::nearbyint(value));
}

// Page positions of a chart position x (day columns) and a value v in -1..1.
struct ChartMap {
    int left, top, width, height;
    int X(double x) const { return left + Round(width * x * (1.0 / Columns)); }
    // The page's y grows downwards, so 1 lands on top, 0 in the middle and -1 on top + height.
    int Y(double v) const { return top + Round((1.0 - v) * height * 0.5); }
};

bool Visible(const PrintChartInput& input, ComponentKind kind) {
    return input.visible[model::ComponentIndex(kind)];
}

Colour CurveColourOf(const PrintChartInput& input, ComponentKind kind) {
    return input.colours[model::ComponentIndex(kind)];
}

// A segment of one curve from x to x + s.
template <typename Value>
void Segment(Canvas& canvas, const ChartMap& map, double x, double s, Value value) {
    // The end point is computed just as the next step computes its start, so neighbouring segments
    // join without a gap.
    canvas.MoveTo(map.X(x), map.Y(value(x)));
    canvas.LineTo(map.X(x + s), map.Y(value(x + s)));
}

void SetCurveColour(Canvas& canvas, const PrintChartInput& input, Colour colour) {
    if (input.inColour) {
        canvas.SetPenColor(colour);
    }
}

// Day column d gets a marker of a curve whose first marked column is first
// (0 for curve 1, 4 for curve 2, ... 1 for the Average), so that no two
// curves mark the same column.
bool MarksColumn(int d, int curve) {
    // Curve 2 marks columns 4, 9, 14 and so on: (4 + 2 - 1) % 5 is 0.
    return (d + curve - 1) % 5 == 0;
}

void DrawPersonal(Canvas& canvas, const PrintChartInput& input, const ChartMap& map,
                  const model::PersonMonth& person, double s) {
    int d = 0;
    for (double x = 0.0; x < Columns; x += s) {
        // d is the column being left: Round(x) first exceeds it about half a column on, so the
        // marker for column 0 is drawn near x = 0.5, in the middle of the day. d moves on only
        // after all curves have used next.
        const bool next = Round(x) > d;
        for (ComponentKind cycle : model::Cycles) {
            SetCurveColour(canvas, input, CurveColourOf(input, cycle));
            if (!Visible(input, cycle)) {
                continue;
            }
            const auto value = [&](double at) { return person.Value(cycle, at); };
            Segment(canvas, map, x, s, value);
            if (next && MarksColumn(d, model::Ordinal(cycle))) {
                DrawMarker(canvas, model::Ordinal(cycle), map.X(x), map.Y(value(x)), map.width);
            }
        }
        if (Visible(input, ComponentKind::Average)) {
            SetCurveColour(canvas, input, CurveColourOf(input, ComponentKind::Average));
            const auto average = [&](double at) { return person.Average(at); };
            Segment(canvas, map, x, s, average);
            if (next && MarksColumn(d, model::Ordinal(ComponentKind::Average))) {
                DrawMarker(canvas, 5, map.X(x), map.Y(average(x)), map.width);
            }
        }
        if (next) {
            d = Round(x);
        }
    }
}

void DrawCompatibility(Canvas& canvas, const PrintChartInput& input, const ChartMap& map,
                       const model::PersonMonth& first, const model::PersonMonth& second,
                       double s) {
    const bool average = Visible(input, ComponentKind::Average);
    // The curve whose day columns get markers: the last shown cycle, or the
    // Average's columns when only the Average is shown.
    int marked = model::Ordinal(ComponentKind::Average);
    for (ComponentKind cycle : model::Cycles) {
        if (Visible(input, cycle)) {
            marked = model::Ordinal(cycle);
        }
    }
    int d = 0;
    for (double x = 0.0; x < Columns; x += s) {
        for (ComponentKind cycle : model::Cycles) {
            if (!Visible(input, cycle)) {
                continue;
            }
            SetCurveColour(canvas, input, CurveColourOf(input, cycle));
            Segment(canvas, map, x, s, [&](double at) { return first.Value(cycle, at); });
            SetCurveColour(canvas, input, input.secondCycleColour);
            Segment(canvas, map, x, s, [&](double at) { return second.Value(cycle, at); });
        }
        if (average) {
            SetCurveColour(canvas, input, CurveColourOf(input, ComponentKind::Average));
            Segment(canvas, map, x, s, [&](double at) { return first.Average(at); });
            SetCurveColour(canvas, input, input.secondAverageColour);
            Segment(canvas, map, x, s, [&](double at) { return second.Average(at); });
        }
        if (Round(x) > d) {
            if (MarksColumn(d, marked)) {
                const auto kind = static_cast<ComponentKind>(marked);
                // With the Average shown, the markers sit on the two Average curves, even when
                // their columns follow the last shown cycle. Their shapes, 1 and 2, tell the
                // persons apart, not the curves.
                const auto valueOf = [&](const model::PersonMonth& person) {
                    return average ? person.Average(x) : person.Value(kind, x);
                };
                DrawMarker(canvas, 1, map.X(x), map.Y(valueOf(first)), map.width);
                DrawMarker(canvas, 2, map.X(x), map.Y(valueOf(second)), map.width);
            }
            d = Round(x);
        }
    }
}

void DrawGrid(Canvas& canvas, const PrintChartInput& input, int left, int top, int right,
              int bottom) {
    const int width = right - left;
    const int h = canvas.FontPixelHeight();
    const std::chrono::year_month_day period{input.state.periodStart};
    const int cell = Round(width * (1.0 / Columns));
    for (int i = 1; i <= 31; ++i) {
        // Worked out from the full width rather than by adding up cells, so rounding does not
        // accumulate: at width 1000 a cell is 32, and 31 of them would end at 992, short of the
        // right edge.
        const int xi = left + Round(width / Columns * i);
        canvas.MoveTo(xi, top);
        canvas.LineTo(xi, bottom);
        const QString number =
            QString::fromStdString(model::TwoDigits(model::ColumnDay(i - 1, period)));
        // Centres the number in its column: at width 1000 a number 12 wide starts 10 into the
        // cell. One wider than the cell spills over equally on both sides.
        const int x = Round((cell - canvas.TextWidth(number)) * 0.5) +
                      Round(width / Columns * (i - 1)) + left;
        canvas.TextOut(x, Round(0.5 * h + bottom), number);
    }
    const int middle = top + Round((bottom - top) * 0.5);
    canvas.MoveTo(left, middle);
    canvas.LineTo(right, middle);
}

// The scale's words are the screen chart's, in its translation context, so
// that the page and the screen name the scale alike.
void DrawScaleLabels(Canvas& canvas, model::ShapeMode shape, int left, int top, int bottom) {
    const bool standard = shape == model::ShapeMode::Standard;
    const int height = bottom - top;
    const int x = left + 2;
    canvas.TextOut(x, top + 2,
                   standard ? QCoreApplication::translate("pelmora::chart::MonthChart", "max")
                            : QStringLiteral("100%"));
    canvas.TextOut(
        x,
        (height - canvas.TextHeight(standard ? QStringLiteral("c") : QStringLiteral("5"))) / 2 +
            top + 1,
        standard ? QCoreApplication::translate("pelmora::chart::MonthChart", "crisis")
                 : QStringLiteral("50%"));
    canvas.TextOut(
        x, bottom - canvas.TextHeight(standard ? QStringLiteral("M") : QStringLiteral("0")) - 2,
        standard ? QCoreApplication::translate("pelmora::chart::MonthChart", "min")
                 : QStringLiteral("0%"));
}

void DrawLegend(Canvas& canvas, const PrintChartInput& input, int left, int bottom, int right) {
    const int h = canvas.FontPixelHeight();
    const int width = right - left;
    const int g = input.legendTextHeight;
    const int y0 = bottom + 2 * h;
    canvas.SetBrushColor(platform::clWhite);
    canvas.Rectangle(left, y0, right, y0 + 2 * h);

    // The box above is drawn with the pen as it came; the markers then use a thicker one, so the
    // old settings are kept to be put back at the end.
    const int penWidth = canvas.PenWidth();
    const platform::PenStyle penStyle = canvas.GetPenStyle();
    const Colour penColour = canvas.PenColor();
    const Colour fontColour = canvas.FontColor();
    canvas.SetPenWidth(4);
    canvas.SetPenStyle(platform::PenStyle::InsideFrame);
    // A third of a day column is the legend's unit: width 1000 gives 11, so an entry's marker is
    // centred 44 in and its name starts at 66. It does not shrink with the font.
    const int u = Round(width * (1.0 / Columns) * (1.0 / 3.0));
    // Names longer than the box has room for (a longer language) are all
    // printed smaller, so the last one still ends inside the box.
    const auto legendWidth = [&canvas, &input, u] {
        int needed = 0;
        for (const texts::LegendEntry& entry : input.legend) {
            needed += 6 * u + canvas.TextWidth(entry.name);
        }
        return needed;
    };
    // Holding back one unit keeps the last name clear of the box's right edge, as long as the
    // smallest font size is enough.
    const int size = ShrinkUntil(canvas, width - u, legendWidth);
    int x = left;
    for (const texts::LegendEntry& entry : input.legend) {
        DrawMarker(canvas, entry.number, x + 4 * u, y0 + 3 * g, width);
        canvas.TextOut(x + 6 * u, y0 + g, entry.name);
        // Relies on TextOut leaving the pen at the end of the name, where the next entry begins;
        // read it before the next marker moves the pen.
        x = canvas.PenPos().x();
    }
    canvas.SetFontSize(size);
    canvas.SetPenWidth(penWidth);
    canvas.SetPenStyle(penStyle);
    canvas.SetPenColor(penColour);
    canvas.SetFontColor(fontColour);
}

} // namespace

// Draws marker 1 to 5 centred on (x, y): circle, square, triangle, diamond or cross, in black;
// other numbers draw nothing. The pen colour is put back, but the brush ends up white.
void DrawMarker(Canvas& canvas, int shape, int x, int y, int chartWidth) {
    if (shape < 1 || shape > 5) {
        return;
    }
    const int r = static_cast<int>(std::trunc(chartWidth * (1.0 / Columns) * (1.0 / 3.0) * 0.5));
    canvas.SetBrushColor(platform::clBlack);
    const Colour penColour = canvas.PenColor();
    canvas.SetPenColor(platform::clBlack);
    switch (shape) {
    case 1:
        canvas.Ellipse(x - r + 2, y - r + 2, x + r - 2, y + r - 2);
        break;
    case 2:
        canvas.Rectangle(x - r + 2, y - r + 2, x + r - 2, y + r - 2);
        break;
    case 3: {
        const std::array<QPoint, 3> triangle = {QPoint(x - r, y + r), QPoint(x, y - r),
                                                QPoint(x + r, y + r)};
        canvas.Polygon(triangle);
        break;
    }
    case 4: {
        const std::array<QPoint, 4> diamond = {QPoint(x - r, y), QPoint(x, y - r - 2),
                                               QPoint(x + r, y), QPoint(x, y + r + 2)};
        canvas.Polygon(diamond);
        break;
    }
    default:
        // The cross is made of lines only, so its weight comes from the pen. The width then goes
        // to 2, which PrintChartBlock uses for the curves, not to the one found on entry.
        canvas.SetPenWidth(4);
        canvas.MoveTo(x - r, y);
        canvas.LineTo(x + r, y);
        canvas.MoveTo(x, y + r);
        canvas.LineTo(x, y - r);
        canvas.SetPenWidth(2);
        break;
    }
    canvas.SetBrushColor(platform::clWhite);
    canvas.SetPenColor(penColour);
}

void DrawPrintChart(Canvas& canvas, const PrintChartInput& input, int left, int top, int width,
                    int height) {
    const texts::InfoState& state = input.state;
    if (!state.first || input.plotWidth < 1) {
        return;
    }
    const ChartMap map{left, top, width, height};
    // One step per unit of plotWidth, whatever the size on the page: 620 gives 0.05, or 20
    // segments per curve and day.
    const double s = Columns / input.plotWidth;
    const model::PersonMonth first = texts::PersonMonthOf(state, *state.first);
    if (state.mode == texts::PersonsMode::Personal) {
        DrawPersonal(canvas, input, map, first, s);
    } else if (state.second) {
        DrawCompatibility(canvas, input, map, first, texts::PersonMonthOf(state, *state.second), s);
    }
}

void PrintChartBlock(Canvas& canvas, const PrintChartInput& input, int left, int top, int right,
                     int bottom) {
    const Colour penColour = canvas.PenColor();
    canvas.SetPenWidth(2);
    canvas.SetBrushColor(platform::clWhite);
    // The filled rectangle must come first, or it would cover the grid and the curves.
    canvas.Rectangle(left, top, right, bottom);
    canvas.SetPenWidth(1);
    canvas.SetFontSize(input.fontSize);

    // The day numbers take the bold or plain style the caller left; bold goes off only after the
    // grid.
    DrawGrid(canvas, input, left, top, right, bottom);
    canvas.SetFontBold(false);
    DrawScaleLabels(canvas, input.state.shape, left, top, bottom);

    canvas.SetPenWidth(2);
    DrawPrintChart(canvas, input, left, top, right - left, bottom - top);
    // The pen keeps width 2 for what the page draws after the chart.
    canvas.SetFontSize(input.fontSize);
    canvas.SetFontBold(false);
    // The last curve may have left its colour in the pen; the legend's box is drawn in the colour
    // found on entry.
    canvas.SetPenColor(penColour);
    DrawLegend(canvas, input, left, bottom, right);
}

} // namespace pelmora::output

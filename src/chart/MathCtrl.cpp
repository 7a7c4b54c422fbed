/*
 * Keeps a chart's curves in an off-screen image and converts between world values and that image's
 * pixels. Setters check a value before storing it; those that affect the range or the room run
 * MeasureLabels, LayoutPlot and ClearPlot, so they erase the curves, which must then be plotted
 * again. Plotting calls turn world values into columns and rows with ScaleX and ScaleY, write
 * short steps straight into the image and leave the rest to a painter that stays open between
 * calls. That painter is closed before the image is replaced, filled or handed out. Callers asking
 * for the plot go through SyncLayout first, which catches up with a changed size or screen.
 */
#include "chart/MathCtrl.h"

#include "model/Errors.h"
#include "platform/Clock.h"
#include "storage/DateText.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

namespace pelmora::chart {

namespace {

// Throws, so the setters call it before assigning anything: a refused value leaves the grid as it
// was.
void PropertyError(const char* message) {
    throw model::PelmoraError(message);
}

constexpr const char* MinimumMessage =
    "Minimun must be greater than zero when LogScale is activated";
constexpr const char* SizeMessage = "Size must be greater than zero";
constexpr const char* LogBaseMessage = "Log Base must be greater than one";

// Pixel coordinates beyond this are cut back along their line before they
// are turned into integers; the visible part of the line is unchanged.
constexpr double PixelLimit = 1 << 20;

// The longest run down a column that PlotStep draws itself; longer steps go
// through the painter.
constexpr int MaxStepRun = 2048;

// Screen readers meet the grid as a chart; its name and description are the
// owner's (accessibleName, accessibleDescription).
QAccessibleInterface* ChartAccessible(const QString& className, QObject* object) {
    // Qt asks with the class names up the inheritance chain, so the text must equal the qualified
    // name of the class. Null lets other factories answer.
    if (className == QLatin1String("pelmora::chart::TMathGrid") && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
    }
    return nullptr;
}

} // namespace

TMathGrid::TMathGrid(QWidget* parent) : QWidget(parent) {
    // The static's initialiser runs once per process, so further grids do not install the factory
    // again.
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(ChartAccessible);
        return true;
    }();
    (void)accessibleInstalled;
    // Qt no longer erases the background before a paint, so painting has to cover the whole
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Move events also arrive with no button held; mouseMoved depends on this for hovering.
    setMouseTracking(true);
    FPeriod = storage::DateToText(platform::Today());
    FPeriodDate = std::chrono::year_month_day{platform::Today()};
    resize(200, 100);
    MeasureLabels();
    FLaidOutSize = size();
}

TMathGrid::~TMathGrid() {
    // The painter has to end while the image it paints on still exists.
    EndPlotCanvas();
}

QSize TMathGrid::sizeHint() const {
    return QSize(200, 100);
}

// --- properties -----------------------------------------------------------

void TMathGrid::SetColor(TColor value) {
    if (value == FColor) {
        return;
    }
    FColor = value;
    ClearPlot();
}

void TMathGrid::SetDecimals(int value) {
    value = std::clamp(value, 0, 10);
    if (value != FDecimals) {
        FDecimals = value;
        MeasureLabels();
    }
}

void TMathGrid::SetDayColor(TColor value) {
    // Requests no repaint; the new colour is there for whichever paint comes next.
    FDayColor = value;
}

void TMathGrid::SetLegend(const QString& value) {
    if (value == FLegend) {
        return;
    }
    const bool wasEmpty = FLegend.isEmpty();
    FLegend = value;
    // Only the presence of a legend changes the room for the plot. Replacing one text by another
    // keeps the layout and the curves.
    if (wasEmpty != FLegend.isEmpty()) {
        MeasureLabels();
    } else {
        update();
    }
}

void TMathGrid::SetMinX(double value) {
    // An unchanged value returns early, which spares the plotted curves from being cleared.
    if (value == FMinX) {
        return;
    }
    if (FLogScaleX && value <= 0) {
        PropertyError(MinimumMessage);
    }
    FMinX = value;
    // The size is kept and the maximum follows: with minimum 0 and size 10, a new minimum of 5
    // gives the range 5 to 15.
    FMaxX = FMinX + FSizeX;
    MeasureLabels();
}

void TMathGrid::SetMinY(double value) {
    if (value == FMinY) {
        return;
    }
    if (FLogScaleY && value <= 0) {
        PropertyError(MinimumMessage);
    }
    FMinY = value;
    FMaxY = FMinY + FSizeY;
    MeasureLabels();
}

void TMathGrid::SetSizeX(double value) {
    if (value == FSizeX) {
        return;
    }
    // Written as a negation so that NaN is refused too. The size is a divisor in LayoutPlot and
    // must not be zero.
    if (!(value > 0)) {
        PropertyError(SizeMessage);
    }
    FSizeX = value;
    FMaxX = FMinX + FSizeX;
    MeasureLabels();
}

void TMathGrid::SetSizeY(double value) {
    if (value == FSizeY) {
        return;
    }
    if (!(value > 0)) {
        PropertyError(SizeMessage);
    }
    FSizeY = value;
    FMaxY = FMinY + FSizeY;
    MeasureLabels();
}

void TMathGrid::SetMaxX(double value) {
    if (value != FMaxX) {
        // The maximum is stored by way of the size, so a value not above the minimum throws
        // SizeMessage. Set the minimum first: starting from 0, minimum 10 then maximum 20 gives 10
        // to 20, while the reverse order gives 10 to 30.
        SetSizeX(value - FMinX);
    }
}

void TMathGrid::SetMaxY(double value) {
    if (value != FMaxY) {
        SetSizeY(value - FMinY);
    }
}

void TMathGrid::SetOptions(TMathGridOptions value) {
    if (value == FOptions) {
        return;
    }
    FOptions = value;
    Repaint();
}

void TMathGrid::SetPartsX(int value) {
    value = std::clamp(value, 0, 31);
    if (value != FPartsX) {
        FPartsX = value;
        MeasureLabels();
    }
}

void TMathGrid::SetPartsY(int value) {
    value = std::clamp(value, 0, 31);
    if (value != FPartsY) {
        FPartsY = value;
        MeasureLabels();
    }
}

void TMathGrid::SetLogScaleX(bool value) {
    // A logarithmic axis divides by its minimum, which therefore must be positive before the scale
    // is switched on. There is no early return for an unchanged value, so each accepted call
    // clears the plot.
    if (value && !(FMinX > 0)) {
        PropertyError(MinimumMessage);
    }
    FLogScaleX = value;
    MeasureLabels();
}

void TMathGrid::SetLogScaleY(bool value) {
    if (value && !(FMinY > 0)) {
        PropertyError(MinimumMessage);
    }
    FLogScaleY = value;
    MeasureLabels();
}

void TMathGrid::SetLogBaseX(double value) {
    if (value == FLogBaseX) {
        return;
    }
    // A base above one keeps the divisor in LogOf positive; a base of exactly one would make it
    // zero.
    if (!(value > 1)) {
        PropertyError(LogBaseMessage);
    }
    FLogBaseX = value;
    MeasureLabels();
}

void TMathGrid::SetLogBaseY(double value) {
    if (value == FLogBaseY) {
        return;
    }
    if (!(value > 1)) {
        PropertyError(LogBaseMessage);
    }
    FLogBaseY = value;
    MeasureLabels();
}

void TMathGrid::SetPeriod(const QString& value) {
    if (value.isEmpty()) {
        return;
    }
    // Decoded here, once: a text that is no date fails now, not in every repaint.
    FPeriodDate = std::chrono::year_month_day{storage::TextToDate(value, platform::Today())};
    // Stored after the decoding has succeeded, so a text that throws leaves both the old text and
    // the old date in place.
    FPeriod = value;
    MeasureLabels();
}

void TMathGrid::SetColumn(int value) {
    if (value != 0) {
        FColumn = value;
    }
}

void TMathGrid::SetMode(TMathGridMode value) {
    FMode = value;
}

// --- layout ---------------------------------------------------------------

double TMathGrid::LogOf(double x, double base) {
    // Values without a logarithm give 0 instead of NaN or minus infinity. As PixelX and PixelY
    // pass the ratio to the minimum, such a value lands on the minimum's pixel.
    if (x <= 0) {
        return 0;
    }
    return std::log(x) / std::log(base);
}

double TMathGrid::PowerOf(double exponent, double base) {
    return std::pow(base, exponent);
}

QString TMathGrid::FormatNumber(double value) const {
    return QString::number(value, 'f', FDecimals);
}

// Needed after any change to the font, the decimals or the range, as the margins in PlotRoom
// depend on these measurements. It ends in a full layout and so clears the plot.
void TMathGrid::MeasureLabels() {
    const QFontMetrics metrics(font());
    LabelWidth = std::max({metrics.horizontalAdvance(FormatNumber(FMinY + FSizeY)),
                           metrics.horizontalAdvance(FormatNumber(FMinY)),
                           metrics.horizontalAdvance(FormatNumber(FMinX + FSizeX))});
    LabelHeight = metrics.height();
    LayoutPlot();
}

void TMathGrid::PlotRoom(int& left, int& top, int& right, int& bottom) const {
    left = 4;
    top = 4;
    right = width() - 4;
    bottom = height() - 5;
    // With both axes divided, the left margin does not include LabelWidth; only height is set
    // aside for text. For a height of 100 and a LabelHeight of 16, top becomes 4 + 8 = 12 and
    // bottom 95 - 24 = 71.
    if (FPartsY > 0 && FPartsX > 0) {
        left += 4;
        top += LabelHeight / 2;
        bottom -= LabelHeight + LabelHeight / 2;
        right -= 4;
    } else if (FPartsY > 0) {
        left += LabelWidth + 4;
        top += LabelHeight / 2;
        bottom -= LabelHeight / 2;
    } else if (FPartsX > 0) {
        left += LabelWidth / 2;
        bottom -= LabelHeight + 4;
        right -= LabelWidth / 2;
    }
    if (!FLegend.isEmpty()) {
        bottom -= LabelHeight + 10;
    }
}

void TMathGrid::LayoutPlot() {
    // Emitted before anything is measured, so a receiver can still adjust properties. A setter
    // called there starts a nested layout that emits again; the setters' early returns for
    // unchanged values are what end this.
    try {
        emit resized();
    } catch (...) {
        // A failing receiver ends this layout; the failure goes no further.
        return;
    }
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    PlotRoom(left, top, right, bottom);

    int bitmapWidth = 0;
    int bitmapHeight = 0;
    QSize grownSize = size();
    const int w = right - left;
    if (w < 3) {
        bitmapWidth = 3;
        grownSize.rwidth() += 3 - w;
    } else {
        // The width is cut to a multiple of 31 and half the remainder goes to the left. An
        // undivided 200 pixel wide grid has 196 - 4 = 192, the remainder is 6, so left moves from
        // 4 to 7 and the width is 186.
        const int a = w % 31;
        left += a / 2;
        bitmapWidth = w - a;
    }
    PlotLeft = left;
    const int h = bottom - top;
    if (h < 3) {
        bitmapHeight = 3;
        grownSize.rheight() += 3 - h;
    } else {
        bitmapHeight = h;
    }
    PlotTop = top;

    // Must come before the image is replaced below, since a painter may not outlive its image.
    EndPlotCanvas();
    FPlotSize = QSize(bitmapWidth, bitmapHeight);
    FPixelRatio = ScreenPixelRatio();
    const QSize pixels = platform::ScaledSize(FPlotSize, FPixelRatio);
    // An image of the right size is reused with its old pixels, and a new one starts
    // uninitialised; ClearPlot at the end fills either.
    if (FPlotBitmap.size() != pixels) {
        FPlotBitmap = QImage(pixels, QImage::Format_RGB32);
    }
    const int columns = pixels.width();
    const int rows = pixels.height();
    // Pixels per world unit, or per power of the base on a logarithmic axis. With 186 columns and
    // a size of 31, one unit takes 6 columns. Linear x divides by the full column count, so its
    // maximum maps just past the last column; the other cases put the maximum on the last column
    // or the top row.
    ScaleX = FLogScaleX ? (columns - 1) / LogOf(FMaxX / FMinX, FLogBaseX) : columns / FSizeX;
    ScaleY = FLogScaleY ? (rows - 1) / LogOf(FMaxY / FMinY, FLogBaseY) : (rows - 1) / FSizeY;

    if (grownSize != size() && !FInLayout) {
        // Too small for a plot of 3 x 3 pixels: the control grows instead.
        FInLayout = true;
        // The resize event may arrive inside this call; the flag keeps SyncLayout from starting a
        // second layout within this one.
        resize(grownSize);
        FInLayout = false;
    }
    FLaidOutSize = size();
    ClearPlot();
}

void TMathGrid::SetBounds(int left, int top, int width, int height) {
    if (geometry() == QRect(left, top, width, height)) {
        return;
    }
    // A hidden widget gets no resize event yet, so the layout is run here explicitly. A pure move
    // also gets this far and clears the plot.
    setGeometry(left, top, width, height);
    FLaidOutSize = size();
    LayoutPlot();
}

qreal TMathGrid::ScreenPixelRatio() const {
    const qreal ratio = devicePixelRatioF();
    return ratio > 0 ? ratio : 1;
}

void TMathGrid::SyncLayout() {
    // A hidden widget gets its resize event only when shown, and a move to a
    // screen of another scale changes the plot's pixels: whatever asks for the
    // plot first lays it out for the current size and screen.
    if ((size() != FLaidOutSize || ScreenPixelRatio() != FPixelRatio) && !FInLayout) {
        // Recorded before the layout, so a receiver of resized that asks for the plot after a size
        // change does not start the layout again.
        FLaidOutSize = size();
        LayoutPlot();
    }
}

void TMathGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    SyncLayout();
}

void TMathGrid::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        MeasureLabels();
    } else if (event->type() == QEvent::PaletteChange && platform::IsSystemColour(FColor)) {
        ClearPlot(); // the background's palette colour has changed
    }
}

QPoint TMathGrid::PlotTopLeft() {
    SyncLayout();
    return QPoint(PlotLeft, PlotTop);
}

QPoint TMathGrid::PlotBottomRight() {
    SyncLayout();
    // x is one past the last column while y is the last row itself: left 7 and width 186 give 193.
    return QPoint(PlotLeft + FPlotSize.width(), PlotTop + FPlotSize.height() - 1);
}

QSize TMathGrid::PlotSize() {
    SyncLayout();
    return FPlotSize;
}

QSize TMathGrid::PlotPixels() {
    SyncLayout();
    // Counted in the image's own pixels, whereas PlotSize uses widget coordinates; the two differ
    // on scaled screens.
    return FPlotBitmap.size();
}

// --- plotting -------------------------------------------------------------

platform::Canvas& TMathGrid::PlotCanvas() {
    // Opened on first use and kept, so a run of lines shares one painter. Pen width and brush are
    // applied at opening, which is why SetPlotPenWidth also updates a painter already open.
    if (!FPlotCanvas) {
        FPlotCanvas.emplace(&FPlotBitmap);
        FPlotCanvas->SetPenWidth(FPlotPenWidth);
        FPlotCanvas->SetBrushColor(FColor);
    }
    return *FPlotCanvas;
}

void TMathGrid::EndPlotCanvas() {
    FPlotCanvas.reset();
}

const QImage& TMathGrid::PlotBitmap() {
    SyncLayout();
    // Closed so that the caller can read the image. The reference shows later plotting too, and
    // the next layout may replace the image behind it.
    EndPlotCanvas();
    return FPlotBitmap;
}

void TMathGrid::SetPlotPenWidth(int width) {
    FPlotPenWidth = std::max(width, 1);
    if (FPlotCanvas) {
        FPlotCanvas->SetPenWidth(FPlotPenWidth);
    }
}

void TMathGrid::ClearPlot() {
    EndPlotCanvas();
    if (!FPlotBitmap.isNull()) {
        FPlotBitmap.fill(platform::ToQColor(FColor));
    }
    Repaint();
}

void TMathGrid::Repaint() {
    // repaint() paints before returning, while update() lets Qt merge several requests into one
    // later paint.
    if (FOptions.testFlag(TMathGridOption::mgInstantRepaint) && isVisible()) {
        repaint();
    } else {
        update();
    }
}

void TMathGrid::ScreenChanged() {
    // With mgMemoryDraw the new pixels stay in the image until something else causes a paint.
    if (!FOptions.testFlag(TMathGridOption::mgMemoryDraw)) {
        // The screen shows the new pixels with the next paint of the plot area.
        update(PlotLeft, PlotTop, FPlotSize.width(), FPlotSize.height());
    }
}

double TMathGrid::PixelX(double x) const {
    // With minimum 0 and ScaleX 6, x = 2.5 gives column 15. The result stays a double so that
    // PlotLine can test it for infinity and NaN before converting.
    const double scaled = FLogScaleX ? LogOf(x / FMinX, FLogBaseX) * ScaleX : (x - FMinX) * ScaleX;
    return std::nearbyint(scaled);
}

double TMathGrid::PixelY(double y) const {
    const double scaled = FLogScaleY ? LogOf(y / FMinY, FLogBaseY) * ScaleY : (y - FMinY) * ScaleY;
    // Rows count downwards, so the axis is flipped: in an image of 91 rows the minimum is row 90
    // and the maximum row 0.
    return FPlotBitmap.height() - 1 - std::nearbyint(scaled);
}

void TMathGrid::PlotPoint(TColor color, double x, double y) {
    // Points outside the range are dropped, and the negated form drops NaN as well.
    if (!(FMinX <= x && x <= FMaxX && FMinY <= y && y <= FMaxY)) {
        return;
    }
    SyncLayout();
    if (FPlotBitmap.isNull()) {
        return;
    }
    PlotCanvas().SetPixel(static_cast<int>(PixelX(x)), static_cast<int>(PixelY(y)), color);
    ScreenChanged();
}

namespace {

// Cuts the segment p0-p1 to the square of +-PixelLimit (Liang-Barsky), so
// that both ends fit an int. False when nothing of it is inside.
bool CutToLimit(double& x0, double& y0, double& x1, double& y1) {
    double t0 = 0;
    double t1 = 1;
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    // Each index is one side of the square, and a point at t is inside when p * t <= q. Negative p
    // means the line enters there and raises t0; positive p means it leaves and lowers t1. From x
    // 0 to 4194304 the right side gives t = 0.25, so the end is cut to 1048576.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 + PixelLimit, PixelLimit - x0, y0 + PixelLimit, PixelLimit - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            // The line runs parallel to this side; a negative q puts all of it outside.
            if (q[i] < 0) {
                return false;
            }
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
    }
    if (t0 > t1) {
        return false;
    }
    // The start is copied because x0 and y0 are overwritten before the second end is computed from
    // them.
    const double sx = x0;
    const double sy = y0;
    x0 = std::nearbyint(sx + t0 * dx);
    y0 = std::nearbyint(sy + t0 * dy);
    x1 = std::nearbyint(sx + t1 * dx);
    y1 = std::nearbyint(sy + t1 * dy);
    return true;
}

} // namespace

bool TMathGrid::PlotStep(TColor color, int x0, int y0, int x1, int y1) {
    // A curve fed one point per pixel column draws almost only such steps.
    // Writing their pixels here spares the painter a pen change whenever
    // curves are fed side by side. The pixels are those of the painter's
    // one-pixel line with a flat cap: a step of at most one row is the one
    // pixel of its left end; a longer step runs down from its upper end and
    // leaves out its lower end, all in the upper end's column when the lower
    // end lies right of it, else in the lower end's column after the first row.
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    // Refusals come before any pixel is written, so PlotLine can hand the same line to the
    // painter. With both ends valid, the pixels between them are inside too, and the writes below
    // need no bounds checks.
    if (FPlotPenWidth != 1 || dx < -1 || dx > 1 || dy < -MaxStepRun || dy > MaxStepRun ||
        (dx == 0 && dy == 0) || !FPlotBitmap.valid(x0, y0) || !FPlotBitmap.valid(x1, y1) ||
        FPlotBitmap.format() != QImage::Format_RGB32) {
        return false;
    }
    const QColor shade = platform::ToQColor(color);
    // Translucent colours need blending, which a plain pixel write does not do.
    if (shade.alpha() != 255) {
        return false;
    }
    const QRgb rgb = shade.rgb();
    // bits() detaches shared data first, so a copy of the image held elsewhere keeps its pixels.
    uchar* const bits = FPlotBitmap.bits();
    const qsizetype stride = FPlotBitmap.bytesPerLine();
    const auto set = [&](int x, int y) { reinterpret_cast<QRgb*>(bits + y * stride)[x] = rgb; };
    // dx cannot be zero here, as the empty step was refused above. The step (5,10) to (6,11) sets
    // only (5,10).
    if (std::abs(dy) <= std::abs(dx)) {
        if (dx > 0) {
            set(x0, y0);
        } else {
            set(x1, y1);
        }
        return true;
    }
    if (dy < 0) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    set(x0, y0);
    // From (5,10) to (6,14), rows 10 to 13 are set in column 5. From (5,10) to (4,14), row 10 is
    // in column 5 and rows 11 to 13 in column 4.
    const int x = x1 < x0 ? x1 : x0;
    for (int y = y0 + 1; y < y1; ++y) {
        set(x, y);
    }
    return true;
}

void TMathGrid::PlotLine(TColor color, double x0, double y0, double x1, double y1) {
    // Skips only lines with both ends beyond the same side. Others go on uncut even if they pass a
    // corner outside, and NaN gets through to the finite test below.
    if ((x0 < FMinX && x1 < FMinX) || (x0 > FMaxX && x1 > FMaxX) || (y0 < FMinY && y1 < FMinY) ||
        (y0 > FMaxY && y1 > FMaxY)) {
        return;
    }
    SyncLayout();
    if (FPlotBitmap.isNull()) {
        return;
    }
    double px0 = PixelX(x0);
    double py0 = PixelY(y0);
    double px1 = PixelX(x1);
    double py1 = PixelY(y1);
    // Converting a double that does not fit an int is undefined, so this has to precede the casts.
    if (!std::isfinite(px0) || !std::isfinite(py0) || !std::isfinite(px1) || !std::isfinite(py1) ||
        !CutToLimit(px0, py0, px1, py1)) {
        return; // not a number, or far outside
    }
    if (PlotStep(color, static_cast<int>(px0), static_cast<int>(py0), static_cast<int>(px1),
                 static_cast<int>(py1))) {
        ScreenChanged();
        return;
    }
    platform::Canvas& canvas = PlotCanvas();
    canvas.MoveTo(static_cast<int>(px0), static_cast<int>(py0));
    // PlotStep refuses a step of no length, so it arrives here and becomes one pixel whatever the
    // pen width. The coordinates are already rounded, which makes the exact comparison reliable.
    if (px0 == px1 && py0 == py1) {
        canvas.SetPixel(static_cast<int>(px0), static_cast<int>(py0), color);
    } else {
        canvas.SetPenColor(color);
        canvas.LineTo(static_cast<int>(px1), static_cast<int>(py1));
    }
    ScreenChanged();
}

QPointF TMathGrid::PixelToWorld(QPoint point) {
    SyncLayout();
    // Points outside the plot are moved to its nearest edge, so a drag beyond the border still
    // gives a value.
    const int px = std::min(std::max(point.x(), PlotLeft), PlotLeft + FPlotSize.width() - 1);
    const int py = std::min(std::max(point.y(), PlotTop), PlotTop + FPlotSize.height() - 1);
    // The bitmap's column and row under the point.
    const double column = (px - PlotLeft) * FPixelRatio;
    const double row = (py - PlotTop) * FPixelRatio;
    double x = FMinX;
    if (ScaleX != 0) {
        // The inverse of PixelX: with PlotLeft 7, pixel ratio 1, ScaleX 6 and minimum 0, a point
        // at 22 is column 15 and gives 2.5.
        x = FLogScaleX ? PowerOf(LogOf(FMinX, FLogBaseX) + column / ScaleX, FLogBaseX)
                       : column / ScaleX + FMinX;
    }
    double y = FMinY;
    if (ScaleY != 0) {
        // Zero on the bottom row and negative above it, hence the subtraction below. In 91 rows,
        // row 0 gives -90, which leads back to the maximum.
        const double rows = row - FPlotBitmap.height() + 1;
        y = FLogScaleY ? PowerOf(LogOf(FMinY, FLogBaseY) - rows / ScaleY, FLogBaseY)
                       : FMinY - rows / ScaleY;
    }
    return QPointF(x, y);
}

// --- mouse ----------------------------------------------------------------

void TMathGrid::mousePressEvent(QMouseEvent* event) {
    FClicks.Press(*event);
    emit mousePressed(event);
}

void TMathGrid::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event);
}

void TMathGrid::mouseReleaseEvent(QMouseEvent* event) {
    // clicked goes out before mouseReleased, so receivers of both see them in that order.
    if (FClicks.Release(*event, rect())) {
        emit clicked();
    }
    emit mouseReleased(event);
}

void TMathGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (FClicks.DoubleClick(*event)) {
        emit doubleClicked();
    }
    // Qt delivers the second press of a double click as this event instead of a press, so
    // mousePressed is emitted here as well.
    emit mousePressed(event);
}

} // namespace pelmora::chart

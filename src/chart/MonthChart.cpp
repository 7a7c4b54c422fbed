#include "chart/MonthChart.h"
#include "model/ChartGeometry.h"

#include "model/Errors.h"
#include "platform/AccessibleFactory.h"
#include "platform/Clock.h"
#include "platform/ErrorGuard.h"
#include "storage/DateText.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

namespace pelmora::chart {

namespace {

void PropertyError(const char* message) {
    throw model::PelmoraError(MonthChart::tr(message).toStdString());
}

constexpr const char* MinimumMessage = QT_TRANSLATE_NOOP(
    "pelmora::chart::MonthChart", "Minimun must be greater than zero when LogScale is activated");
constexpr const char* SizeMessage =
    QT_TRANSLATE_NOOP("pelmora::chart::MonthChart", "Size must be greater than zero");
constexpr const char* LogBaseMessage =
    QT_TRANSLATE_NOOP("pelmora::chart::MonthChart", "Log Base must be greater than one");

// Pixel coordinates beyond this are cut back along their line before they
// are turned into integers; the visible part of the line is unchanged.
constexpr double PixelLimit = 1 << 20;

// The longest run down a column that PlotStep draws itself; longer steps go
// through the painter.
constexpr int MaxStepRun = 2048;

// Screen readers meet the grid as a chart; its name and description are the
// owner's (accessibleName, accessibleDescription).
QAccessibleInterface* ChartAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("pelmora::chart::MonthChart") && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
    }
    return nullptr;
}

} // namespace

MonthChart::MonthChart(QWidget* parent) : QWidget(parent) {
    platform::InstallAccessibleFactory(ChartAccessible);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    period_ = storage::DateToText(platform::Today());
    periodDate_ = std::chrono::year_month_day{platform::Today()};
    resize(200, 100);
    MeasureLabels();
    laidOutSize_ = size();
}

MonthChart::~MonthChart() {
    EndPlotCanvas();
}

QSize MonthChart::sizeHint() const {
    return QSize(200, 100);
}

// --- properties -----------------------------------------------------------

void MonthChart::SetColor(Colour value) {
    if (value == color_) {
        return;
    }
    color_ = value;
    ClearPlot();
}

void MonthChart::SetDecimals(int value) {
    value = std::clamp(value, 0, 10);
    if (value != decimals_) {
        decimals_ = value;
        MeasureLabels();
    }
}

void MonthChart::SetDayColor(Colour value) {
    dayColor_ = value;
}

void MonthChart::SetLegend(const QString& value) {
    if (value == legend_) {
        return;
    }
    const bool wasEmpty = legend_.isEmpty();
    legend_ = value;
    if (wasEmpty != legend_.isEmpty()) {
        MeasureLabels();
    } else {
        update();
    }
}

void MonthChart::SetMinX(double value) {
    if (value == minX_) {
        return;
    }
    if (logScaleX_ && value <= 0) {
        PropertyError(MinimumMessage);
    }
    minX_ = value;
    maxX_ = minX_ + sizeX_;
    MeasureLabels();
}

void MonthChart::SetMinY(double value) {
    if (value == minY_) {
        return;
    }
    if (logScaleY_ && value <= 0) {
        PropertyError(MinimumMessage);
    }
    minY_ = value;
    maxY_ = minY_ + sizeY_;
    MeasureLabels();
}

void MonthChart::SetSizeX(double value) {
    if (value == sizeX_) {
        return;
    }
    if (!(value > 0)) {
        PropertyError(SizeMessage);
    }
    sizeX_ = value;
    maxX_ = minX_ + sizeX_;
    MeasureLabels();
}

void MonthChart::SetSizeY(double value) {
    if (value == sizeY_) {
        return;
    }
    if (!(value > 0)) {
        PropertyError(SizeMessage);
    }
    sizeY_ = value;
    maxY_ = minY_ + sizeY_;
    MeasureLabels();
}

void MonthChart::SetMaxX(double value) {
    if (value != maxX_) {
        SetSizeX(value - minX_);
    }
}

void MonthChart::SetMaxY(double value) {
    if (value != maxY_) {
        SetSizeY(value - minY_);
    }
}

void MonthChart::SetOptions(ChartOptions value) {
    if (value == options_) {
        return;
    }
    options_ = value;
    Repaint();
}

void MonthChart::SetPartsX(int value) {
    value = std::clamp(value, 0, 31);
    if (value != partsX_) {
        partsX_ = value;
        MeasureLabels();
    }
}

void MonthChart::SetPartsY(int value) {
    value = std::clamp(value, 0, 31);
    if (value != partsY_) {
        partsY_ = value;
        MeasureLabels();
    }
}

void MonthChart::SetLogScaleX(bool value) {
    if (value && !(minX_ > 0)) {
        PropertyError(MinimumMessage);
    }
    logScaleX_ = value;
    MeasureLabels();
}

void MonthChart::SetLogScaleY(bool value) {
    if (value && !(minY_ > 0)) {
        PropertyError(MinimumMessage);
    }
    logScaleY_ = value;
    MeasureLabels();
}

void MonthChart::SetLogBaseX(double value) {
    if (value == logBaseX_) {
        return;
    }
    if (!(value > 1)) {
        PropertyError(LogBaseMessage);
    }
    logBaseX_ = value;
    MeasureLabels();
}

void MonthChart::SetLogBaseY(double value) {
    if (value == logBaseY_) {
        return;
    }
    if (!(value > 1)) {
        PropertyError(LogBaseMessage);
    }
    logBaseY_ = value;
    MeasureLabels();
}

void MonthChart::SetPeriod(const QString& value) {
    if (value.isEmpty()) {
        return;
    }
    // Decoded here, once: a text that is no date fails now, not in every repaint.
    periodDate_ = std::chrono::year_month_day{storage::TextToDate(value, platform::Today())};
    period_ = value;
    MeasureLabels();
}

void MonthChart::SetColumn(int value) {
    if (value != 0) {
        column_ = value;
    }
}

void MonthChart::SetMode(ScaleLabels value) {
    mode_ = value;
}

// --- layout ---------------------------------------------------------------

double MonthChart::LogOf(double x, double base) {
    if (x <= 0) {
        return 0;
    }
    return std::log(x) / std::log(base);
}

double MonthChart::PowerOf(double exponent, double base) {
    return std::pow(base, exponent);
}

QString MonthChart::FormatNumber(double value) const {
    return QString::number(value, 'f', decimals_);
}

void MonthChart::MeasureLabels() {
    const QFontMetrics metrics(font());
    labelWidth_ = std::max({metrics.horizontalAdvance(FormatNumber(minY_ + sizeY_)),
                            metrics.horizontalAdvance(FormatNumber(minY_)),
                            metrics.horizontalAdvance(FormatNumber(minX_ + sizeX_))});
    labelHeight_ = metrics.height();
    LayoutPlot();
}

void MonthChart::PlotRoom(int& left, int& top, int& right, int& bottom) const {
    left = 4;
    top = 4;
    right = width() - 4;
    bottom = height() - 5;
    if (partsY_ > 0 && partsX_ > 0) {
        left += 4;
        top += labelHeight_ / 2;
        bottom -= labelHeight_ + labelHeight_ / 2;
        right -= 4;
    } else if (partsY_ > 0) {
        left += labelWidth_ + 4;
        top += labelHeight_ / 2;
        bottom -= labelHeight_ / 2;
    } else if (partsX_ > 0) {
        left += labelWidth_ / 2;
        bottom -= labelHeight_ + 4;
        right -= labelWidth_ / 2;
    }
    if (!legend_.isEmpty()) {
        bottom -= labelHeight_ + 10;
    }
}

void MonthChart::LayoutPlot() {
    try {
        emit resized();
    } catch (...) {
        // A failing receiver ends this layout, and the failure goes no
        // further. The user still reads it, once the layout is over: a box
        // opened in the middle of a resize would run the event loop there.
        const QString text = platform::CurrentErrorText();
        QMetaObject::invokeMethod(
            this, [this, text] { platform::ShowErrorText(this, text); }, Qt::QueuedConnection);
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
        bitmapWidth = model::PlotWidthInRoom(w);
        left += (w - bitmapWidth) / 2;
    }
    plotLeft_ = left;
    const int h = bottom - top;
    if (h < 3) {
        bitmapHeight = 3;
        grownSize.rheight() += 3 - h;
    } else {
        bitmapHeight = h;
    }
    plotTop_ = top;

    EndPlotCanvas();
    plotSize_ = QSize(bitmapWidth, bitmapHeight);
    pixelRatio_ = ScreenPixelRatio();
    const QSize pixels = platform::ScaledSize(plotSize_, pixelRatio_);
    if (plotBitmap_.size() != pixels) {
        plotBitmap_ = QImage(pixels, QImage::Format_RGB32);
    }
    const int columns = pixels.width();
    const int rows = pixels.height();
    scaleX_ = logScaleX_ ? (columns - 1) / LogOf(maxX_ / minX_, logBaseX_) : columns / sizeX_;
    scaleY_ = logScaleY_ ? (rows - 1) / LogOf(maxY_ / minY_, logBaseY_) : (rows - 1) / sizeY_;

    if (grownSize != size() && !inLayout_) {
        // Too small for a plot of 3 x 3 pixels: the control grows instead.
        inLayout_ = true;
        resize(grownSize);
        inLayout_ = false;
    }
    laidOutSize_ = size();
    ClearPlot();
}

void MonthChart::SetBounds(int left, int top, int width, int height) {
    if (geometry() == QRect(left, top, width, height)) {
        return;
    }
    setGeometry(left, top, width, height);
    laidOutSize_ = size();
    LayoutPlot();
}

qreal MonthChart::ScreenPixelRatio() const {
    const qreal ratio = devicePixelRatioF();
    return ratio > 0 ? ratio : 1;
}

void MonthChart::SyncLayout() {
    // A hidden widget gets its resize event only when shown, and a move to a
    // screen of another scale changes the plot's pixels: whatever asks for the
    // plot first lays it out for the current size and screen.
    if ((size() != laidOutSize_ || ScreenPixelRatio() != pixelRatio_) && !inLayout_) {
        laidOutSize_ = size();
        LayoutPlot();
    }
}

void MonthChart::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    SyncLayout();
}

void MonthChart::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        MeasureLabels();
    } else if (event->type() == QEvent::PaletteChange && platform::IsSystemColour(color_)) {
        ClearPlot(); // the background's palette colour has changed
    }
}

QPoint MonthChart::PlotTopLeft() {
    SyncLayout();
    return QPoint(plotLeft_, plotTop_);
}

QPoint MonthChart::PlotBottomRight() {
    SyncLayout();
    return QPoint(plotLeft_ + plotSize_.width(), plotTop_ + plotSize_.height() - 1);
}

QSize MonthChart::PlotSize() {
    SyncLayout();
    return plotSize_;
}

QSize MonthChart::PlotPixels() {
    SyncLayout();
    return plotBitmap_.size();
}

// --- plotting -------------------------------------------------------------

platform::Canvas& MonthChart::PlotCanvas() {
    if (!plotCanvas_) {
        plotCanvas_.emplace(&plotBitmap_);
        plotCanvas_->SetPenWidth(PlotPenPixels());
        plotCanvas_->SetBrushColor(color_);
    }
    return *plotCanvas_;
}

void MonthChart::EndPlotCanvas() {
    plotCanvas_.reset();
}

const QImage& MonthChart::PlotBitmap() {
    SyncLayout();
    EndPlotCanvas();
    return plotBitmap_;
}

int MonthChart::PlotPenPixels() const {
    // The plot holds the screen's pixels; the pen width is in the program's
    // pixels, so a curve keeps its weight on a scaled screen.
    return std::max(1, static_cast<int>(std::nearbyint(plotPenWidth_ * pixelRatio_)));
}

void MonthChart::SetPlotPenWidth(int width) {
    plotPenWidth_ = std::max(width, 1);
    if (plotCanvas_) {
        plotCanvas_->SetPenWidth(PlotPenPixels());
    }
}

void MonthChart::ClearPlot() {
    EndPlotCanvas();
    if (!plotBitmap_.isNull()) {
        plotBitmap_.fill(platform::ToQColor(color_));
    }
    Repaint();
}

void MonthChart::Repaint() {
    if (options_.testFlag(ChartOption::InstantRepaint) && isVisible()) {
        repaint();
    } else {
        update();
    }
}

void MonthChart::ScreenChanged() {
    if (!options_.testFlag(ChartOption::MemoryDraw)) {
        // The screen shows the new pixels with the next paint of the plot area.
        update(plotLeft_, plotTop_, plotSize_.width(), plotSize_.height());
    }
}

double MonthChart::PixelX(double x) const {
    const double scaled =
        logScaleX_ ? LogOf(x / minX_, logBaseX_) * scaleX_ : (x - minX_) * scaleX_;
    return std::nearbyint(scaled);
}

double MonthChart::PixelY(double y) const {
    const double scaled =
        logScaleY_ ? LogOf(y / minY_, logBaseY_) * scaleY_ : (y - minY_) * scaleY_;
    return plotBitmap_.height() - 1 - std::nearbyint(scaled);
}

void MonthChart::PlotPoint(Colour color, double x, double y) {
    if (!(minX_ <= x && x <= maxX_ && minY_ <= y && y <= maxY_)) {
        return;
    }
    SyncLayout();
    if (plotBitmap_.isNull()) {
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
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 + PixelLimit, PixelLimit - x0, y0 + PixelLimit, PixelLimit - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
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
    const double sx = x0;
    const double sy = y0;
    x0 = std::nearbyint(sx + t0 * dx);
    y0 = std::nearbyint(sy + t0 * dy);
    x1 = std::nearbyint(sx + t1 * dx);
    y1 = std::nearbyint(sy + t1 * dy);
    return true;
}

} // namespace

bool MonthChart::PlotStep(Colour color, int x0, int y0, int x1, int y1) {
    // A curve fed one point per pixel column draws almost only such steps.
    // Writing their pixels here spares the painter a pen change whenever
    // curves are fed side by side. The pixels are those of the painter's
    // one-pixel line with a flat cap: a step of at most one row is the one
    // pixel of its left end; a longer step runs down from its upper end and
    // leaves out its lower end, all in the upper end's column when the lower
    // end lies right of it, else in the lower end's column after the first row.
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    if (PlotPenPixels() != 1 || dx < -1 || dx > 1 || dy < -MaxStepRun || dy > MaxStepRun ||
        (dx == 0 && dy == 0) || !plotBitmap_.valid(x0, y0) || !plotBitmap_.valid(x1, y1) ||
        plotBitmap_.format() != QImage::Format_RGB32) {
        return false;
    }
    const QColor shade = platform::ToQColor(color);
    if (shade.alpha() != 255) {
        return false;
    }
    const QRgb rgb = shade.rgb();
    uchar* const bits = plotBitmap_.bits();
    const qsizetype stride = plotBitmap_.bytesPerLine();
    const auto set = [&](int x, int y) { reinterpret_cast<QRgb*>(bits + y * stride)[x] = rgb; };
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
    const int x = x1 < x0 ? x1 : x0;
    for (int y = y0 + 1; y < y1; ++y) {
        set(x, y);
    }
    return true;
}

void MonthChart::PlotLine(Colour color, double x0, double y0, double x1, double y1) {
    if ((x0 < minX_ && x1 < minX_) || (x0 > maxX_ && x1 > maxX_) || (y0 < minY_ && y1 < minY_) ||
        (y0 > maxY_ && y1 > maxY_)) {
        return;
    }
    SyncLayout();
    if (plotBitmap_.isNull()) {
        return;
    }
    double px0 = PixelX(x0);
    double py0 = PixelY(y0);
    double px1 = PixelX(x1);
    double py1 = PixelY(y1);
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
    if (px0 == px1 && py0 == py1) {
        canvas.SetPixel(static_cast<int>(px0), static_cast<int>(py0), color);
    } else {
        canvas.SetPenColor(color);
        canvas.LineTo(static_cast<int>(px1), static_cast<int>(py1));
    }
    ScreenChanged();
}

QPointF MonthChart::PixelToWorld(QPoint point) {
    SyncLayout();
    const int px = std::min(std::max(point.x(), plotLeft_), plotLeft_ + plotSize_.width() - 1);
    const int py = std::min(std::max(point.y(), plotTop_), plotTop_ + plotSize_.height() - 1);
    // The bitmap's column and row under the point.
    const double column = (px - plotLeft_) * pixelRatio_;
    const double row = (py - plotTop_) * pixelRatio_;
    double x = minX_;
    if (scaleX_ != 0) {
        x = logScaleX_ ? PowerOf(LogOf(minX_, logBaseX_) + column / scaleX_, logBaseX_)
                       : column / scaleX_ + minX_;
    }
    double y = minY_;
    if (scaleY_ != 0) {
        const double rows = row - plotBitmap_.height() + 1;
        y = logScaleY_ ? PowerOf(LogOf(minY_, logBaseY_) - rows / scaleY_, logBaseY_)
                       : minY_ - rows / scaleY_;
    }
    return QPointF(x, y);
}

// --- focus ----------------------------------------------------------------

void MonthChart::focusInEvent(QFocusEvent* event) {
    // Coming back with its window or from a menu keeps the way the focus came.
    const Qt::FocusReason reason = event->reason();
    const bool returning = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    focusByMouse_ = reason == Qt::MouseFocusReason || (returning && focusByMouse_);
    QWidget::focusInEvent(event);
}

void MonthChart::keyPressEvent(QKeyEvent* event) {
    if (focusByMouse_ || !window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        focusByMouse_ = false;
        window()->setAttribute(Qt::WA_KeyboardFocusChange);
        update();
    }
    // The window acts on the keys.
    QWidget::keyPressEvent(event);
}

// --- mouse ----------------------------------------------------------------

void MonthChart::mousePressEvent(QMouseEvent* event) {
    // A click on the chart that has the focus already hides the focus frame
    // as well: the user works with the mouse.
    if (!focusByMouse_ && hasFocus()) {
        focusByMouse_ = true;
        update();
    }
    clicks_.Press(*event);
    emit mousePressed(event);
}

void MonthChart::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event);
}

void MonthChart::mouseReleaseEvent(QMouseEvent* event) {
    if (clicks_.Release(*event, rect())) {
        emit clicked();
    }
    emit mouseReleased(event);
}

void MonthChart::mouseDoubleClickEvent(QMouseEvent* event) {
    if (clicks_.DoubleClick(*event)) {
        emit doubleClicked();
    }
    emit mousePressed(event);
}

} // namespace pelmora::chart

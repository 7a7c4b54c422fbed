#pragma once

#include "controls/ClickTracker.h"
#include "platform/Canvas.h"
#include "platform/Colors.h"

#include <QFlags>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>
#include <chrono>
#include <functional>
#include <optional>

class QMouseEvent;

namespace pelmora::chart {

using platform::Colour;

enum class ChartOption : unsigned {
    Border = 1u << 0,         // grey frame around the plot area
    InstantRepaint = 1u << 1, // repaint at once instead of invalidating
    MemoryDraw = 1u << 2,     // plot only into PlotBitmap, not onto the screen
    Grid = 1u << 3,           // grid lines
};
Q_DECLARE_FLAGS(ChartOptions, ChartOption)

// The scale labels: "min"/"crisis"/"max" or "0%"/"50%"/"100%".
enum class ScaleLabels { Phases, Percent };

// The month chart: a framed plot area with grid, labels and, under each of
// its day columns, the day of the month; curves are plotted into an
// off-screen image (PlotBitmap) that survives repaints. The plot area is
// always a multiple of 31 pixels wide.
//
// World coordinates run MinX..MaxX by MinY..MaxY (optionally logarithmic);
// MaxX = MinX + SizeX and MaxY = MinY + SizeY hold at all times. Property
// setters that reach LayoutPlot erase the plotted curves; the owner re-plots.
//
// Events are std::function members named after the control's events; an
// unassigned one is ignored. The sender is passed as the first argument.
// Invalid property values throw model::PelmoraError and leave the stored
// value unchanged.
class MonthChart : public QWidget {
    Q_OBJECT

public:
    explicit MonthChart(QWidget* parent = nullptr);
    ~MonthChart() override;

    // Background of the control and of PlotBitmap; PlotBitmap's pixels of
    // this colour are transparent. Initially clSilver. Changing it clears the plot.
    Colour Color() const { return color_; }
    void SetColor(Colour value);

    // Decimals of the number labels; values above 10 become 10.
    int Decimals() const { return decimals_; }
    void SetDecimals(int value);

    // Colour of the selected day's label. No repaint.
    Colour DayColor() const { return dayColor_; }
    void SetDayColor(Colour value);

    // Reserves a line below the plot when not empty (the text is not drawn).
    QString Legend() const { return legend_; }
    void SetLegend(const QString& value);

    double MinX() const { return minX_; }
    void SetMinX(double value);
    double MinY() const { return minY_; }
    void SetMinY(double value);
    double SizeX() const { return sizeX_; }
    void SetSizeX(double value);
    double SizeY() const { return sizeY_; }
    void SetSizeY(double value);
    // Derived: setting them sets SizeX (SizeY) to value - MinX (MinY).
    double MaxX() const { return maxX_; }
    void SetMaxX(double value);
    double MaxY() const { return maxY_; }
    void SetMaxY(double value);

    ChartOptions Options() const { return options_; }
    void SetOptions(ChartOptions value);

    // Number of grid parts; values of 32 and above become 31.
    int PartsX() const { return partsX_; }
    void SetPartsX(int value);
    int PartsY() const { return partsY_; }
    void SetPartsY(int value);

    bool LogScaleX() const { return logScaleX_; }
    void SetLogScaleX(bool value);
    void SetLogScaleY(bool value);
    double LogBaseX() const { return logBaseX_; }
    void SetLogBaseX(double value);
    void SetLogBaseY(double value);

    // The displayed month as a date text "dd.mm.yyyy"; the x labels are the
    // days of its month. Initially today. An empty value is ignored; a text
    // that is not a valid date throws "'%s' is not a valid date".
    QString Period() const { return period_; }
    void SetPeriod(const QString& value);

    // Set by the painter: how far the plot width was from a multiple of 31.
    int MyDelta() const { return labelDelta_; }

    // The selected day (1-based column) whose label is drawn in DayColor;
    // 0 highlights none. Setting 0 is ignored. No repaint.
    int Column() const { return column_; }
    void SetColumn(int value);

    // Which scale labels are drawn. Stored only; no repaint.
    ScaleLabels Mode() const { return mode_; }
    void SetMode(ScaleLabels value);

    // Plot area geometry in control pixels: the top-left pixel, the point
    // (PlotLeft + width, PlotTop + height - 1), and the plot's size.
    QPoint PlotTopLeft();
    QPoint PlotBottomRight();
    QSize PlotSize();
    // The plot's size in the screen's own pixels, the size of PlotBitmap: on
    // a scaled screen (device pixel ratio above 1) curves are plotted at the
    // screen's resolution, so they stay crisp. Equal to PlotSize otherwise.
    QSize PlotPixels();

    // Plotting in world coordinates (see the class comment); a point outside
    // the world rectangle draws nothing; a line wholly on one outer side of it
    // is skipped, any other line draws its visible part.
    void PlotPoint(Colour color, double x, double y);
    void PlotLine(Colour color, double x0, double y0, double x1, double y1);
    // The pen width the next PlotLine draws with (curves set it, then 1 again).
    void SetPlotPenWidth(int width);
    int PlotPenWidth() const { return plotPenWidth_; }
    // The plot pen's width in the plot's own (the screen's) pixels: the
    // width times the screen's pixel ratio, rounded, at least 1.
    int PlotPenPixels() const;

    // Erases every curve.
    void ClearPlot();

    // The world point of a control pixel, clamped into the plot area first.
    QPointF PixelToWorld(QPoint point);

    // Paints frame, labels, grid and PlotBitmap onto a canvas whose origin is
    // the control's top-left corner.
    void DrawTo(platform::Canvas& canvas);
    // A new image of the control's size with DrawTo applied: what the picture
    // file and the clipboard receive (output's picture functions). On a
    // scaled screen it has the screen's pixels, like the plot.
    QImage MakePicture();

    // ln(x)/ln(base), or 0 when x <= 0; base^exponent.
    static double LogOf(double x, double base);
    static double PowerOf(double exponent, double base);

    // Measures the label sizes for the font and decimals, then LayoutPlot.
    void MeasureLabels();
    // Places the plot area (a multiple of 31 wide), sizes PlotBitmap and the
    // scales, raises resized() and clears the plot. An exception thrown by a
    // receiver of resized() ends that layout and goes no further.
    void LayoutPlot();
    // Moves and resizes; LayoutPlot when anything changed.
    void SetBounds(int left, int top, int width, int height);

    // The curves drawn so far, PlotPixels in size; background pixels have the
    // colour Color.
    const QImage& PlotBitmap();

    QSize sizeHint() const override;

signals:
    // Raised by LayoutPlot before it places the plot.
    void resized();
    // A left press and release inside the grid, raised before
    // mouseReleased().
    void clicked();
    void doubleClicked();
    void mousePressed(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    controls::ClickTracker clicks_;
    // The focus came by a click: the focus frame waits for a key (desktops
    // show it for keyboard focus only).
    bool focusByMouse_ = false;
    // The device pixel ratio the plot is laid out for.
    qreal ScreenPixelRatio() const;
    // Bitmap pixel of a world coordinate, rounded half to even.
    double PixelX(double x) const;
    double PixelY(double y) const;
    QString FormatNumber(double value) const;
    // The room for the plot before it is cut to a multiple of 31: the
    // control less its margins, labels and legend line.
    void PlotRoom(int& left, int& top, int& right, int& bottom) const;
    void DrawXLabels(platform::Canvas& canvas, const QRect& r);
    void DrawYLabels(platform::Canvas& canvas, const QRect& r);
    void DrawWeb(platform::Canvas& canvas, const QRect& r);
    // Draws a one-pixel segment between neighbouring pixel columns straight
    // into PlotBitmap; false when the segment is not of that kind.
    bool PlotStep(Colour color, int x0, int y0, int x1, int y1);
    platform::Canvas& PlotCanvas();
    void EndPlotCanvas();
    void SyncLayout();
    void ScreenChanged();
    void Repaint();

    Colour color_ = platform::clSilver;
    int decimals_ = 0;
    Colour dayColor_ = platform::clRed;
    QString legend_;
    double minX_ = 0, minY_ = 0, sizeX_ = 1, sizeY_ = 1, maxX_ = 1, maxY_ = 1;
    ChartOptions options_ = ChartOptions(ChartOption::Border) | ChartOption::Grid;
    int partsX_ = 0, partsY_ = 0;
    bool logScaleX_ = false, logScaleY_ = false;
    double logBaseX_ = 10, logBaseY_ = 10;
    QString period_;
    std::chrono::year_month_day periodDate_;
    int labelDelta_ = 0;
    int column_ = 0;
    ScaleLabels mode_ = ScaleLabels::Phases;

    QImage plotBitmap_;
    // The plot's size in control pixels and the ratio of PlotBitmap's pixels
    // to them.
    QSize plotSize_;
    qreal pixelRatio_ = 1;
    std::optional<platform::Canvas> plotCanvas_;
    int plotPenWidth_ = 1;
    int plotLeft_ = 4, plotTop_ = 4;
    double scaleX_ = 0, scaleY_ = 0;
    int labelWidth_ = 0, labelHeight_ = 0;
    QSize laidOutSize_;
    bool inLayout_ = false;
};

// One curve of a MonthChart. It keeps no list of points: every AddPoint draws
// at once, a lone pixel for the first point and then a segment from the
// previous point. The picture lives only in the grid's PlotBitmap. A curve
// whose grid has been destroyed ignores further points.
class ChartCurve {
public:
    ChartCurve() = default;

    MonthChart* Grid() const { return grid_.data(); }
    // Also starts a new polyline.
    void SetGrid(MonthChart* grid);

    Colour Color() const { return color_; }
    void SetColor(Colour value) { color_ = value; }
    int PenWidth() const { return penWidth_; }
    void SetPenWidth(int value) { penWidth_ = value; }

    bool HasLastPoint() const { return hasLastPoint_; }
    QPointF LastPoint() const { return lastPoint_; }

    // The next AddPoint starts a new polyline.
    void ResetCurve() { hasLastPoint_ = false; }
    void AddPoint(double x, double y);

private:
    QPointer<MonthChart> grid_;
    Colour color_ = platform::clRed;
    int penWidth_ = 1;
    bool hasLastPoint_ = false;
    QPointF lastPoint_;
};

} // namespace pelmora::chart

Q_DECLARE_OPERATORS_FOR_FLAGS(pelmora::chart::ChartOptions)

// The painter of MonthChart: frame, day and scale labels, grid, then the
// plotted curves; and the picture made from it.
#include "chart/MonthChart.h"

#include "model/Calendar.h"
#include "platform/FocusFrame.h"

#include <QPaintEvent>
#include <QPainter>
#include <array>
#include <cmath>

namespace pelmora::chart {

using platform::Canvas;

void MonthChart::paintEvent(QPaintEvent* event) {
    (void)event;
    QPainter painter(this);
    {
        Canvas canvas(painter);
        DrawTo(canvas);
    }
    // Only on screen: pictures of the chart never show the focus. The frame
    // follows the window's keyboard-focus state, as the style's own buttons
    // do: it shows once the keyboard is used (Tab, or a key on the chart),
    // not after a click nor when the window is activated.
    if (hasFocus() && !focusByMouse_ && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        platform::DrawFocusFrame(painter, *this);
    }
}

void MonthChart::DrawTo(Canvas& canvas) {
    SyncLayout();
    EndPlotCanvas();
    // R: the plot area, right edge one past the last column, bottom the last row.
    QRect r(QPoint(plotLeft_, plotTop_),
            QPoint(plotLeft_ + plotSize_.width(), plotTop_ + plotSize_.height() - 1));
    const int d = (r.right() - r.left()) % 31;
    labelDelta_ = d;
    r.setLeft(r.left() + d / 2);
    r.setRight(r.right() - (d - d / 2));

    canvas.SetBrushStyle(platform::BrushStyle::Solid);
    canvas.SetBrushColor(color_);
    canvas.FillRect(0, 0, width(), height());

    if (options_.testFlag(ChartOption::Border)) {
        // A closed grey rectangle one pixel outside the plot area, from
        // (R.Left - 1, R.Top - 1) to (R.Right + 1, R.Bottom + 1).
        canvas.SetPenStyle(platform::PenStyle::Solid);
        canvas.SetPenWidth(1);
        canvas.SetPenColor(platform::clGray);
        canvas.SetBrushStyle(platform::BrushStyle::Clear);
        canvas.Rectangle(r.left() - 1, r.top() - 1, r.right() + 2, r.bottom() + 2);
        canvas.SetBrushStyle(platform::BrushStyle::Solid);
    }

    canvas.AssignFont(font(), platform::clWindowText);
    DrawXLabels(canvas, r);
    canvas.SetFontColor(platform::clGray);
    DrawYLabels(canvas, r);
    if (options_.testFlag(ChartOption::Grid)) {
        DrawWeb(canvas, r);
    }
    if (!plotBitmap_.isNull()) {
        canvas.DrawTransparent(plotLeft_, plotTop_, plotBitmap_, color_, pixelRatio_);
    }
}

void MonthChart::DrawXLabels(Canvas& canvas, const QRect& r) {
    if (partsX_ <= 0) {
        return;
    }
    const int y = r.bottom() + 4;
    const int cell = (r.right() - r.left()) / partsX_;
    for (int q = 0; q < partsX_; ++q) {
        if (logScaleX_) {
            const double low = LogOf(minX_, logBaseX_);
            const double high = LogOf(maxX_, logBaseX_);
            const double value = PowerOf((high - low) * q / partsX_ + low, logBaseX_);
            canvas.TextOut(cell * q + r.left() - labelWidth_ / 2, y, FormatNumber(value));
            continue;
        }
        // Every day label is black except the selected day's.
        canvas.SetFontColor(q + 1 == column_ ? dayColor_ : platform::clBlack);
        const int day = model::ColumnDay(q, periodDate_);
        const QString text = QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));
        const int x = static_cast<int>(std::nearbyint((cell - canvas.TextWidth(text)) * 0.5)) +
                      r.left() + cell * q;
        canvas.TextOut(x, y, text);
    }
}

void MonthChart::DrawYLabels(Canvas& canvas, const QRect& r) {
    const bool simple = mode_ == ScaleLabels::Phases;
    //: the scale label at the bottom of the phases' scale
    const QString low = simple ? tr("min") : QStringLiteral("0%");
    //: the scale label in the middle of the phases' scale, where the curves cross
    const QString middle = simple ? tr("crisis") : QStringLiteral("50%");
    //: the scale label at the top of the phases' scale
    const QString high = simple ? tr("max") : QStringLiteral("100%");
    const QString middleProbe = simple ? QStringLiteral("c") : QStringLiteral("5");
    canvas.TextOut(r.left(), r.bottom() - canvas.TextHeight(QStringLiteral("m")), low);
    // The middle label is placed from the plot height alone, not from its top.
    canvas.TextOut(r.left(), (r.bottom() - r.top() - canvas.TextHeight(middleProbe)) / 2 + 1,
                   middle);
    canvas.TextOut(r.left(), r.top(), high);
}

void MonthChart::DrawWeb(Canvas& canvas, const QRect& r) {
    canvas.SetPenStyle(platform::PenStyle::Solid);
    canvas.SetPenWidth(1);
    canvas.SetPenColor(platform::clGray);
    for (int i = 1; i < partsY_; ++i) {
        const int y = ((r.bottom() - r.top()) / partsY_) * i + r.top();
        canvas.MoveTo(r.left() + 1, y);
        canvas.LineTo(r.right() - 1, y);
    }
    for (int i = 1; i < partsX_; ++i) {
        const int x = ((r.right() - r.left()) / partsX_) * i + r.left();
        canvas.MoveTo(x, r.top() + 1);
        canvas.LineTo(x, r.bottom() - 1);
    }
}

QImage MonthChart::MakePicture() {
    SyncLayout();
    QImage picture(platform::ScaledSize(size(), pixelRatio_), QImage::Format_RGB32);
    picture.setDevicePixelRatio(pixelRatio_);
    {
        Canvas canvas(&picture);
        DrawTo(canvas);
    }
    return picture;
}

} // namespace pelmora::chart

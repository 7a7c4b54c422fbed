#include "mainwindow/AppSetup.h"

#include "platform/OwnedWindows.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <cmath>
#include <csignal>
#include <numbers>

namespace pelmora::mainwindow {

namespace {

// Every measure is a fraction of size, so the drawing keeps its proportions at each size; only the
// curve pen has a lower limit.
QPixmap DrawIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    painter.setPen(QPen(QColor(90, 90, 90), s / 32.0));
    painter.setBrush(QColor(250, 246, 232));
    painter.drawEllipse(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92));
    const QColor colours[] = {QColor(220, 0, 0), QColor(0, 0, 220), QColor(0, 140, 0)};
    const double periods[] = {0.9, 1.15, 1.45};
    for (int c = 0; c < 3; ++c) {
        QPainterPath path;
        for (int i = 0; i <= 48; ++i) {
            const double t = i / 48.0;
            const double x = s * (0.14 + 0.72 * t);
            // The period is a fraction of the curve's width, and c also shifts the phase by c
            // radians so the waves don't start together. At size 100 the curves swing between y =
            // 24 and y = 76.
            const double y = s * (0.5 - 0.26 * std::sin(2 * std::numbers::pi * t / periods[c] + c));
            if (i == 0) {
                path.moveTo(x, y);
            } else {
                path.lineTo(x, y);
            }
        }
        // Size 64 gives a pen 4 wide and size 16 gives 1; below that the limit keeps it at 1.
        painter.setPen(QPen(colours[c], std::max(1.0, s / 16.0), Qt::SolidLine, Qt::RoundCap));
        // drawPath also fills, so the disc's brush must go or it would paint over the area under
        // the curves.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    return pixmap;
}

// Gives every widget that shows a hint the program's hint time, also the
// widgets of dialogs created later.
class HintTime : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ToolTip && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            // A negative duration is Qt's default, so a widget with its own hint time keeps it.
            if (widget->toolTipDuration() < 0) {
                widget->setToolTipDuration(HintHideMilliseconds);
            }
        }
        // The event must go on to the widget, which then shows the hint with the duration just
        // set.
        return false;
    }
};

} // namespace

QIcon BuiltInIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        icon.addPixmap(DrawIcon(size));
    }
    return icon;
}

QIcon ApplicationIcon() {
    const QString file = QStringLiteral("pelmora.ico");
    if (QFileInfo(file).isReadable()) {
        QIcon icon(file);
        // A readable file need not hold an image, so the icon counts only if it reports a size or
        // renders a pixmap.
        if (!icon.availableSizes().isEmpty() || !icon.pixmap(32, 32).isNull()) {
            return icon;
        }
    }
    return BuiltInIcon();
}

void SetUpApplication(QApplication& app) {
    // Past a file-size limit (ulimit -f) the system would end the program
    // with SIGXFSZ in the middle of a write. Ignored, the write fails instead
    // and is reported as any other failed write ("Unable to write to ...").
    std::signal(SIGXFSZ, SIG_IGN);
    // Fusion is often the platform's default already; creating it again and
    // repolishing every widget would only slow the start down.
    if (QApplication::style()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    const QPalette light = QApplication::style()->standardPalette();
    if (QApplication::palette() != light) {
        QApplication::setPalette(light);
    }
    QApplication::setApplicationName(QStringLiteral("Pelmora"));
    // Links the window to its menu entry and icon on desktops that ask.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.pelmora.Pelmora"));
    QApplication::setWindowIcon(ApplicationIcon());
    app.installEventFilter(new HintTime(&app));
    platform::KeepOwnedWindowsAbove(app);
}

} // namespace pelmora::mainwindow

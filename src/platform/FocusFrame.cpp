/*
 * Draws a dotted rectangle inside a widget's edge, restoring the painter's state afterwards.
 */
#include "platform/FocusFrame.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

namespace pelmora::platform {

void DrawFocusFrame(QPainter& painter, const QWidget& widget) {
    QPen pen(widget.palette().color(QPalette::WindowText), 1, Qt::DotLine);
    pen.setCosmetic(true);
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The outline spans width + 1 pixels: a 100-pixel widget gives width 97, columns 1 to 98.
    painter.drawRect(widget.rect().adjusted(1, 1, -2, -2));
    painter.restore();
}

} // namespace pelmora::platform

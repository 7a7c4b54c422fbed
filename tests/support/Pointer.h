#pragma once

#include <QApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QWidget>

namespace pelmora::testing {

// The pointer entering a widget at its top-left corner, as the window
// system reports it.
inline void SendEnter(QWidget* widget) {
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), widget->mapToGlobal(QPointF(1, 1)));
    QApplication::sendEvent(widget, &enter);
}

// The pointer leaving a widget.
inline void SendLeave(QWidget* widget) {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
}

} // namespace pelmora::testing

#pragma once

#include <QMouseEvent>
#include <QRect>
#include <functional>

namespace pelmora::controls {

// The mouse events of the program's own controls, and the one way they are
// raised from Qt's mouse events: a click is a left press and release inside
// the control, reported before the mouse-up; a double click also reports a
// mouse-down, as the original controls did. Sender is the control.
template <typename Sender> class TMouseEvents {
public:
    std::function<void(Sender* sender)> OnClick;
    std::function<void(Sender* sender)> OnDblClick;
    std::function<void(Sender* sender, QMouseEvent* event)> OnMouseDown;
    std::function<void(Sender* sender, QMouseEvent* event)> OnMouseMove;
    std::function<void(Sender* sender, QMouseEvent* event)> OnMouseUp;

protected:
    void RaiseMouseDown(Sender* sender, QMouseEvent* event) {
        if (event->button() == Qt::LeftButton) {
            FPressed = true;
        }
        if (OnMouseDown) {
            OnMouseDown(sender, event);
        }
    }

    void RaiseMouseMove(Sender* sender, QMouseEvent* event) {
        if (OnMouseMove) {
            OnMouseMove(sender, event);
        }
    }

    void RaiseMouseUp(Sender* sender, QMouseEvent* event, const QRect& area) {
        if (event->button() == Qt::LeftButton && FPressed) {
            FPressed = false;
            if (area.contains(event->position().toPoint()) && OnClick) {
                OnClick(sender);
            }
        }
        if (OnMouseUp) {
            OnMouseUp(sender, event);
        }
    }

    void RaiseDoubleClick(Sender* sender, QMouseEvent* event) {
        if (event->button() == Qt::LeftButton && OnDblClick) {
            OnDblClick(sender);
        }
        if (OnMouseDown) {
            OnMouseDown(sender, event);
        }
    }

private:
    bool FPressed = false;
};

} // namespace pelmora::controls

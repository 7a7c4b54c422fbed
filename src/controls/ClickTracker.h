#pragma once

#include <QMouseEvent>
#include <QRect>

namespace pelmora::controls {

// Tells which of Pelmora's mouse signals a Qt mouse event of a control
// raises: the one rule shared by the label button and the month grid. A
// click is a left press and a left release inside the control, reported
// before the release itself; a double click also counts as a press, so a
// control that acts on presses sees both presses of a double click.
class ClickTracker {
public:
    // A press: remembers a left press.
    void Press(const QMouseEvent& event) {
        if (event.button() == Qt::LeftButton) {
            pressed_ = true;
        }
    }

    // A release: true when it completes a click inside area.
    bool Release(const QMouseEvent& event, const QRect& area) {
        if (event.button() != Qt::LeftButton || !pressed_) {
            return false;
        }
        pressed_ = false;
        return area.contains(event.position().toPoint());
    }

    // A double click, which Qt sends in place of the second press: it is
    // remembered as a press, so the release that follows completes a second
    // click. True when it is one of the left button.
    bool DoubleClick(const QMouseEvent& event) {
        Press(event);
        return IsDoubleClick(event);
    }

    // A double click: true when it is one of the left button.
    static bool IsDoubleClick(const QMouseEvent& event) { return event.button() == Qt::LeftButton; }

private:
    bool pressed_ = false;
};

} // namespace pelmora::controls

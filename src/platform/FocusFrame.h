#pragma once

class QPainter;
class QWidget;

namespace pelmora::platform {

// The frame that shows which control has the keyboard focus: dotted, one
// pixel inside the widget, in the palette's text colour, so it shows on every
// background the program uses.
void DrawFocusFrame(QPainter& painter, const QWidget& widget);

} // namespace pelmora::platform

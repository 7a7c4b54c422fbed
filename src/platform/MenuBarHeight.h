#pragma once

class QWidget;

namespace pelmora::platform {

// The height in pixels of a one-line menu bar in the current style and font:
// the system menu-bar height that dialog button bars and the main window's
// top bar are sized by. With a widget, its style and font are used; without,
// the application's. Needs a QApplication.
int MenuBarHeight(const QWidget* widget = nullptr);

} // namespace pelmora::platform

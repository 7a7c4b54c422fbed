#pragma once

class QWidget;

namespace pelmora::platform {

// The border of Pelmora's fixed-size dialogs: a title bar with a close box
// only (no minimise, no maximise button), and from then on a width that
// shows the whole title, also when the title changes later. A window
// manager that offers to minimise it all the same finds it back at once.
void SetFixedDialogBorder(QWidget& dialog);

// The least width of a window whose title bar shows its whole title beside
// the window manager's icon and close box.
int TitleBarWidth(const QWidget& window);

// Widens the window to TitleBarWidth where it is narrower; a window of fixed
// size keeps a fixed size.
void KeepTitleWhole(QWidget& window);

} // namespace pelmora::platform

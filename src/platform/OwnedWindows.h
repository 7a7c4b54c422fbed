#pragma once

class QApplication;
class QWidget;

namespace pelmora::platform {

// True when window, or a window that owns it (its parent chain), stays above
// the other windows.
bool OwnedByTopMost(const QWidget& window);

// Puts window above all other windows from now on, without re-creating it:
// it keeps its place in the window manager's stack, and the windows it owns
// stay attached to it (a window manager keeps them above it).
void MakeTopMost(QWidget& window);

// Keeps dialogs above the program's top-most windows. A dialog that one of
// them would cover (a main window's dialog under a top-most tool window) is
// made top-most when it is shown. Every window a top-most window opens (a
// dialog, a file chooser, a message box) is made top-most too when it is
// shown, and when a window becomes top-most while its dialogs are open, they
// are raised above it again and the modal one keeps the keyboard. A window
// manager would otherwise stack a top-most window over those dialogs.
void KeepOwnedWindowsAbove(QApplication& app);

} // namespace pelmora::platform

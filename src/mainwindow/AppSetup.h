#pragma once

#include <QIcon>

class QApplication;

namespace pelmora::mainwindow {

// Pelmora's own icon, drawn in code: three cycle waves on a light disc.
QIcon BuiltInIcon();

// "pelmora.ico" from the current directory when it can be read, otherwise
// the built-in icon.
QIcon ApplicationIcon();

// How long a hint stays visible, in milliseconds.
inline constexpr int HintHideMilliseconds = 5000;

// The application's look and identity: Fusion style with its light palette,
// the title "Pelmora", the icon, and hints that stay 5 seconds. A write past
// a file-size limit fails as a write, instead of ending the program.
void SetUpApplication(QApplication& app);

} // namespace pelmora::mainwindow

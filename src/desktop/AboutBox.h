#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace pelmora::desktop {

// In English; the box shows them translated (context "AboutBox").
inline constexpr char AboutTitle[] = QT_TRANSLATE_NOOP("AboutBox", "About Pelmora");
inline constexpr char AboutPurposeLine[] =
    QT_TRANSLATE_NOOP("AboutBox", "Professional analyzing biorhythms program ");

// The program's name and version, "Pelmora v1.0": the version of the
// package and of pelmora --version.
QString AboutProgramLine();

// The line under the program's name that names the platform Pelmora was
// built for and runs on, e.g. "for Linux".
QString AboutPlatformLine();

// The About box: a modal dialog titled "About Pelmora" showing the program's
// name and version in bold, the platform line and the purpose line. It
// closes with its close box (or Escape). Returns when it is closed.
void ShowAbout(QWidget* parent);

// True while an About box is open.
bool AboutBoxOpen();

} // namespace pelmora::desktop

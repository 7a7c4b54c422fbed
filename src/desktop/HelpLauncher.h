#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QUrl;
class QWidget;

namespace pelmora::desktop {

// The help index, relative to a folder that holds the help pages.
inline constexpr char HelpIndexName[] = "HELP/index.htm";

// The folders that may hold the help pages, in the order they are tried: the
// program's own folder (the build folder, or a copy of Pelmora kept in one
// folder), then Pelmora's data folders. A relative data folder is taken from
// the program's folder, so an installed Pelmora finds its pages wherever the
// package put the whole tree.
QStringList HelpFolders(const QString& programDir, const QStringList& dataDirs);

// The full path of the first HELP/index.htm that exists as a readable file
// in HelpFolders, or an empty text when there is none.
QString FindHelpIndex(const QString& programDir, const QStringList& dataDirs);

// Opens the help index in the desktop's browser, looking beside the program
// and then in the installed data folder (storage::InstalledDataFolder). When
// no index is found, shows "Help file not found" titled "Pelmora"; when the
// desktop cannot open it, says that no program to open it was found, and
// where the file is.
// programDir defaults to the running program's folder.
void OpenHelp(QWidget* parent, const QString& programDir = {});

// Tests replace the desktop's opener (QDesktopServices::openUrl) with their
// own; an empty function restores it. Returns whether the URL was opened.
using UrlOpener = std::function<bool(const QUrl&)>;
void SetUrlOpener(UrlOpener opener);

} // namespace pelmora::desktop

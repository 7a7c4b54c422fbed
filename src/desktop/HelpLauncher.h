#pragma once

#include <QString>
#include <QStringList>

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

// The help opener started for a request (xdg-open), a child of the
// application while it runs, by this name.
inline constexpr char HelpOpenerName[] = "HelpOpener";

// Opens the help index, looking beside the program and then in the
// installed data folder (storage::InstalledDataFolder): in the desktop's
// browser through xdg-open, and in Pelmora's own help window (HelpWindow,
// owned by parent's window) when there is no xdg-open or it finds no
// program for the page. When no index is found, shows "Help file not found"
// titled "Pelmora", with the places it was looked for.
// programDir defaults to the running program's folder.
void OpenHelp(QWidget* parent, const QString& programDir = {});

} // namespace pelmora::desktop

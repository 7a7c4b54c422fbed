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

// A help page in a language: helpFolder/<language>/page when that file
// exists and is readable, else the English helpFolder/page (which may not
// exist). English and an empty language give the English page.
QString HelpPageIn(const QString& helpFolder, const QString& page, const QString& language);

// The full path of the first HELP/index.htm that exists as a readable file
// in HelpFolders, its translation HELP/<language>/index.htm in its place when
// that exists, or an empty text when there is none.
QString FindHelpIndex(const QString& programDir, const QStringList& dataDirs,
                      const QString& language = {});

// The help opener started for a request (xdg-open), a child of the
// application while it runs, by this name.
inline constexpr char HelpOpenerName[] = "HelpOpener";

// Opens the help index, looking beside the program and then in the
// installed data folder (storage::InstalledDataFolder): in the desktop's
// browser through xdg-open, and in Pelmora's own help window (HelpWindow,
// owned by parent's window) when there is no xdg-open or it finds no
// program for the page. When no index is found, shows "Help file not found"
// titled "Pelmora", with the places it was looked for.
// programDir defaults to the running program's folder; language (a code,
// "de") picks the translated pages where they exist.
void OpenHelp(QWidget* parent, const QString& programDir = {}, const QString& language = {});

} // namespace pelmora::desktop

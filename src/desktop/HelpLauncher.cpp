/*
 * Finds the help index on disk and hands it to the desktop to open. OpenHelp settles the program's
 * folder and the installed data folder, and FindHelpIndex tries the folders listed by HelpFolders
 * until it meets a readable index. The path then goes to OpenUrl, which prefers a replacement
 * opener if one is set. A missing index or a failed opening ends in a message box.
 */
#include "desktop/HelpLauncher.h"

#include "platform/MessageBox.h"
#include "storage/DataFolder.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace pelmora::desktop {

namespace {

UrlOpener& Opener() {
    static UrlOpener opener;
    return opener;
}

bool OpenUrl(const QUrl& url) {
    if (Opener()) {
        return Opener()(url);
    }
    return QDesktopServices::openUrl(url);
}

} // namespace

// Paths are cleaned before they are compared, so two spellings of a folder count once. The program
// folder "/opt/p" with the data folders "../share/p" and "/opt/p/" gives "/opt/p" and
// "/opt/share/p".
QStringList HelpFolders(const QString& programDir, const QStringList& dataDirs) {
    QStringList folders;
    const auto add = [&folders](const QString& folder) {
        const QString clean = QDir::cleanPath(folder);
        if (!clean.isEmpty() && !folders.contains(clean)) {
            folders.append(clean);
        }
    };
    if (!programDir.isEmpty()) {
        add(programDir);
    }
    for (const QString& dir : dataDirs) {
        if (QDir::isAbsolutePath(dir)) {
            add(dir);
        } else if (!programDir.isEmpty()) {
            // Without a program folder a relative one is left out, since it would otherwise depend
            // on the current directory.
            add(QDir(programDir).filePath(dir));
        }
    }
    return folders;
}

QString FindHelpIndex(const QString& programDir, const QStringList& dataDirs) {
    for (const QString& folder : HelpFolders(programDir, dataDirs)) {
        const QFileInfo index(QDir(folder).filePath(QString::fromLatin1(HelpIndexName)));
        if (index.isFile() && index.isReadable()) {
            return index.absoluteFilePath();
        }
    }
    return {};
}

void OpenHelp(QWidget* parent, const QString& programDir) {
    // applicationDirPath needs an application object. With none and no folder given, the folder
    // stays empty, the list of folders is empty too and the search finds nothing.
    const QString folder = programDir.isEmpty() && QCoreApplication::instance() != nullptr
                               ? QCoreApplication::applicationDirPath()
                               : programDir;
    const QStringList dataDirs =
        folder.isEmpty() ? QStringList() : QStringList{storage::InstalledDataFolder(folder)};
    const QString index = FindHelpIndex(folder, dataDirs);
    // The opener is called only with an index that was found; if it returns false, index still
    // holds the path for the message.
    if (!index.isEmpty() && OpenUrl(QUrl::fromLocalFile(index))) {
        return;
    }
    // The pages are there but nothing could show them: the user can open
    // the file by hand once they know where it is.
    const QString text =
        index.isEmpty() ? QStringLiteral("Help file not found")
                        : QStringLiteral("No program to open the help pages was found (xdg-open "
                                         "and a web browser are needed).\nThe help file is %1")
                              .arg(QDir::toNativeSeparators(index));
    platform::ShowMessage(parent, {.title = QStringLiteral("Pelmora"),
                                   .text = text,
                                   .icon = QMessageBox::Warning,
                                   .buttons = QMessageBox::Ok,
                                   .defaultButton = QMessageBox::Ok});
}

void SetUrlOpener(UrlOpener opener) {
    Opener() = std::move(opener);
}

} // namespace pelmora::desktop

#include "desktop/HelpLauncher.h"

#include "desktop/HelpWindow.h"
#include "platform/MessageBox.h"
#include "storage/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace pelmora::desktop {

namespace {

// Shows the help in Pelmora's own window, when the owner is still there.
void ShowOwnHelp(const QPointer<QWidget>& owner, bool hadOwner, const QString& index,
                 const QString& language) {
    if (!hadOwner || owner != nullptr) {
        HelpWindow::Show(owner, index, language);
    }
}

// Hands index to the desktop's opener, xdg-open. A desktop with no browser
// behind it, or no xdg-open at all, gets Pelmora's own help window: xdg-open
// says so with its exit status (3 when no program was found), which is why
// it is started and watched here rather than through QDesktopServices, which
// reports success as soon as xdg-open starts.
void OpenInBrowser(QWidget* owner, const QString& index, const QString& language) {
    const QPointer<QWidget> kept(owner);
    const bool hadOwner = owner != nullptr;
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        ShowOwnHelp(kept, hadOwner, index, language);
        return;
    }
    auto* process = new QProcess(QCoreApplication::instance());
    process->setObjectName(QString::fromLatin1(HelpOpenerName));
    // A browser that xdg-open waits for has no pipe to fill, and outlives
    // Pelmora: a QProcess that is destroyed kills its program, so the
    // application lets go of it when it ends.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, process,
                     [process] { process->setParent(nullptr); });
    QObject::connect(
        process, &QProcess::finished, process,
        [process, kept, hadOwner, index, language](int code, QProcess::ExitStatus status) {
            if (status != QProcess::NormalExit || code != 0) {
                ShowOwnHelp(kept, hadOwner, index, language);
            }
            process->deleteLater();
        });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, kept, hadOwner, index, language](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart) {
                             ShowOwnHelp(kept, hadOwner, index, language);
                             process->deleteLater();
                         }
                     });
    process->start(opener, {QUrl::fromLocalFile(index).toString()});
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

namespace {

bool Readable(const QFileInfo& file) {
    return file.isFile() && file.isReadable();
}

} // namespace

QString HelpPageIn(const QString& helpFolder, const QString& page, const QString& language) {
    const QDir folder(helpFolder);
    // A code is a plain name; anything else would lead out of the folder.
    if (!language.isEmpty() && language != QLatin1String("en") &&
        !language.contains(QLatin1Char('/')) && !language.startsWith(QLatin1Char('.'))) {
        const QFileInfo translated(folder.filePath(language + QLatin1Char('/') + page));
        if (Readable(translated)) {
            return translated.absoluteFilePath();
        }
    }
    return QFileInfo(folder.filePath(page)).absoluteFilePath();
}

QString FindHelpIndex(const QString& programDir, const QStringList& dataDirs,
                      const QString& language) {
    for (const QString& folder : HelpFolders(programDir, dataDirs)) {
        const QFileInfo index(QDir(folder).filePath(QString::fromLatin1(HelpIndexName)));
        if (Readable(index)) {
            return HelpPageIn(index.absolutePath(), index.fileName(), language);
        }
    }
    return {};
}

void OpenHelp(QWidget* parent, const QString& programDir, const QString& language) {
    const QString folder = programDir.isEmpty() && QCoreApplication::instance() != nullptr
                               ? QCoreApplication::applicationDirPath()
                               : programDir;
    const QStringList dataDirs =
        folder.isEmpty() ? QStringList() : QStringList{storage::InstalledDataFolder(folder)};
    const QString index = FindHelpIndex(folder, dataDirs, language);
    if (!index.isEmpty()) {
        OpenInBrowser(parent, index, language);
        return;
    }
    // Where the pages were looked for, so that a user or a packager can see
    // what is missing.
    QStringList places;
    for (const QString& place : HelpFolders(folder, dataDirs)) {
        places.append(
            QDir::toNativeSeparators(QDir(place).filePath(QString::fromLatin1(HelpIndexName))));
    }
    QString text = QCoreApplication::translate("HelpLauncher", "Help file not found");
    if (!places.isEmpty()) {
        //: Below "Help file not found". %1 the paths of the help index, one a line
        text += QLatin1Char('\n') + QCoreApplication::translate("HelpLauncher", "Looked for:\n%1")
                                        .arg(places.join(QLatin1Char('\n')));
    }
    platform::ShowMessage(parent, {.title = QStringLiteral("Pelmora"),
                                   .text = text,
                                   .icon = QMessageBox::Warning,
                                   .buttons = QMessageBox::Ok,
                                   .defaultButton = QMessageBox::Ok});
}

} // namespace pelmora::desktop

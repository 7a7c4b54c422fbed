#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

namespace pelmora::desktop {

// One running copy of the window per data folder, over the session bus: the
// first copy claims a bus name made from its data folder; a later start
// finds it there, hands it the files it was given and asks it to show its
// window, and ends. Without a session bus every start runs on its own.
class RunningCopy : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.pelmora.Pelmora")

public:
    // The bus name for a data folder: "org.pelmora.Pelmora.Folder" and a
    // hash of the folder's path, so that two data folders are two programs.
    static QString ServiceName(const QString& dataFolder);

    RunningCopy(const QDBusConnection& bus, const QString& dataFolder, QObject* parent = nullptr);
    ~RunningCopy() override;

    enum class Outcome {
        ThisCopyRuns, // the name is ours (or there is no bus, or no answer)
        Shown,        // the running copy shows its window and opens the files
        Busy,         // the running copy shows a dialog and left the files alone
    };
    // Claims the name for this copy; when another copy holds it, hands it
    // files and asks it to show itself.
    Outcome HandOver(const QStringList& files);

    // What a later start's request does in this copy: shows the window and
    // opens the files; false when it could not take the files now.
    using ShowHandler = std::function<bool(const QStringList& files)>;
    void SetShowHandler(ShowHandler handler) { handler_ = std::move(handler); }

    // The address-book files (.vcf, .vcard, .csv) among a start's arguments,
    // as a file manager's "Open with" passes them, as absolute paths.
    static QStringList AddressBookFiles(const QStringList& arguments);

public slots:
    // Called over the bus by a later start; the show handler's answer.
    Q_SCRIPTABLE bool Show(const QStringList& files);

private:
    ShowHandler handler_;
    QDBusConnection bus_;
    QString service_;
    bool registered_ = false;
};

} // namespace pelmora::desktop

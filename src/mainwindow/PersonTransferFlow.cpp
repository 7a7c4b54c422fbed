// Biorhythms > Import persons and Export persons, the Persons dialog's
// "Export person ...", and address-book files dropped on the window: the
// file from a file dialog (or the drop), the preview and the write in the
// import dialog, the export written as the user's chosen kind of file.
#include "mainwindow/MainWindow.h"

#include "contacts/PersonExport.h"
#include "controls/ExportFileDialog.h"
#include "dialogs/ImportPersonsDialog.h"
#include "mainwindow/TopBar.h"
#include "model/Errors.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "storage/FileFolders.h"
#include "storage/PersonStore.h"
#include "storage/ProfileFile.h"
#include "storage/WholeFile.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace pelmora::mainwindow {

namespace {

const QString VCardFilter = QStringLiteral("vCard files (*.vcf *.vcard)");
const QString CsvFilter = QStringLiteral("CSV files (*.csv)");

// The first local file of a drop that is an address-book file; empty when
// there is none.
QString DroppedAddressBook(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) {
        return {};
    }
    for (const QUrl& url : data->urls()) {
        const QString suffix = QFileInfo(url.toLocalFile()).suffix().toLower();
        if (url.isLocalFile() && (suffix == u"vcf" || suffix == u"vcard" || suffix == u"csv")) {
            return url.toLocalFile();
        }
    }
    return {};
}

QByteArray ReadImportFile(const QString& path) {
    QFile file(path);
    const auto fail = [&](const QString& reason) {
        throw model::PelmoraError(
            QStringLiteral("Unable to read %1: %2.").arg(path, reason).toStdString());
    };
    if (!QFileInfo(path).isFile()) {
        fail(QStringLiteral("not a file"));
    }
    if (!file.open(QIODevice::ReadOnly)) {
        fail(file.errorString());
    }
    // An address book far beyond any real one is not read into memory.
    QByteArray bytes = storage::ReadWithin(file, storage::MaxDataFileSize);
    if (file.error() != QFileDevice::NoError) {
        fail(file.errorString());
    }
    if (bytes.size() > storage::MaxDataFileSize) {
        fail(QStringLiteral("larger than %1 MiB")
                 .arg(storage::MaxDataFileSize / (qint64{1024} * 1024)));
    }
    return bytes;
}

// A file name offered for an export: the person's name, with what a file
// name cannot hold replaced; "persons" for several.
QString ProposedExportName(const QStringList& names) {
    if (names.size() != 1) {
        return QStringLiteral("persons");
    }
    QString name = names.front();
    name.replace(u'/', u'-');
    return name.startsWith(u'.') ? u'_' + name : name;
}

} // namespace

void MainWindow::WirePersonTransfer() {
    connect(topBar_, &TopBar::importPersonsRequested, this,
            [this] { Handle([this] { ImportPersons(); }); });
    connect(topBar_, &TopBar::exportPersonsRequested, this,
            [this] { Handle([this] { ExportPersons(store_->ListPersons()); }); });
    setAcceptDrops(true);
}

void MainWindow::ImportPersons() {
    QFileDialog chooser(this, QStringLiteral("Import persons"),
                        storage::SaveFolder(*settingsFile_, storage::SavedFileKind::AddressBook),
                        QStringLiteral("Address books (*.vcf *.vcard *.csv);;") + VCardFilter +
                            QStringLiteral(";;") + CsvFilter + QStringLiteral(";;All files (*)"));
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    chooser.setFileMode(QFileDialog::ExistingFile);
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) {
        return;
    }
    ImportPersonsFrom(chooser.selectedFiles().constFirst());
}

void MainWindow::ImportPersonsFrom(const QString& path) {
    const QByteArray bytes = ReadImportFile(path);
    const dialogs::ImportFile file{path, bytes, dialogs::ReadsAsCsv(path, bytes)};
    dialogs::ImportPersonsDialog preview(this, *store_, file, platform::Today());
    const bool imported = preview.exec() == QDialog::Accepted;
    if (imported) {
        // A person shown may have a new birth date.
        RefreshMainWindow();
        // The folder is remembered once the work is done, so a settings file
        // that cannot be written never keeps the user from importing; its
        // failure is still said, after the import's own message.
        storage::RememberSaveFolder(*settingsFile_, storage::SavedFileKind::AddressBook, path);
    }
}

void MainWindow::ExportPersons(const QStringList& names) {
    if (names.isEmpty()) {
        platform::ShowNotice(this, QStringLiteral("Export persons"),
                             QStringLiteral("There are no persons to export."));
        return;
    }
    // Every date is read before a file is asked for: a person whose date
    // cannot be read ends the export with the reason.
    const std::vector<contacts::ExportedPerson> persons =
        contacts::CollectPersons(*store_, names, platform::Today());
    controls::ExportFileDialog chooser(
        this, QStringLiteral("Export persons"),
        storage::SaveFolder(*settingsFile_, storage::SavedFileKind::AddressBook),
        VCardFilter + QStringLiteral(";;") + CsvFilter);
    chooser.setDefaultSuffix(QStringLiteral("vcf"));
    chooser.selectFile(ProposedExportName(names) + QStringLiteral(".vcf"));
    connect(&chooser, &QFileDialog::filterSelected, &chooser, [&chooser](const QString& filter) {
        chooser.setDefaultSuffix(filter == CsvFilter ? QStringLiteral("csv")
                                                     : QStringLiteral("vcf"));
    });
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = chooser.selectedFiles().constFirst();
    const bool csv = QFileInfo(path).suffix().compare(u"csv", Qt::CaseInsensitive) == 0 ||
                     (chooser.selectedNameFilter() == CsvFilter &&
                      QFileInfo(path).suffix().compare(u"vcf", Qt::CaseInsensitive) != 0);
    storage::WriteExportedFile(path, csv ? contacts::PersonsCsv(persons)
                                         : contacts::PersonsVCard(persons));
    storage::RememberSaveFolder(*settingsFile_, storage::SavedFileKind::AddressBook, path);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedAddressBook(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = DroppedAddressBook(event->mimeData());
    if (path.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    // The drop ends before the preview opens, so the file manager is not
    // held waiting for a modal dialog.
    QMetaObject::invokeMethod(
        this, [this, path] { Handle([this, path] { ImportPersonsFrom(path); }); },
        Qt::QueuedConnection);
}

} // namespace pelmora::mainwindow

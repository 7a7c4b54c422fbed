// Biorhythms > Import persons and Export persons, the Persons dialog's
// "Export person ...", and address-book files dropped on the window: the
// file from a file dialog (or the drop), the preview and the write in the
// import dialog, the export written as the user's chosen kind of file.
#include "mainwindow/MainWindow.h"

#include "contacts/PersonExport.h"
#include "controls/ExportFileDialog.h"
#include "dialogs/ImportPersonsDialog.h"
#include "dialogs/WorkProgress.h"
#include "mainwindow/PersonBar.h"
#include "mainwindow/TopBar.h"
#include "model/Errors.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "storage/FileFolders.h"
#include "storage/PersonStore.h"
#include "storage/ProfileFile.h"
#include "storage/WholeFile.h"

#include "texts/ShownWords.h"
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <algorithm>
#include <span>

namespace pelmora::mainwindow {

using namespace std::chrono;

namespace {

QString VCardFilter() {
    return MainWindow::tr("vCard files (*.vcf *.vcard)");
}

QString CsvFilter() {
    return MainWindow::tr("CSV files (*.csv)");
}

// The first local file of a drop that is an address-book file; empty when
// there is none.
QString DroppedAddressBook(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) {
        return {};
    }
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile() && storage::IsAddressBookFile(url.toLocalFile())) {
            return url.toLocalFile();
        }
    }
    return {};
}

QByteArray ReadImportFile(const QString& path) {
    QFile file(path);
    const auto fail = [&](const QString& reason) {
        throw model::PelmoraError(
            //: %1 the file's path, %2 why it cannot be read
            texts::FillIn(MainWindow::tr("Unable to read %1: %2."), {path, reason}).toStdString());
    };
    if (!QFileInfo(path).isFile()) {
        //: Why a file cannot be read: "Unable to read <path>: not a file."
        fail(MainWindow::tr("not a file"));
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
        //: Why a file cannot be read: "Unable to read <path>: larger than 16 MiB."
        fail(MainWindow::tr("larger than %1 MiB")
                 .arg(storage::MaxDataFileSize / (qint64{1024} * 1024)));
    }
    return bytes;
}

// Persons an export reads or writes per step: about a frame's work.
constexpr qsizetype ExportStep = 5000;

int ExportSteps(qsizetype persons) {
    return static_cast<int>((persons + ExportStep - 1) / ExportStep);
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
    QFileDialog chooser(this, tr("Import persons"),
                        storage::SaveFolder(*settingsFile_, storage::SavedFileKind::AddressBook),
                        tr("Address books (*.vcf *.vcard *.csv)") + QStringLiteral(";;") +
                            VCardFilter() + QStringLiteral(";;") + CsvFilter() +
                            QStringLiteral(";;") + tr("All files (*)"));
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
    const bool firstPersons = store_->ListPersons().isEmpty();
    auto reading = dialogs::ReadImport(this, file, store_->ListPersons(), platform::Today());
    if (!reading) {
        return;
    }
    dialogs::ImportPersonsDialog preview(this, *store_, file, platform::Today(),
                                         std::move(*reading));
    if (preview.exec() != QDialog::Accepted) {
        return;
    }
    // The first persons of an empty list: the first of them is shown, as a
    // person added by hand is.
    if (firstPersons && !store_->ListPersons().isEmpty()) {
        personBar_->SetPersonName(0, store_->ListPersons().first());
        ApplyPersonsMode();
    }
    // A person shown may have a new birth date.
    RefreshMainWindow();
    // The folder is remembered once the work is done, so a settings file
    // that cannot be written never keeps the user from importing; its
    // failure is still said, after the import's own message.
    storage::RememberSaveFolder(*settingsFile_, storage::SavedFileKind::AddressBook, path);
}

void MainWindow::ExportPersons(const QStringList& names) {
    if (names.isEmpty()) {
        platform::ShowNotice(this, tr("Export persons"), tr("There are no persons to export."));
        return;
    }
    // Every date is read before a file is asked for: a person whose date
    // cannot be read ends the export with the reason.
    const sys_days today = platform::Today();
    std::vector<contacts::ExportedPerson> persons;
    persons.reserve(static_cast<std::size_t>(names.size()));
    {
        dialogs::WorkProgress reading(this, tr("Reading the persons ..."),
                                      ExportSteps(names.size()));
        for (qsizetype at = 0; at < names.size(); at += ExportStep) {
            const std::vector<contacts::ExportedPerson> part =
                contacts::CollectPersons(*store_, names.mid(at, ExportStep), today);
            persons.insert(persons.end(), part.begin(), part.end());
            if (!reading.Advance()) {
                return;
            }
        }
    }
    controls::ExportFileDialog chooser(
        this, tr("Export persons"),
        storage::SaveFolder(*settingsFile_, storage::SavedFileKind::AddressBook),
        VCardFilter() + QStringLiteral(";;") + CsvFilter());
    chooser.setDefaultSuffix(QStringLiteral("vcf"));
    chooser.selectFile(ProposedExportName(names) + QStringLiteral(".vcf"));
    connect(&chooser, &QFileDialog::filterSelected, &chooser, [&chooser](const QString& filter) {
        chooser.setDefaultSuffix(filter == CsvFilter() ? QStringLiteral("csv")
                                                       : QStringLiteral("vcf"));
    });
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = chooser.selectedFiles().constFirst();
    const bool csv = QFileInfo(path).suffix().compare(u"csv", Qt::CaseInsensitive) == 0 ||
                     (chooser.selectedNameFilter() == CsvFilter() &&
                      QFileInfo(path).suffix().compare(u"vcf", Qt::CaseInsensitive) != 0);
    // The file is made in memory step by step and written at once at the
    // end, so a cancelled export leaves no file behind.
    QByteArray bytes;
    {
        dialogs::WorkProgress writing(this, tr("Writing the persons ..."),
                                      ExportSteps(names.size()));
        const std::span<const contacts::ExportedPerson> all(persons);
        for (std::size_t at = 0; at < all.size(); at += ExportStep) {
            const auto part = all.subspan(at, std::min<std::size_t>(ExportStep, all.size() - at));
            bytes += csv ? contacts::PersonsCsv(part, at == 0) : contacts::PersonsVCard(part);
            if (!writing.Advance()) {
                return;
            }
        }
    }
    storage::WriteExportedFile(path, bytes);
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
    ImportLater({path});
}

void MainWindow::ImportLater(const QStringList& files) {
    if (files.isEmpty()) {
        return;
    }
    // The drop (or the request of another start) ends before the preview
    // opens, so whoever handed the file over is not held waiting for a
    // modal dialog.
    const QString& path = files.constFirst();
    QMetaObject::invokeMethod(
        this, [this, path] { Handle([this, path] { ImportPersonsFrom(path); }); },
        Qt::QueuedConnection);
}

} // namespace pelmora::mainwindow

#pragma once

#include "contacts/CsvReader.h"
#include "contacts/ImportPreview.h"
#include "platform/FreedMemoryReturn.h"

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <chrono>
#include <optional>
#include <vector>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QTableView;

namespace pelmora::storage {
class PersonStore;
}

namespace pelmora::dialogs {

class ImportPreviewModel;

// An address-book file to import: its name as the user knows it, and its
// bytes, read as vCard or as CSV.
struct ImportFile {
    QString name;
    QByteArray bytes;
    bool csv = false;
};

// Whether a file of this name is read as CSV (.csv, .tsv, .txt) rather than
// as vCard; a name that tells neither is read as vCard when its contents
// look like one.
bool ReadsAsCsv(const QString& fileName, const QByteArray& bytes);

// The file read and the persons there now looked up, what the preview is
// made of.
struct ImportReading {
    contacts::CsvTable table;                         // of a CSV file
    std::vector<contacts::ContactEntry> vcardEntries; // of a vCard file
    contacts::KnownPersons persons;
};

// Reads the file and looks up the persons (PersonStore::ListPersons) in
// steps of about a frame each; work of more than one step shows a progress
// bar with Cancel over parent and keeps the windows painting. nullopt when
// the user cancelled: nothing has been written then, nor is anything.
std::optional<ImportReading> ReadImport(QWidget* parent, const ImportFile& file,
                                        const QStringList& persons, std::chrono::sys_days today);

// "Import persons": the preview of the file before anything is written. For
// a CSV file the user picks the name and birth date columns and the date
// format (guessed at first). The counts of each decision stand above the
// rows. "Import" writes the ticked rows in one write of the person file
// (PersonStore::ImportPersons), tells how many were added and updated, and
// ends the dialog with Accepted; when the write fails nothing is written, the
// error is shown and the dialog stays open (read again when a name was taken
// meanwhile by another running Pelmora).
class ImportPersonsDialog : public QDialog {
    Q_OBJECT

public:
    ImportPersonsDialog(QWidget* parent, storage::PersonStore& store, const ImportFile& file,
                        std::chrono::sys_days today);
    // The same, with the file read (ReadImport).
    ImportPersonsDialog(QWidget* parent, storage::PersonStore& store, const ImportFile& file,
                        std::chrono::sys_days today, ImportReading reading);
    ~ImportPersonsDialog() override;

    // The counts line above the rows, for tests and the screen reader.
    QString CountsText() const;

private:
    void BuildColumnChoices();
    void RebuildPreview();
    void UpdateCounts();
    void ImportClick();

    storage::PersonStore& store_;
    std::chrono::sys_days today_;
    bool csv_ = false;
    std::vector<contacts::ContactEntry> vcardEntries_;
    contacts::CsvTable table_;
    contacts::KnownPersons persons_;

    QComboBox* nameColumn_ = nullptr;
    QComboBox* birthColumn_ = nullptr;
    QComboBox* dateOrder_ = nullptr;
    QLabel* counts_ = nullptr;
    QLabel* chosen_ = nullptr;
    QTableView* rows_ = nullptr;
    ImportPreviewModel* model_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    // Hands the memory of the rows back once the dialog is gone.
    platform::FreedMemoryReturn freedMemoryReturn_;
};

} // namespace pelmora::dialogs

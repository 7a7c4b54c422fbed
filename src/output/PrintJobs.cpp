// The three ways a report leaves the program: the print dialog, the preview
// window and a PDF file. The job's name is the program's, in every language.
#include "output/PrintReport.h"
#include "storage/ProfileFile.h"

#include "controls/ExportFileDialog.h"
#include "model/Errors.h"
#include "storage/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryFile>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace pelmora::output {

namespace {

const QString JobTitle = QStringLiteral("Pelmora");

[[noreturn]] void CannotWrite(const QString& fileName) {
    throw model::PelmoraError(
        storage::UnableToWriteMessage(QDir::toNativeSeparators(fileName)).toStdString());
}

} // namespace

void PrintReport(QWidget* parent, const ReportInput& input) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    printer.setDocName(JobTitle);
    // The closed dialog is repainted away before the page is composed.
    QCoreApplication::processEvents();
    ReportInput now = input;
    now.parent = parent;
    PrintReportTo(printer, now);
}

void PreviewReport(QWidget* parent, const ReportInput& input) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(JobTitle);
    QPrintPreviewDialog preview(&printer, parent);
    ReportInput now = input;
    now.parent = &preview;
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&now](QPrinter* target) { PrintReportTo(*target, now); });
    preview.exec();
}

namespace {

// An open file without a name in any folder (O_TMPFILE), so that nothing of
// it can be left behind when the program is killed; -1 where the system has
// none, the caller then uses a named temporary file that it removes.
int OpenUnnamedFile() {
    return ::open(QFile::encodeName(QDir::tempPath()).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC,
                  0600);
}

// The bytes of a complete PDF file written through path, or nothing when the
// writer was cut short (a full disk, a file size limit): Qt's PDF writer
// reports no error of its own, but a finished file ends with its trailer.
std::optional<QByteArray> ReadCompletePdf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || !bytes.trimmed().endsWith("%%EOF")) {
        return std::nullopt;
    }
    return bytes;
}

// The report composed into the file at path.
void ComposePdf(const ReportInput& input, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(JobTitle);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    PrintReportTo(printer, input);
}

// The report as the bytes of a PDF file, composed away from the user's
// folder; nothing when it could not be written whole.
std::optional<QByteArray> ReportPdfBytes(const ReportInput& input) {
    const int fd = OpenUnnamedFile();
    if (fd >= 0) {
        const QString path = QStringLiteral("/proc/self/fd/%1").arg(fd);
        std::optional<QByteArray> bytes;
        try {
            ComposePdf(input, path);
            bytes = ReadCompletePdf(path);
        } catch (...) {
            ::close(fd);
            throw;
        }
        ::close(fd);
        return bytes;
    }
    QTemporaryFile partial(QDir::tempPath() + QStringLiteral("/pelmora-XXXXXX.pdf"));
    if (!partial.open()) {
        return std::nullopt;
    }
    partial.close();
    ComposePdf(input, partial.fileName());
    return ReadCompletePdf(partial.fileName());
}

} // namespace

void WriteReportPdf(const ReportInput& input, const QString& fileName) {
    const std::optional<QByteArray> bytes = ReportPdfBytes(input);
    if (!bytes) {
        CannotWrite(fileName);
    }
    // The old file stays whole until the new one is complete on the disk.
    storage::WriteExportedFile(fileName, *bytes);
}

QString ExportReportPdf(QWidget* parent, const ReportInput& input, const QString& proposedPath) {
    //: the title of the save dialog of the printed page as a PDF file
    controls::ExportFileDialog dialog(
        parent, QCoreApplication::translate("PrintJobs", "Export as PDF"),
        QFileInfo(proposedPath).absolutePath(),
        //: a kind of file in the save dialog; keep "(*.pdf)"
        QCoreApplication::translate("PrintJobs", "PDF document (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(proposedPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    ReportInput now = input;
    now.parent = parent;
    QString path = dialog.selectedFiles().constFirst();
    WriteReportPdf(now, path);
    return path;
}

} // namespace pelmora::output

// The three ways a report leaves the program: the print dialog, the preview
// window and a PDF file.
#include "output/PrintReport.h"
#include "storage/ProfileFile.h"

#include "model/Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryFile>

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

void WriteReportPdf(const ReportInput& input, const QString& fileName) {
    // Written beside the target under a temporary name, then renamed over
    // it: a failed export leaves no half-written file and keeps an old one.
    const QFileInfo target(fileName);
    QTemporaryFile partial(target.absolutePath() + QStringLiteral("/.pelmora-XXXXXX.pdf"));
    if (!partial.open()) {
        CannotWrite(fileName);
    }
    partial.close();
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(JobTitle);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(partial.fileName());
        PrintReportTo(printer, input);
    }
    QFile::remove(fileName);
    if (!QFile::rename(partial.fileName(), fileName)) {
        CannotWrite(fileName);
    }
    partial.setAutoRemove(false);
}

void ExportReportPdf(QWidget* parent, const ReportInput& input, const QString& proposedPath) {
    QFileDialog dialog(parent, QStringLiteral("Export as PDF"),
                       QFileInfo(proposedPath).absolutePath(),
                       QStringLiteral("PDF document (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(proposedPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    ReportInput now = input;
    now.parent = parent;
    WriteReportPdf(now, dialog.selectedFiles().constFirst());
}

} // namespace pelmora::output

#pragma once

#include "output/PrintChart.h"
#include "platform/Canvas.h"
#include "texts/InfoState.h"

#include <QDateTime>
#include <QSize>
#include <QString>

class QPrinter;
class QWidget;

namespace pelmora::output {

// The printable area of a page in device pixels and the margins that put
// the text 15 mm from the paper's left edge and 10 mm from its top edge.
struct PageGeometry {
    int width = 0;  // W
    int height = 0; // PH
    int left = 0;   // L
    int top = 0;    // T
};

// The geometry of the printer's page, from its page layout.
PageGeometry PageGeometryOf(const QPrinter& printer);

// Everything the report prints, read when printing starts. Printing changes
// none of it.
struct ReportInput {
    // Persons, modes, month, selected day, Average settings and gradation.
    texts::InfoState state;
    // The chart as the screen shows it.
    PrintChartInput chart;
    // Size of the screen chart's picture: the printed chart keeps its ratio.
    QSize chartPictureSize{640, 240};
    // The print settings.
    QString fontName = QStringLiteral("Arial");
    bool printDayInfo = false;
    bool printAddInfo = true;
    bool printFooter = false;
    // When printing started, for the header.
    QDateTime now;
    // Parent of the boxes shown while printing (a cut list).
    QWidget* parent = nullptr;
};

// Composes the one-page report on the canvas: header, titles, chart, day and
// additional information as the settings ask, and the footer. Blocks that
// would run into the footer or off the page are left out; a days list too
// long for the page is cut and the user is told so.
void ComposeReport(platform::Canvas& canvas, const PageGeometry& page, const ReportInput& input);

// Composes the report as the one page of the printer's document. Throws
// "Unable to write to %s" when the printer's output cannot be opened.
void PrintReportTo(QPrinter& printer, const ReportInput& input);

// The entries of the Biorhythms menu. PrintReport shows the print dialog
// (printing into a file is offered there) and prints the job "Pelmora";
// PreviewReport shows the page in a preview window, from which it can be
// printed; ExportReportPdf asks for a file name, proposing proposedPath,
// writes the page as a PDF file and returns its path. A cancelled dialog
// prints nothing (and gives an empty path).
void PrintReport(QWidget* parent, const ReportInput& input);
void PreviewReport(QWidget* parent, const ReportInput& input);
QString ExportReportPdf(QWidget* parent, const ReportInput& input, const QString& proposedPath);
// Writes the report as a PDF file through the atomic replacement of
// storage::ReplaceWholeFile: the file appears, or replaces an old one, only
// when complete. A write cut short (full disk) or a folder that does not
// exist throws "Unable to write to <path>" and leaves an old file whole.
void WriteReportPdf(const ReportInput& input, const QString& fileName);

} // namespace pelmora::output

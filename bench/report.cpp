// Composing the printed report into a PDF file.
#include "output/PrintReport.h"
#include "texts/PrintTexts.h"

#include "QtBenchMain.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using namespace std::chrono;
using pelmora::output::ReportInput;

// Personal mode with Enhanced curves and every block of the page: titles,
// the chart with its markers and legend, the day block, the good and bad
// days table with the Average's extremes, and the footer with the
// gradation note, on an A4 page at 1200 dpi written as a PDF.
void BM_ComposeReport(benchmark::State& state) {
    ReportInput input;
    input.state.mode = pelmora::texts::PersonsMode::Personal;
    input.state.shape = pelmora::model::ShapeMode::Enhanced;
    input.state.first =
        pelmora::texts::InfoPerson{"Ann", sys_days{year{1970} / 3 / 14}, {55, 45, 60, 40}};
    input.state.periodStart = sys_days{year{1999} / 9 / 1};
    input.state.column = 7;
    input.chart.state = input.state;
    input.chart.plotWidth = 651;
    input.chart.inColour = true;
    input.chart.legend =
        pelmora::texts::BuildLegendEntries(input.state, pelmora::model::ComponentKind::Physical);
    input.chartPictureSize = QSize(706, 213);
    input.fontName = QStringLiteral("DejaVu Sans");
    input.printDayInfo = true;
    input.printAddInfo = true;
    input.printFooter = true;
    input.now = QDateTime(QDate(2026, 12, 15), QTime(12, 0));

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("report.pdf"));
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        pelmora::output::PrintReportTo(printer, input);
    }
}
BENCHMARK(BM_ComposeReport)->Unit(benchmark::kMillisecond);

} // namespace

PELMORA_QT_BENCHMARK_MAIN()

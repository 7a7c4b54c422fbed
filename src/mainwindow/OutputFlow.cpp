// The output entries of the Biorhythms menu: the picture file, the
// clipboard, the printed report, its preview and its PDF file.
#include "mainwindow/MainWindow.h"

#include "mainwindow/Legend.h"
#include "mainwindow/TopBar.h"
#include "output/Picture.h"
#include "output/PrintReport.h"
#include "platform/Clock.h"
#include "storage/FileFolders.h"
#include "texts/PrintTexts.h"

#include <QDir>
#include <cmath>

namespace pelmora::mainwindow {

using model::ComponentKind;

// Gives every output entry the same frame: the click runs inside Handle(), and the entry's own
// body runs only if ShowsFirstPerson() still holds at that moment.
void MainWindow::WireOutput() {
    // Each entry acts only while a first person is shown, as the menu
    // enables them.
    const auto wire = [this](auto signal, std::function<void()> body) {
        // The body is copied into the connection, as the parameter is gone once wire() returns.
        // The inner lambda only borrows that copy, so it has to run before Handle() returns.
        connect(topBar_, signal, this, [this, body] {
            Handle([this, &body] {
                if (ShowsFirstPerson()) {
                    body();
                }
            });
        });
    };
    wire(&TopBar::savePictureRequested, [this] {
        const QString saved = output::SavePicture(
            this, chart_->MakePicture(),
            storage::SaveFolder(*settingsFile_, storage::SavedFileKind::Picture),
            texts::SuggestPictureName(CurrentInfoState()));
        // An empty path means that nothing was saved; the remembered folder then stays as it was.
        if (!saved.isEmpty()) {
            storage::RememberSaveFolder(*settingsFile_, storage::SavedFileKind::Picture, saved);
        }
    });
    wire(&TopBar::copyToClipboardRequested,
         [this] { output::CopyPictureToClipboard(chart_->MakePicture()); });
    wire(&TopBar::printRequested, [this] { output::PrintReport(this, CurrentReportInput()); });
    wire(&TopBar::printPreviewRequested,
         [this] { output::PreviewReport(this, CurrentReportInput()); });
    // The PDF shares its suggested name with the picture but keeps a remembered folder of its own,
    // under SavedFileKind::Pdf. The name and that folder are joined into the full path offered for
    // the export.
    wire(&TopBar::exportPdfRequested, [this] {
        const QString name = texts::SuggestPictureName(CurrentInfoState()) + QStringLiteral(".pdf");
        const QString folder = storage::SaveFolder(*settingsFile_, storage::SavedFileKind::Pdf);
        const QString saved =
            output::ExportReportPdf(this, CurrentReportInput(), QDir(folder).filePath(name));
        if (!saved.isEmpty()) {
            storage::RememberSaveFolder(*settingsFile_, storage::SavedFileKind::Pdf, saved);
        }
    });
}

// Collects the window's present state into one value, from which both the printed report, its
// preview and the PDF are made, so the three get their input in the same way.
output::ReportInput MainWindow::CurrentReportInput() const {
    output::ReportInput input;
    input.state = CurrentInfoState();
    output::PrintChartInput& chart = input.chart;
    // The chart part gets the same state as the report, rather than a second call that could
    // differ.
    chart.state = input.state;
    // Component ordinals count from 1 and the arrays from 0, so the kind with ordinal 1 is found
    // at index 0. The second person's two curves lie outside this loop and are read by their own
    // indexes below.
    for (int ordinal = 1; ordinal <= model::ComponentCount; ++ordinal) {
        const auto kind = static_cast<ComponentKind>(ordinal);
        const auto i = static_cast<std::size_t>(ordinal - 1);
        chart.visible[i] = visibleCurves_.Has(kind);
        chart.colours[i] = curves_[i].Color();
    }
    chart.secondCycleColour = curves_[SecondCycleCurve].Color();
    chart.secondAverageColour = curves_[SecondAverageCurve].Color();
    chart.inColour = settings_.printInColour;
    chart.plotWidth = chart_->PlotSize().width();
    // With no curve visible there is no highest component, and Physical stands in for it.
    chart.legend = texts::BuildLegendEntries(
        input.state, visibleCurves_.Highest().value_or(ComponentKind::Physical));
    const QFont legendFont = legend_->font();
    // Points to pixels, at 72 points to the inch: 9 points at 96 dpi give 12 pixels, and 10 points
    // give 13.33, rounded to 13. The legend font must be set in points, since pointSizeF() returns
    // -1 for a font sized in pixels.
    chart.legendTextHeight =
        static_cast<int>(std::nearbyint(legendFont.pointSizeF() * legend_->logicalDpiY() / 72.0));
    chart.fontSize = chart_->font().pointSize();
    input.chartPictureSize = chart_->size();
    input.fontName = settings_.printFontName;
    input.printDayInfo = settings_.printDayInfo;
    input.printAddInfo = settings_.printAddInfo;
    input.printFooter = settings_.printOptions;
    input.now = platform::Now();
    return input;
}

} // namespace pelmora::mainwindow

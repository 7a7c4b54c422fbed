/*
 * Runs the option dialogs on the shared settings and, after a confirmed change, calls just those
 * refresh steps that the change needs. The flow knows the window's drawing and layout only through
 * the Steps callbacks, which WireOptions() fills with the window's own methods before it connects
 * the menu entries to the handlers. The handlers rely on the dialogs having written the new values
 * into settings_ by the time they return.
 */
#include "mainwindow/OptionsFlow.h"

#include "dialogs/CurveOptionsDialog.h"
#include "dialogs/DisplayOptionsDialog.h"
#include "dialogs/GradationDialog.h"
#include "mainwindow/InfoArea.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/TopBar.h"
#include "output/PrinterColours.h"
#include "storage/AppSettings.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QWidget>

namespace pelmora::mainwindow {

// The window becomes the QObject parent and so deletes the flow. The settings are held by
// reference and must outlive it.
OptionsFlow::OptionsFlow(QWidget* window, storage::AppSettings& settings, Steps steps)
    : QObject(window), window_(window), settings_(settings), steps_(std::move(steps)) {}

void OptionsFlow::AverageLineRequested() {
    RunCurvesDialog(true);
}

void OptionsFlow::LineColorsRequested() {
    RunCurvesDialog(false);
}

void OptionsFlow::RunCurvesDialog(bool averageFace) {
    const dialogs::SettFace face =
        averageFace ? dialogs::SettFace::AverageLine : dialogs::SettFace::LineColors;
    if (!dialogs::EditCurveOptions(window_, face, settings_)) {
        return;
    }
    // The curves take their new colours and widths first, so that the refresh after it draws with
    // them.
    steps_.applyCurveSettings();
    steps_.refreshMainWindow();
}

void OptionsFlow::GradationRequested() {
    if (dialogs::EditGradation(window_, settings_.gradationBounds)) {
        steps_.buildAdditionalInfo();
    }
}

void OptionsFlow::DisplayOptionsRequested() {
    // Copied before the dialog runs, because it edits settings_ in place and the old values could
    // not be compared afterwards.
    const bool showDayInfo = settings_.showDayInfo;
    const bool showAddInfo = settings_.showAddInfo;
    if (!dialogs::EditDisplayOptions(window_, settings_, output::DefaultPrinterColourCount())) {
        return;
    }
    // Only the display options change the layout; a change of a print or
    // tray option keeps the areas as the user sized them.
    if (settings_.showDayInfo == showDayInfo && settings_.showAddInfo == showAddInfo) {
        return;
    }
    // Read before the layout step, which may show or hide the area. If the area is visible both
    // before and after, for example when just one of its two parts is switched, the chart is not
    // refreshed.
    const bool areaShown = steps_.informationAreaShown();
    steps_.layoutInformationAreas();
    // The chart takes or gives back the area's height in the next layout.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (steps_.informationAreaShown() != areaShown) {
        steps_.refreshMainWindow();
    }
}

// The four Options entries that open dialogs, wired to the refresh chain.
void MainWindow::WireOptions() {
    OptionsFlow::Steps steps;
    steps.applyCurveSettings = [this] { ApplyCurveSettings(); };
    steps.refreshMainWindow = [this] { RefreshMainWindow(); };
    steps.buildAdditionalInfo = [this] { BuildAdditionalInfo(); };
    steps.layoutInformationAreas = [this] { LayoutInformationAreas(); };
    steps.informationAreaShown = [this] { return infoArea_->isVisible(); };
    auto* flow = new OptionsFlow(this, settings_, std::move(steps));
    // Joins a signal of the top bar to a handler of the flow, both given as member pointers, so
    // that each entry runs inside Handle() like the window's other actions.
    auto wire = [this, flow](void (TopBar::*entry)(), void (OptionsFlow::*handler)()) {
        connect(topBar_, entry, this,
                [this, flow, handler] { Handle([flow, handler] { (flow->*handler)(); }); });
    };
    wire(&TopBar::averageLineRequested, &OptionsFlow::AverageLineRequested);
    wire(&TopBar::lineColorsRequested, &OptionsFlow::LineColorsRequested);
    wire(&TopBar::displayOptionsRequested, &OptionsFlow::DisplayOptionsRequested);
    wire(&TopBar::gradationRequested, &OptionsFlow::GradationRequested);
}

} // namespace pelmora::mainwindow

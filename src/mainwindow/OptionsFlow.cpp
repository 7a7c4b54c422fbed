#include "mainwindow/OptionsFlow.h"

#include "dialogs/DaysUnit.h"
#include "dialogs/InfoUnit.h"
#include "dialogs/SettUnit.h"
#include "mainwindow/InfoArea.h"
#include "mainwindow/MainUnit.h"
#include "mainwindow/TopBar.h"
#include "output/PrinterColours.h"
#include "storage/AppSettings.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QWidget>

namespace pelmora::mainwindow {

TOptionsFlow::TOptionsFlow(QWidget* window, storage::AppSettings& settings, Steps steps)
    : QObject(window), FWindow(window), FSettings(settings), FSteps(std::move(steps)) {}

void TOptionsFlow::AverageLineRequested() {
    RunCurvesDialog(true);
}

void TOptionsFlow::LineColorsRequested() {
    RunCurvesDialog(false);
}

void TOptionsFlow::RunCurvesDialog(bool averageFace) {
    const dialogs::SettFace face =
        averageFace ? dialogs::SettFace::AverageLine : dialogs::SettFace::LineColors;
    if (!dialogs::ExecSettForm(FWindow, face, FSettings)) {
        return;
    }
    FSteps.applyCurveSettings();
    FSteps.refreshMainWindow();
}

void TOptionsFlow::GradationRequested() {
    if (dialogs::ExecDaysForm(FWindow, FSettings.gradationBounds)) {
        FSteps.buildAdditionalInfo();
    }
}

void TOptionsFlow::DisplayOptionsRequested() {
    const bool showDayInfo = FSettings.showDayInfo;
    const bool showAddInfo = FSettings.showAddInfo;
    if (!dialogs::ExecInfoForm(FWindow, FSettings, output::DefaultPrinterColourCount())) {
        return;
    }
    // Only the display options change the layout; a change of a print or
    // tray option keeps the areas as the user sized them.
    if (FSettings.showDayInfo == showDayInfo && FSettings.showAddInfo == showAddInfo) {
        return;
    }
    const bool areaShown = FSteps.informationAreaShown();
    FSteps.layoutInformationAreas();
    // The chart takes or gives back the area's height in the next layout.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (FSteps.informationAreaShown() != areaShown) {
        FSteps.refreshMainWindow();
    }
}

// The four Options entries that open dialogs, wired to the refresh chain.
void TMainForm::WireOptions() {
    TOptionsFlow::Steps steps;
    steps.applyCurveSettings = [this] { ApplyCurveSettings(); };
    steps.refreshMainWindow = [this] { RefreshMainWindow(); };
    steps.buildAdditionalInfo = [this] { BuildAdditionalInfo(); };
    steps.layoutInformationAreas = [this] { LayoutInformationAreas(); };
    steps.informationAreaShown = [this] { return infoArea_->isVisible(); };
    auto* flow = new TOptionsFlow(this, settings_, std::move(steps));
    auto wire = [this, flow](void (TopBar::*entry)(), void (TOptionsFlow::*handler)()) {
        connect(topBar_, entry, this,
                [this, flow, handler] { Handle([flow, handler] { (flow->*handler)(); }); });
    };
    wire(&TopBar::averageLineRequested, &TOptionsFlow::AverageLineRequested);
    wire(&TopBar::lineColorsRequested, &TOptionsFlow::LineColorsRequested);
    wire(&TopBar::displayOptionsRequested, &TOptionsFlow::DisplayOptionsRequested);
    wire(&TopBar::gradationRequested, &TOptionsFlow::GradationRequested);
}

} // namespace pelmora::mainwindow

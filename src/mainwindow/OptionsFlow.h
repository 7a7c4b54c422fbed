#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace pelmora::storage {
struct AppSettings;
}

namespace pelmora::mainwindow {

// The Options menu entries that open the curves, gradation and display
// dialogs, and what a confirmed change does to the window. The frame gives it
// the steps of its refresh chain; a dialog that ends with Cancel changes
// nothing and refreshes nothing.
class OptionsFlow : public QObject {
    Q_OBJECT

public:
    struct Steps {
        // Puts the curve colours and widths of the settings onto the curves
        // (the Average width onto both persons' Average curves).
        std::function<void()> applyCurveSettings;
        // Clear the plot, RefreshView, BuildDayInfo, BuildAdditionalInfo.
        std::function<void()> refreshMainWindow;
        std::function<void()> buildAdditionalInfo;
        // Shows, hides and sizes the information areas from the settings.
        std::function<void()> layoutInformationAreas;
        // Whether the information area below the chart is shown.
        std::function<bool()> informationAreaShown;
    };

    OptionsFlow(QWidget* window, storage::AppSettings& settings, Steps steps);

    // "Average line" and "Line color and width": a change refreshes the view.
    void AverageLineRequested();
    void LineColorsRequested();
    // "Good and bad days gradation": a change rebuilds the Additional info
    // only; the chart and the Day information do not depend on the bounds.
    void GradationRequested();
    // "Display and print": a change of the display options lays the
    // information area out anew; the chart is refreshed when the area was
    // shown or hidden, since the chart's height changed with it.
    void DisplayOptionsRequested();

private:
    void RunCurvesDialog(bool averageFace);

    QWidget* window_;
    storage::AppSettings& settings_;
    Steps steps_;
};

} // namespace pelmora::mainwindow

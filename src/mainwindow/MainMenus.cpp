// The top-bar menus: their entries wired to the window, "Exit" and
// "Restore default settings", and the Options menu on the chart's right
// button.
#include "mainwindow/MainWindow.h"

#include "desktop/HelpLauncher.h"
#include "mainwindow/PersonBar.h"
#include "mainwindow/TopBar.h"
#include "platform/MessageBox.h"

#include <QMouseEvent>

namespace pelmora::mainwindow {

void MainWindow::WireMenus() {
    // The entries are enabled or disabled each time the menu opens, so a change of person needs no
    // update of the menu.
    connect(topBar_, &TopBar::biorhythmsMenuOpening, this,
            [this] { topBar_->SetOutputEntriesEnabled(ShowsFirstPerson()); });
    connect(topBar_, &TopBar::exitRequested, this, &QWidget::close);
    connect(topBar_, &TopBar::exportCrisisDaysRequested, this,
            [this] { Handle([this] { ExportCrisisDays(); }); });
    connect(topBar_, &TopBar::helpRequested, this, [this] { desktop::OpenHelp(this); });
    connect(topBar_, &TopBar::restoreDefaultsRequested, this,
            [this] { Handle([this] { RestoreDefaults(); }); });
    connect(chart_, &chart::MonthChart::mouseReleased, this, [this](QMouseEvent* event) {
        if (event->button() == Qt::RightButton) {
            // The menu opens in screen coordinates, hence the global position and not the one
            // within the chart.
            topBar_->PopupOptionsMenu(event->globalPosition().toPoint());
        }
    });
}

void MainWindow::RestoreDefaults() {
    // Cancel is the default button, so pressing Enter by reflex changes nothing; any answer but Ok
    // leaves the settings alone.
    const platform::MessageRequest question{
        "Pelmora", "Are you sure to restore all options to default?", QMessageBox::Question,
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel};
    if (platform::ShowMessage(this, question) != QMessageBox::Ok) {
        return;
    }
    // The qualifier is needed, as the plain name would find this method itself. The reset comes
    // first so that the steps below work from the default settings.
    storage::RestoreDefaults(settings_);
    ApplyCurveSettings();
    LayoutInformationAreas();
    // The plot is cleared before RefreshView, the same order as in TMainForm::RefreshMainWindow.
    chart_->ClearPlot();
    RefreshView();
    BuildAdditionalInfo();
    BuildDayInfo();
}

} // namespace pelmora::mainwindow

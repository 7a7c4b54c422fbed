// The top-bar menus: their entries wired to the window, "Exit",
// "Restore default settings" and "Language", and the Options menu on the
// chart's right button.
#include "mainwindow/MainWindow.h"

#include "desktop/HelpLauncher.h"
#include "mainwindow/PersonBar.h"
#include "mainwindow/TopBar.h"
#include "platform/MessageBox.h"
#include "storage/LanguageSetting.h"
#include "storage/ProfileFile.h"
#include "texts/Language.h"

#include <QMouseEvent>

namespace pelmora::mainwindow {

void MainWindow::WireMenus() {
    connect(topBar_, &TopBar::biorhythmsMenuOpening, this,
            [this] { topBar_->SetOutputEntriesEnabled(ShowsFirstPerson()); });
    connect(topBar_, &TopBar::exitRequested, this, &QWidget::close);
    connect(topBar_, &TopBar::exportCrisisDaysRequested, this,
            [this] { Handle([this] { ExportCrisisDays(); }); });
    // The help comes in the language the window shows, the one chosen when
    // it started.
    const QString storedLanguage = storage::StoredLanguage(*settingsFile_);
    const QString shownLanguage = texts::ShownLanguage(storedLanguage);
    connect(topBar_, &TopBar::helpRequested, this,
            [this, shownLanguage] { desktop::OpenHelp(this, {}, shownLanguage); });
    topBar_->ShowLanguageChoice(storedLanguage);
    connect(topBar_, &TopBar::languageChosen, this,
            [this](const QString& code) { Handle([this, code] { ChooseLanguage(code); }); });
    connect(topBar_, &TopBar::restoreDefaultsRequested, this,
            [this] { Handle([this] { RestoreDefaults(); }); });
    connect(chart_, &chart::MonthChart::mouseReleased, this, [this](QMouseEvent* event) {
        if (event->button() == Qt::RightButton) {
            topBar_->PopupOptionsMenu(event->globalPosition().toPoint());
        }
    });
}

// The choice is written at once; the window, built in the language of its
// start, keeps it until Pelmora starts next.
void MainWindow::ChooseLanguage(const QString& code) {
    const QString stored = storage::StoredLanguage(*settingsFile_);
    if (code == stored) {
        return;
    }
    try {
        storage::StoreLanguage(*settingsFile_, code);
    } catch (...) {
        topBar_->ShowLanguageChoice(stored);
        throw;
    }
    platform::ShowNotice(this, QStringLiteral("Pelmora"),
                         tr("The language you chose is shown when Pelmora starts next."));
}

void MainWindow::RestoreDefaults() {
    const platform::MessageRequest question{
        "Pelmora", tr("Are you sure to restore all options to default?"), QMessageBox::Question,
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel};
    if (platform::ShowMessage(this, question) != QMessageBox::Ok) {
        return;
    }
    storage::RestoreDefaults(settings_);
    ApplyCurveSettings();
    LayoutInformationAreas();
    chart_->ClearPlot();
    RefreshView();
    BuildAdditionalInfo();
    BuildDayInfo();
}

} // namespace pelmora::mainwindow

// The Persons dialog opened from the Biorhythms menu, what the window does
// for it (labels, mode and refresh follow its commands), and the report of a
// shown person whose stored birth date cannot be read.
#include "mainwindow/MainWindow.h"

#include "mainwindow/PersonBar.h"
#include "mainwindow/TopBar.h"
#include "platform/MessageBox.h"

namespace pelmora::mainwindow {

void MainWindow::WirePersonsFlow() {
    connect(topBar_, &TopBar::personsRequested, this,
            [this] { Handle([this] { OpenPersonsDialog(); }); });
}

void MainWindow::OpenPersonsDialog() {
    dialogs::ManagePersons(this, *store_, *this);
}

void MainWindow::ReportUnreadableDates() {
    for (const QString& message : birthDates_->TakeReports()) {
        platform::ShowMessage(this, {QStringLiteral("Pelmora"), message, QMessageBox::Critical,
                                     QMessageBox::Ok, QMessageBox::Ok});
    }
}

QString MainWindow::PersonCaption(int label) const {
    return personBar_->PersonName(label);
}

void MainWindow::SetPersonCaption(int label, const QString& caption) {
    personBar_->SetPersonName(label, caption);
}

bool MainWindow::IsCompatibilityMode() const {
    return personsMode_ == texts::PersonsMode::Compatibility;
}

void MainWindow::SetPersonalMode() {
    personBar_->SetCaptionMode(texts::PersonsMode::Personal);
}

} // namespace pelmora::mainwindow

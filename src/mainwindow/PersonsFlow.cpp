// The Persons dialog opened from the Biorhythms menu, what the window does
// for it (labels, mode and refresh follow its commands), and the report of a
// shown person whose stored birth date cannot be read.
#include "mainwindow/MainUnit.h"

#include "mainwindow/PersonBar.h"
#include "mainwindow/TopBar.h"
#include "platform/MessageBox.h"

namespace pelmora::mainwindow {

void TMainForm::WirePersonsFlow() {
    connect(topBar_, &TopBar::personsRequested, this,
            [this] { Handle([this] { OpenPersonsDialog(); }); });
}

void TMainForm::OpenPersonsDialog() {
    dialogs::ExecUserForm(this, *store_, *this);
}

void TMainForm::ReportUnreadableDates() {
    reportQueued_ = false;
    for (const QString& message : birthDates_->TakeReports()) {
        platform::ShowMessage(this, {QStringLiteral("Pelmora"), message, QMessageBox::Critical,
                                     QMessageBox::Ok, QMessageBox::Ok});
    }
}

QString TMainForm::PersonCaption(int label) const {
    return personBar_->PersonName(label);
}

void TMainForm::SetPersonCaption(int label, const QString& caption) {
    personBar_->SetPersonName(label, caption);
}

bool TMainForm::IsCompatibilityMode() const {
    return personsMode_ == texts::PersonsMode::Compatibility;
}

void TMainForm::SetPersonalMode() {
    personBar_->SetCaptionMode(texts::PersonsMode::Personal);
}

} // namespace pelmora::mainwindow

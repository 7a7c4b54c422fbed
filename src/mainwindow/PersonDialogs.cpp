// The person dialogs opened from the person labels: adding a person on a
// label, and the label menu's "Edit person", "Pass the test" and
// "View/Edit test results".
#include "mainwindow/MainWindow.h"

#include "dialogs/PersonEditor.h"
#include "dialogs/QuestionnaireDialog.h"
#include "dialogs/TestResultsDialog.h"
#include "mainwindow/PersonBar.h"
#include "storage/PersonStore.h"

namespace pelmora::mainwindow {

void MainWindow::WirePersonDialogs() {
    connect(personBar_, &PersonBar::addPersonRequested, this,
            [this](int person) { Handle([this, person] { AddPersonFlow(person); }); });
    connect(personBar_, &PersonBar::editPersonRequested, this,
            [this](int person) { Handle([this, person] { EditPerson(person); }); });
    connect(personBar_, &PersonBar::passTestRequested, this,
            [this](int person) { Handle([this, person] { PassTest(person); }); });
    connect(personBar_, &PersonBar::testResultsRequested, this,
            [this](int person) { Handle([this, person] { EditTestResults(person); }); });
}

void MainWindow::AddPersonFlow(int person) {
    if (!dialogs::EditPerson(this, dialogs::AddMode::Add, QString(), *store_)) {
        return;
    }
    store_->ReloadPersons();
    // A new person's section is appended at the end of the file.
    personBar_->SetPersonName(person, store_->ListPersons().last());
    dialogs::RunQuestionnaire(this, personBar_->PersonName(person), *store_);
    ApplyPersonsMode();
    RefreshMainWindow();
}

void MainWindow::EditPerson(int person) {
    if (!personBar_->ShowsPerson(person)) {
        return;
    }
    if (!dialogs::EditPerson(this, dialogs::AddMode::Edit, personBar_->PersonName(person),
                             *store_)) {
        return;
    }
    store_->ReloadPersons();
    // An edited person's section is written anew at the end of the file.
    personBar_->SetPersonName(person, store_->ListPersons().last());
    RefreshMainWindow();
}

void MainWindow::PassTest(int person) {
    if (!personBar_->ShowsPerson(person)) {
        return;
    }
    if (dialogs::RunQuestionnaire(this, personBar_->PersonName(person), *store_)) {
        RefreshMainWindow();
    }
}

void MainWindow::EditTestResults(int person) {
    if (!personBar_->ShowsPerson(person)) {
        return;
    }
    if (dialogs::EditTestResults(this, personBar_->PersonName(person), *store_)) {
        RefreshMainWindow();
    }
}

} // namespace pelmora::mainwindow

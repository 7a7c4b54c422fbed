// The person dialogs opened from the person labels: adding a person on a
// label, and the label menu's "Edit person", "Pass the test" and
// "View/Edit test results".
#include "mainwindow/MainUnit.h"

#include "dialogs/AddUnit.h"
#include "dialogs/ResUnit.h"
#include "dialogs/TestUnit.h"
#include "storage/PersonStore.h"

namespace pelmora::mainwindow {

void TMainForm::AddPersonFlow(TProLabel* label) {
    if (!dialogs::ExecAddForm(this, dialogs::AddMode::Add, QString(), *store_)) {
        return;
    }
    store_->ReloadPersons();
    // A new person's section is appended at the end of the file.
    label->SetCaption(store_->ListPersons().last());
    popupLabel_ = label;
    dialogs::ExecTestForm(this, label->Caption(), *store_);
    ApplyPersonsMode();
    RefreshMainWindow();
}

void TMainForm::EditUser1Click() {
    TProLabel* label = popupLabel_;
    if (label == nullptr || !ShowsPerson(label)) {
        return;
    }
    if (!dialogs::ExecAddForm(this, dialogs::AddMode::Edit, label->Caption(), *store_)) {
        return;
    }
    store_->ReloadPersons();
    // An edited person's section is written anew at the end of the file.
    label->SetCaption(store_->ListPersons().last());
    RefreshMainWindow();
}

void TMainForm::Passthetest1Click() {
    if (popupLabel_ == nullptr || !ShowsPerson(popupLabel_)) {
        return;
    }
    if (dialogs::ExecTestForm(this, popupLabel_->Caption(), *store_)) {
        RefreshMainWindow();
    }
}

void TMainForm::Testresults1Click() {
    if (popupLabel_ == nullptr || !ShowsPerson(popupLabel_)) {
        return;
    }
    if (dialogs::ExecResForm(this, popupLabel_->Caption(), *store_)) {
        RefreshMainWindow();
    }
}

} // namespace pelmora::mainwindow

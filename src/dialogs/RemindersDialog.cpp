/*
 * A modal form that edits reminder settings owned by the caller. The constructor fills the
 * controls from settings_ and the person lists, then reads them straight back through Shown() into
 * first_. On "Ok" AcceptChoices reads the controls again and compares the two readings to tell a
 * real change from none. The caller's settings are written at that one point, so leaving the
 * dialog another way keeps them as they were.
 */
#include "dialogs/RemindersDialog.h"

#include "controls/LabelButton.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/PersonTickList.h"
#include "model/Cycles.h"
#include "texts/ShownWords.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

namespace pelmora::dialogs {

namespace {

const QSize ClientSize(379, 260);

} // namespace

bool EditReminders(QWidget* parent, const QStringList& persons, const QStringList& watched,
                   storage::ReminderSettings& settings) {
    RemindersDialog form(parent, persons, watched, settings);
    return form.exec() == QDialog::Accepted;
}

RemindersDialog::RemindersDialog(QWidget* parent, const QStringList& persons,
                                 const QStringList& watched, storage::ReminderSettings& settings)
    : QDialog(parent), settings_(settings) {
    BuildControls(persons, watched);
    // Must follow BuildControls, since Shown() reads the boxes and the person list. The baseline
    // is what the controls show, not settings_ itself, so a difference between the list's ticked
    // names and settings_.persons does not count as a change by the user.
    first_ = Shown();
    FixDialogSize(*this, ClientSize);
    CentreOverOwner(*this);
}

QCheckBox* RemindersDialog::CycleBox(model::ComponentKind cycle) const {
    // at() checks the index: a kind that lies outside the cycles throws std::out_of_range instead
    // of reading past the array.
    return cycles_.at(model::ComponentIndex(cycle));
}

void RemindersDialog::BuildControls(const QStringList& persons, const QStringList& watched) {
    SetDialogBorder(*this);
    setWindowTitle(tr("Reminders"));

    auto* personsBox = new QGroupBox(tr("Remind of the crisis days of"), this);
    // Names are shown as the plain text they are.
    personList_ = new PersonTickList(persons, watched, personsBox);
    personList_->setObjectName("ReminderPersons");
    personList_->View()->setAccessibleName(tr("Persons to remind of"));
    auto* personsColumn = new QVBoxLayout(personsBox);
    personsColumn->addWidget(personList_);

    auto* cyclesBox = new QGroupBox(tr("Crisis days of"), this);
    auto* cyclesColumn = new QVBoxLayout(cyclesBox);
    for (const model::ComponentKind cycle : model::Cycles) {
        // A reference to the array slot, so the assignment below stores the new box in cycles_.
        // The same index picks its setting, which keeps the pairs that Shown() relies on.
        QCheckBox*& box = cycles_[model::ComponentIndex(cycle)];
        box = new QCheckBox(texts::ComponentCaption(cycle), cyclesBox);
        box->setChecked(settings_.cycles[model::ComponentIndex(cycle)]);
        cyclesColumn->addWidget(box);
    }
    cyclesColumn->addStretch(1);

    auto* whenBox = new QGroupBox(tr("Remind"), this);
    auto* whenColumn = new QVBoxLayout(whenBox);
    onTheDay_ = new QCheckBox(tr("On the day"), whenBox);
    onTheDay_->setChecked(settings_.onTheDay);
    dayBefore_ = new QCheckBox(tr("The day before"), whenBox);
    dayBefore_->setChecked(settings_.dayBefore);
    whenColumn->addWidget(onTheDay_);
    whenColumn->addWidget(dayBefore_);
    whenColumn->addStretch(1);

    auto* right = new QVBoxLayout;
    right->addWidget(cyclesBox);
    right->addWidget(whenBox);
    auto* row = new QHBoxLayout;
    row->addWidget(personsBox, 1);
    row->addLayout(right);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(10, 10, 10, 10);
    content->addLayout(row, 1);

    const OkCancelButtons buttons = LayOutWithOkCancel(*this, content, [this] { AcceptChoices(); });
    okButton_ = buttons.ok;
    cancelButton_ = buttons.cancel;
}

storage::ReminderSettings RemindersDialog::Shown() const {
    // Starting from a copy carries over whatever this dialog has no control for when the result
    // replaces settings_.
    storage::ReminderSettings shown = settings_;
    shown.persons = personList_->Ticked();
    for (std::size_t i = 0; i < cycles_.size(); ++i) {
        shown.cycles[i] = cycles_[i]->isChecked();
    }
    shown.onTheDay = onTheDay_->isChecked();
    shown.dayBefore = dayBefore_->isChecked();
    return shown;
}

void RemindersDialog::AcceptChoices() {
    const storage::ReminderSettings shown = Shown();
    // Compares end states, not clicks: clearing "On the day" and ticking it again leaves nothing
    // changed, and the dialog then ends as if cancelled.
    if (shown == first_) {
        reject();
        return;
    }
    settings_ = shown;
    accept();
}

} // namespace pelmora::dialogs

#pragma once

#include "model/Components.h"
#include "platform/FreedMemoryReturn.h"
#include "storage/ReminderSettings.h"

#include <QDialog>
#include <QStringList>
#include <array>

class QCheckBox;
class QWidget;

namespace pelmora::controls {
class LabelButton;
}

namespace pelmora::dialogs {

class PersonTickList;

// Shows "Reminders" modally, centred over parent's window: the persons
// whose crisis days are reminded of (persons: every stored person in name
// order; the watched ones are ticked and stand on top, then the others, with
// a filter field above them), the cycles, and whether the
// reminder comes on the day and the day before. On "Ok" with a change the
// choice is stored into settings (the ticked persons, in the list's order,
// from then on) and the
// result is true; "Ok" without a change, "Cancel" and the close box give
// false.
bool EditReminders(QWidget* parent, const QStringList& persons, const QStringList& watched,
                   storage::ReminderSettings& settings);

// The reminders dialog. Use EditReminders; the class is public for tests.
class RemindersDialog : public QDialog {
    Q_OBJECT

public:
    RemindersDialog(QWidget* parent, const QStringList& persons, const QStringList& watched,
                    storage::ReminderSettings& settings);

    PersonTickList* PersonList() const { return personList_; }
    QCheckBox* CycleBox(model::ComponentKind cycle) const;
    QCheckBox* OnTheDayBox() const { return onTheDay_; }
    QCheckBox* DayBeforeBox() const { return dayBefore_; }
    controls::LabelButton* OkButton() const { return okButton_; }
    controls::LabelButton* CancelButton() const { return cancelButton_; }

private:
    void BuildControls(const QStringList& persons, const QStringList& watched);
    storage::ReminderSettings Shown() const;
    void AcceptChoices();

    storage::ReminderSettings& settings_;
    storage::ReminderSettings first_;
    PersonTickList* personList_ = nullptr;
    std::array<QCheckBox*, model::CycleCount> cycles_ = {};
    QCheckBox* onTheDay_ = nullptr;
    QCheckBox* dayBefore_ = nullptr;
    controls::LabelButton* okButton_ = nullptr;
    controls::LabelButton* cancelButton_ = nullptr;
    // Hands the memory of the rows back once the dialog is gone.
    platform::FreedMemoryReturn freedMemoryReturn_;
};

} // namespace pelmora::dialogs

#pragma once

#include "platform/FreedMemoryReturn.h"
#include <QDialog>
#include <QStringList>
#include <chrono>

class QDateEdit;
class QDialogButtonBox;
class QSpinBox;

namespace pelmora::dialogs {

class PersonTickList;

// What the crisis days export covers: the months from the first day on, and
// the ticked persons in the list's order.
struct CrisisExportChoice {
    std::chrono::sys_days from{};
    int months = 12;
    QStringList persons;
};

// "Export crisis days": the first day, the number of months (1 .. 1200) and
// a list of all persons with a check box each, the checked ones on top, then
// the others, with a filter field above them. OK is
// enabled while at least one person is checked.
class CrisisExportDialog : public QDialog {
    Q_OBJECT

public:
    // persons: every person, in name order; checked: those checked at first (the persons
    // shown); from: the first day offered.
    CrisisExportDialog(QWidget* parent, const QStringList& persons, const QStringList& checked,
                       std::chrono::sys_days from);

    CrisisExportChoice Choice() const;
    PersonTickList* PersonList() const { return personList_; }

private:
    void UpdateOk();

    QDateEdit* fromEdit_ = nullptr;
    QSpinBox* monthsBox_ = nullptr;
    PersonTickList* personList_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    // Hands the memory of the rows back once the dialog is gone.
    platform::FreedMemoryReturn freedMemoryReturn_;
};

} // namespace pelmora::dialogs

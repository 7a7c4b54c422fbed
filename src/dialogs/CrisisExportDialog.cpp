/*
 * Asks for the first day, the number of months and the persons of a crisis days export, and hands
 * the answers over as one value. The constructor builds the controls from the caller's lists, and
 * each change of the ticks runs UpdateOk, so that the dialog cannot be accepted by OK with nobody
 * ticked. Choice reads the controls at the moment of the call, so the caller asks for it while the
 * dialog still exists and checks the dialog's result itself.
 */
#include "dialogs/CrisisExportDialog.h"

#include "dialogs/PersonTickList.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace pelmora::dialogs {

using namespace std::chrono;

namespace {

// A hundred years, so the box accepts 1 to 1200 months.
constexpr int MaxMonths = 1200;

QDate ToQDate(sys_days day) {
    const year_month_day ymd{day};
    return {int(ymd.year()), static_cast<int>(unsigned(ymd.month())),
            static_cast<int>(unsigned(ymd.day()))};
}

// Needs a valid date: year, month and day are put together without a check. The date field
// supplies one.
sys_days FromQDate(const QDate& date) {
    return sys_days{year{date.year()} / date.month() / date.day()};
}

} // namespace

CrisisExportDialog::CrisisExportDialog(QWidget* parent, const QStringList& persons,
                                       const QStringList& checked, sys_days from)
    : QDialog(parent) {
    setObjectName(QStringLiteral("CrisisExportDialog"));
    setWindowTitle(tr("Export crisis days"));
    fromEdit_ = new QDateEdit(ToQDate(from), this);
    fromEdit_->setObjectName(QStringLiteral("FromEdit"));
    //: how the first day is shown, in Qt's date format letters (yyyy, MM, dd)
    fromEdit_->setDisplayFormat(tr("yyyy-MM-dd"));
    fromEdit_->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    fromEdit_->setCalendarPopup(true);
    monthsBox_ = new QSpinBox(this);
    monthsBox_->setObjectName(QStringLiteral("MonthsBox"));
    monthsBox_->setRange(1, MaxMonths);
    // The default comes from a fresh CrisisExportChoice, so that the 12 months stand in one place
    // only.
    monthsBox_->setValue(CrisisExportChoice().months);
    // Names are shown as plain text: a list row never reads markup.
    personList_ = new PersonTickList(persons, checked, this);
    personList_->setObjectName(QStringLiteral("PersonList"));
    personList_->View()->setAccessibleName(tr("Persons"));
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons_->button(QDialogButtonBox::Ok)->setText(tr("Export ..."));

    auto* form = new QFormLayout;
    form->addRow(tr("From"), fromEdit_);
    form->addRow(tr("Months"), monthsBox_);
    form->addRow(tr("Persons"), personList_);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(buttons_);

    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(personList_, &PersonTickList::tickedChanged, this, &CrisisExportDialog::UpdateOk);
    // The signal reports later changes only; this call sets the button for the persons ticked at
    // the start, and leaves it disabled when there are none.
    UpdateOk();
}

// The result is the same whether the dialog was accepted or cancelled: nothing here looks at how
// it ended.
CrisisExportChoice CrisisExportDialog::Choice() const {
    CrisisExportChoice choice;
    choice.from = FromQDate(fromEdit_->date());
    choice.months = monthsBox_->value();
    choice.persons = personList_->Ticked();
    return choice;
}

void CrisisExportDialog::UpdateOk() {
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(personList_->TickedCount() > 0);
}

} // namespace pelmora::dialogs

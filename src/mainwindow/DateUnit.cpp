/*
 * Asks for a month and a year in a modal dialog and hands back the month picked, or nothing when
 * the user cancels or picks the month the period already has. ExecDateForm is the way in: it
 * builds the form, runs it and reads the result. BuildControls must run before FormCreate, which
 * fills the controls and then starts listening to them. Both buttons end in SelPerClick, which
 * alone decides between accepting and rejecting.
 */
#include "mainwindow/DateUnit.h"

#include "controls/MySpin.h"
#include "controls/ProCtrls.h"
#include "dialogs/DialogFrame.h"
#include "model/Calendar.h"
#include "platform/MenuBarHeight.h"
#include "storage/ModelText.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace pelmora::mainwindow {

using namespace std::chrono;
using controls::TProLabel;

namespace {

// A row as high as the menu bar with a label button centred in it.
QFrame* ButtonRow(TProLabel* button, QWidget* parent) {
    auto* row = new QFrame(parent);
    row->setFixedHeight(platform::MenuBarHeight(parent));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    // Adding the button to the layout also makes the row its parent, so a button created as a
    // child of the dialog moves into the row.
    layout->addWidget(button);
    layout->addStretch(1);
    return row;
}

// The cast holds for key events only, so the caller tests the event type first. Key_Enter is the
// key of the numeric pad.
bool IsReturn(QEvent* event) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

TDateForm::TDateForm(QWidget* parent, const QString& shownMonth, sys_days periodDate,
                     sys_days today)
    : QDialog(parent), periodDate_(periodDate), today_(today) {
    setObjectName("DateForm");
    setWindowTitle("Period select");
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    BuildControls();
    FormCreate(shownMonth);
}

void TDateForm::BuildControls() {
    // Both captions start empty: FormCreate sets this one, ComboBox1Change the other.
    CurPer = dialogs::MakeDialogButton(QString(), this);
    CurPer->setObjectName("CurPer");
    SelPer = dialogs::MakeDialogButton(QString(), this);
    SelPer->setObjectName("SelPer");
    connect(CurPer, &TProLabel::clicked, this, &TDateForm::CurPerClick);
    connect(SelPer, &TProLabel::clicked, this, &TDateForm::SelPerClick);
    dialogs::SetDefaultButton(*this, SelPer);

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setAccessibleName("Month");
    ComboBox1->setMaxVisibleItems(12);
    SpinEdit1 = new controls::TMySpinEdit(this);
    SpinEdit1->setObjectName("SpinEdit1");
    SpinEdit1->setAccessibleName("Year");
    SpinEdit1->SetMinValue(1);
    SpinEdit1->SetMaxValue(9999);
    SpinEdit1->setMaxLength(4);
    // Lets eventFilter see the keys before the year field handles them.
    SpinEdit1->installEventFilter(this);

    auto* fields = new QHBoxLayout();
    fields->setContentsMargins(12, 8, 12, 8);
    fields->addWidget(ComboBox1, 1);
    fields->addWidget(SpinEdit1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(ButtonRow(CurPer, this));
    column->addLayout(fields);
    column->addWidget(ButtonRow(SelPer, this));
    // The dialog keeps to its size hint, so it follows the length of the captions and cannot be
    // resized by hand.
    column->setSizeConstraint(QLayout::SetFixedSize);
}

void TDateForm::FormCreate(const QString& shownMonth) {
    for (std::string_view name : model::MonthNames) {
        ComboBox1->addItem(storage::TextOf(name));
    }
    // Connected after the names are in, because adding the first item already makes it current and
    // would raise the signal during filling.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    SpinEdit1->OnChange = [this](controls::TMySpinEdit*) { SpinEdit1Change(); };
    const auto shown = model::ParseMonthYear(shownMonth.toStdString());
    // A text that does not parse falls back to the month of the period.
    const year_month_day month = shown.value_or(year_month_day{periodDate_});
    // The names stand in calendar order, so the index is the month less one: March is 2.
    ComboBox1->setCurrentIndex(static_cast<int>(unsigned(month.month())) - 1);
    SpinEdit1->SetValue(static_cast<int>(month.year()));
    // Needed although the handlers are connected: for January index 0 is current already, so
    // setting it raises no signal.
    ComboBox1Change();

    const QString current = storage::TextOf(model::FormatMonthYear(year_month_day{today_}));
    CurPer->setToolTip(current);
    CurPer->SetCaption("Set the current period - " + current);
}

void TDateForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    dialogs::CentreOverOwner(*this);
}

// Return in the year field, which refuses the key with a beep before the
// dialog could see it, presses "Set selected period" too; elsewhere the
// dialog's default button does (SetDefaultButton), and Escape cancels.
bool TDateForm::eventFilter(QObject* watched, QEvent* event) {
    // The type test must stay ahead of IsReturn, which casts the event unchecked.
    if (watched == SpinEdit1 && event->type() == QEvent::KeyPress && IsReturn(event)) {
        SelPerClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TDateForm::ComboBox1Change() {
    // A year typed outside 1 .. 9999 is offered as the bound it stands for,
    // the one a click on the button sets.
    const QString hint = ComboBox1->currentText() + ' ' + QString::number(ShownYear());
    SelPer->setToolTip(hint);
    SelPer->SetCaption("Set selected period - " + hint);
}

void TDateForm::SpinEdit1Change() {
    ComboBox1Change();
}

int TDateForm::ShownYear() const {
    // A year typed outside 1 .. 9999 counts as the nearest bound.
    return SpinEdit1->CheckValue(SpinEdit1->Value());
}

// Builds the same "month year" text as the caption and parses it, so what is offered is what is
// set. Empty when the parser refuses the text.
std::optional<year_month_day> TDateForm::SelectedMonth() const {
    const QString text = ComboBox1->currentText() + ' ' + QString::number(ShownYear());
    return model::ParseMonthYear(text.toStdString());
}

void TDateForm::SelPerClick() {
    const std::optional<year_month_day> selected = SelectedMonth();
    const year_month_day shown{periodDate_};
    // Only year and month count, not the day. With a period in March 2024, picking March 2024
    // closes as a cancel and April 2024 is accepted. chosen_ is set before accept() ends the
    // dialog.
    if (selected && (selected->year() != shown.year() || selected->month() != shown.month())) {
        chosen_ = selected;
        accept();
    } else {
        reject();
    }
}

// Moves the fields to today and then acts as the other button, so when today lies in the period's
// own month this too closes without a result.
void TDateForm::CurPerClick() {
    const year_month_day today{today_};
    ComboBox1->setCurrentIndex(static_cast<int>(unsigned(today.month())) - 1);
    SpinEdit1->SetValue(static_cast<int>(today.year()));
    SelPerClick();
}

std::optional<year_month_day> ExecDateForm(QWidget* parent, const QString& shownMonth,
                                           sys_days periodDate, sys_days today) {
    TDateForm form(parent, shownMonth, periodDate, today);
    if (form.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return form.ChosenDate();
}

} // namespace pelmora::mainwindow

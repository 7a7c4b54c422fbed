/*
 * Asks for a month and hands it back only when it differs from the one displayed. Changes in the
 * month list and the year field both lead to MonthChosen, which rewrites the lower button's
 * caption, while chosen_ stays empty until a button is pressed. Both buttons end in
 * SelectedPeriodClick, the one place that decides between OK and Cancel. AskPeriod wraps the whole
 * run and turns Cancel into an empty result.
 */
#include "mainwindow/PeriodDialog.h"

#include "controls/LabelButton.h"
#include "controls/MonthComboBox.h"
#include "controls/WrappingSpinBox.h"
#include "dialogs/DialogFrame.h"
#include "model/Calendar.h"
#include "platform/DialogBorder.h"
#include "platform/MenuBarHeight.h"
#include "texts/ShownWords.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace pelmora::mainwindow {

using namespace std::chrono;
using controls::LabelButton;

namespace {

// A row as high as the menu bar with a label button centred in it.
QFrame* ButtonRow(LabelButton* button, QWidget* parent) {
    auto* row = new QFrame(parent);
    row->setFixedHeight(platform::MenuBarHeight(parent));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    layout->addWidget(button);
    layout->addStretch(1);
    return row;
}

// Casts without checking the type, so the caller must have made sure that the event is a key
// event. Key_Enter is the key of the numeric keypad.
bool IsReturn(QEvent* event) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

// BuildControls has to run first, because SetUpAtStart connects and fills the controls it creates.
PeriodDialog::PeriodDialog(QWidget* parent, const QString& shownMonth, sys_days periodDate,
                           sys_days today)
    : QDialog(parent), periodDate_(periodDate), today_(today) {
    setObjectName("PeriodDialog");
    setWindowTitle(tr("Period select"));
    platform::SetFixedDialogBorder(*this);
    BuildControls();
    SetUpAtStart(shownMonth);
}

void PeriodDialog::BuildControls() {
    currentPeriodButton = dialogs::MakeDialogButton(QString(), this);
    currentPeriodButton->setObjectName("currentPeriodButton");
    selectedPeriodButton = dialogs::MakeDialogButton(QString(), this);
    selectedPeriodButton->setObjectName("selectedPeriodButton");
    connect(currentPeriodButton, &LabelButton::clicked, this, &PeriodDialog::CurrentPeriodClick);
    connect(selectedPeriodButton, &LabelButton::clicked, this, &PeriodDialog::SelectedPeriodClick);
    dialogs::SetDefaultButton(*this, selectedPeriodButton);

    monthBox = new controls::MonthComboBox(tr("Month"), this);
    monthBox->setObjectName("monthBox");
    yearField = new controls::WrappingSpinBox(this);
    yearField->setObjectName("yearField");
    yearField->setAccessibleName(tr("Year"));
    yearField->SetMinValue(model::FirstYear);
    yearField->SetMaxValue(model::LastYear);
    // Four digits are enough for the last year, 9999, but still let 0 be typed, which is why
    // ShownYear limits the value again.
    yearField->setMaxLength(4);
    yearField->installEventFilter(this);

    auto* fields = new QHBoxLayout();
    fields->setContentsMargins(12, 8, 12, 8);
    fields->addWidget(monthBox, 1);
    fields->addWidget(yearField);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(ButtonRow(currentPeriodButton, this));
    column->addLayout(fields);
    column->addWidget(ButtonRow(selectedPeriodButton, this));
    // Ties the dialog to its size hint: it follows the length of the button captions and the user
    // cannot resize it.
    column->setSizeConstraint(QLayout::SetFixedSize);
}

void PeriodDialog::SetUpAtStart(const QString& shownMonth) {
    connect(monthBox, &QComboBox::currentIndexChanged, this, [this] { MonthChosen(); });
    yearField->onChange = [this](controls::WrappingSpinBox*) { YearChanged(); };
    // The caption of the navigation bar comes first; periodDate_ stands in when that text cannot
    // be read as a month and year.
    const auto shown = texts::ParseMonthYearText(shownMonth);
    const year_month_day month = shown.value_or(year_month_day{periodDate_});
    // The list counts from 0 and the calendar from 1, so September is entry 8.
    monthBox->setCurrentIndex(static_cast<int>(unsigned(month.month())) - 1);
    yearField->SetValue(static_cast<int>(month.year()));
    // Setting the index emits nothing when the entry was already the current one, so the caption
    // is brought up to date here in any case, now that month and year are both set.
    MonthChosen();

    const QString current = texts::MonthYearText(year_month_day{today_});
    currentPeriodButton->setToolTip(current);
    //: %1 today's month and year, "September 1999"
    currentPeriodButton->SetCaption(texts::FillIn(tr("Set the current period - %1"), {current}));
}

void PeriodDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    dialogs::CentreOverOwner(*this);
}

// Return in the year field, which refuses the key with a beep before the
// dialog could see it, presses "Set selected period" too; elsewhere the
// dialog's default button does (SetDefaultButton), and Escape cancels.
bool PeriodDialog::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested before IsReturn casts the event. Returning true keeps the key from the
    // field, which would otherwise beep although the dialog has already acted on it.
    if (watched == yearField && event->type() == QEvent::KeyPress && IsReturn(event)) {
        SelectedPeriodClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void PeriodDialog::MonthChosen() {
    // A year typed outside 1 .. 9999 is offered as the bound it stands for,
    // the one a click on the button sets.
    const QString hint = texts::MonthYearText(ShownMonth());
    selectedPeriodButton->setToolTip(hint);
    //: %1 the chosen month and year, "September 1999"
    selectedPeriodButton->SetCaption(texts::FillIn(tr("Set selected period - %1"), {hint}));
}

void PeriodDialog::YearChanged() {
    MonthChosen();
}

int PeriodDialog::ShownYear() const {
    // A year typed outside 1 .. 9999 counts as the nearest bound.
    return yearField->CheckValue(yearField->Value());
}

// The first day of the month chosen in the list and the year field.
year_month_day PeriodDialog::ShownMonth() const {
    // Needs a selected entry in the list: entry 0 gives month 1, but an index of -1 would give
    // month 0, which is no valid date.
    return year_month_day{std::chrono::year{ShownYear()},
                          std::chrono::month{static_cast<unsigned>(monthBox->currentIndex() + 1)},
                          std::chrono::day{1}};
}

// Goes through the same text as the button's caption and reads it back; the result is empty if
// that text does not parse, and SelectedPeriodClick then cancels.
std::optional<year_month_day> PeriodDialog::SelectedMonth() const {
    const QString text = texts::MonthYearText(ShownMonth());
    return texts::ParseMonthYearText(text);
}

void PeriodDialog::SelectedPeriodClick() {
    const std::optional<year_month_day> selected = SelectedMonth();
    const year_month_day shown{periodDate_};
    // Compares year and month only, since periodDate_ may be any day of its month. With September
    // 1999 displayed, choosing September 1999 cancels and October 1999 is accepted.
    if (selected && (selected->year() != shown.year() || selected->month() != shown.month())) {
        // Stored before accept(), so the date is there when exec() returns to AskPeriod.
        chosen_ = selected;
        accept();
    } else {
        reject();
    }
}

// Puts today's month into the fields and then takes the path of the other button, so it too ends
// with Cancel when today's month is already displayed.
void PeriodDialog::CurrentPeriodClick() {
    const year_month_day today{today_};
    monthBox->setCurrentIndex(static_cast<int>(unsigned(today.month())) - 1);
    yearField->SetValue(static_cast<int>(today.year()));
    SelectedPeriodClick();
}

// Blocks in exec() until the dialog closes; the date is returned by value, as the dialog itself
// ends with this function.
std::optional<year_month_day> AskPeriod(QWidget* parent, const QString& shownMonth,
                                        sys_days periodDate, sys_days today) {
    PeriodDialog form(parent, shownMonth, periodDate, today);
    if (form.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return form.ChosenDate();
}

} // namespace pelmora::mainwindow

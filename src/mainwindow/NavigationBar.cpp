/*
 * Keeps the displayed month, stored as its first day, and the selected day, and reports changes to
 * them by signals. The four move buttons change nothing themselves: they emit moveRequested, and
 * the window answers by calling MoveMonths, which leads to ShowMonth. ShowMonth raises
 * periodChanged and SelectColumn raises daySelected, in both cases after the fields are set, so
 * that a listener can read PeriodStart and Column at once. A change of month also renews the
 * caption, the hints and the enabled state of the buttons.
 */
#include "mainwindow/NavigationBar.h"

#include "controls/LabelButton.h"
#include "mainwindow/Bands.h"
#include "mainwindow/PeriodDialog.h"
#include "model/Age.h"
#include "model/Calendar.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/ErrorGuard.h"
#include "texts/PeriodText.h"

#include <QHBoxLayout>
#include <algorithm>

namespace pelmora::mainwindow {

using namespace std::chrono;
using controls::HoverLook;
using controls::LabelButton;

NavigationBar::NavigationBar(QWidget* parent) : QFrame(parent) {
    StyleAsBand(this, "NavigationBar");
    QHBoxLayout* row = RowLayout(this);
    previousYearButton_ = MakeBarLabel("PrevYearBtn", tr("Prev Year"), this);
    previousMonthButton_ = MakeBarLabel("PrevMonthBtn", tr("Prev Month"), this);
    periodCaption_ = MakeBarLabel("ExDate", QString(), this);
    periodCaption_->SetAutoSize(false);
    periodCaption_->SetAlignment(Qt::AlignHCenter);
    periodCaption_->setToolTip(tr("Click to select the period"));
    nextMonthButton_ = MakeBarLabel("NextMonthBtn", tr("Next Month"), this);
    nextYearButton_ = MakeBarLabel("NextYearBtn", tr("Next Year"), this);
    row->addSpacing(4);
    row->addWidget(previousYearButton_);
    row->addSpacing(12);
    row->addWidget(previousMonthButton_);
    row->addWidget(periodCaption_, 1);
    row->addWidget(nextMonthButton_);
    row->addSpacing(12);
    row->addWidget(nextYearButton_);
    row->addSpacing(4);
    const std::pair<LabelButton*, int> moves[] = {{previousYearButton_, -12},
                                                  {previousMonthButton_, -1},
                                                  {nextMonthButton_, 1},
                                                  {nextYearButton_, 12}};
    for (const auto& [button, months] : moves) {
        button->SetHoverLook(HoverLook::Button);
        // The init-capture copies the step into the lambda; a reference to the loop's binding
        // would dangle once the constructor returns.
        connect(button, &LabelButton::clicked, this,
                [this, months = months] { emit moveRequested(months); });
    }
    periodCaption_->SetHoverLook(HoverLook::Button);
    connect(periodCaption_, &LabelButton::clicked, this,
            [this] { platform::Guarded(this, [this] { ChoosePeriod(); }); });
}

int NavigationBar::DaysOfShownMonth() const {
    const year_month_day first{periodStart_};
    return model::DaysInMonth(first.year() / first.month());
}

// Sets both fields directly, since ShowMonth and SelectColumn would emit.
void NavigationBar::Start(year_month_day today) {
    periodStart_ = sys_days{today.year() / today.month() / 1};
    column_ = static_cast<int>(unsigned(today.day()));
    ShowMonthCaption();
}

void NavigationBar::ShowMonth(year_month_day month) {
    periodStart_ = sys_days{month.year() / month.month() / 1};
    // Needs the new periodStart_, from which the number of days is taken. Day 31 of January 1999
    // becomes 28 in February, and a further move to March keeps 28, because the earlier day is not
    // remembered.
    column_ = std::clamp(column_, 1, DaysOfShownMonth());
    ShowMonthCaption();
    emit periodChanged();
}

void NavigationBar::ShowMonthCaption() {
    const year_month_day first{periodStart_};
    periodCaption_->SetCaption(texts::MonthCaption(first));
    const texts::NavigationHints hints = texts::NavigationHintsFor(first);
    previousYearButton_->setToolTip(hints.prevYear);
    previousMonthButton_->setToolTip(hints.prevMonth);
    nextMonthButton_->setToolTip(hints.nextMonth);
    nextYearButton_->setToolTip(hints.nextYear);
    UpdateButtons();
}

// Only the year of the target counts: from June 9999 a move by 1 is possible, while a move by 12
// would reach the year 10000.
bool NavigationBar::CanMove(int months) const {
    const year_month_day target{model::AddMonths(periodStart_, months)};
    // The calendar of the program ends at the years 1 and 9999.
    return model::IsCalendarYear(int(target.year()));
}

void NavigationBar::MoveMonths(int months) {
    if (!CanMove(months)) {
        platform::Beep();
        return;
    }
    ShowMonth(year_month_day{model::AddMonths(periodStart_, months)});
}

// UpdateButtons uses the result without a null check, so its list of steps must keep to the four
// handled here.
LabelButton* NavigationBar::MoveButton(int months) const {
    switch (months) {
    case -12:
        return previousYearButton_;
    case -1:
        return previousMonthButton_;
    case 1:
        return nextMonthButton_;
    case 12:
        return nextYearButton_;
    default:
        return nullptr;
    }
}

// The button's enabled state already combines buttonsEnabled_ and CanMove. Emitting instead of
// calling MoveMonths keeps the keyboard on the same route through the window as a click.
void NavigationBar::PressMoveButton(int months) {
    const LabelButton* button = MoveButton(months);
    if (button != nullptr && button->isEnabled()) {
        emit moveRequested(months);
    }
}

void NavigationBar::ShowDay(year_month_day day) {
    if (!buttonsEnabled_) {
        return;
    }
    if (sys_days{day.year() / day.month() / 1} == periodStart_) {
        SelectColumn(static_cast<int>(unsigned(day.day())));
        return;
    }
    // Set before ShowMonth, whose clamp then leaves it alone because the day belongs to the new
    // month; one periodChanged covers both changes.
    column_ = static_cast<int>(unsigned(day.day()));
    ShowMonth(day);
}

void NavigationBar::SelectColumn(int column) {
    column_ = std::clamp(column, 1, DaysOfShownMonth());
    emit daySelected();
}

// An empty result, from Cancel or an unchanged month, leaves the bar as it is. ShowMonth ignores
// the day of the chosen date, so the selected day is kept where the month has it.
void NavigationBar::ChoosePeriod() {
    const sys_days today = platform::Today();
    const auto chosen = AskPeriod(window(), periodCaption_->Caption(), periodStart_, today);
    if (chosen) {
        ShowMonth(*chosen);
    }
}

void NavigationBar::SetButtonsEnabled(bool enabled) {
    buttonsEnabled_ = enabled;
    UpdateButtons();
}

// Runs after a month change as well as after SetButtonsEnabled. Reading the stored flag keeps a
// month change from enabling the buttons of a disabled bar.
void NavigationBar::UpdateButtons() {
    periodCaption_->setEnabled(buttonsEnabled_);
    for (int months : {-12, -1, 1, 12}) {
        MoveButton(months)->setEnabled(buttonsEnabled_ && CanMove(months));
    }
}

QList<QWidget*> NavigationBar::TabChain() const {
    return {previousYearButton_, previousMonthButton_, periodCaption_, nextMonthButton_,
            nextYearButton_};
}

} // namespace pelmora::mainwindow

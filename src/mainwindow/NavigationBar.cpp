/*
 * Holds the displayed month and its selected day, and turns clicks into signals for the window. A
 * click on one of the four move buttons only emits moveRequested(); the window answers by calling
 * MoveMonths(), which changes the month through ShowMonth() and so raises periodChanged(). The
 * period dialog and a ShowDay() outside the displayed month end in ShowMonth() too, while a day
 * within the month goes through SelectColumn() and daySelected(). A button is enabled when the bar
 * is enabled and its move stays within the calendar, so UpdateButtons() runs after a change of
 * either.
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
    prevYearBtn_ = MakeBarLabel("PrevYearBtn", "Prev Year", this);
    prevMonthBtn_ = MakeBarLabel("PrevMonthBtn", "Prev Month", this);
    exDate_ = MakeBarLabel("ExDate", QString(), this);
    exDate_->SetAutoSize(false);
    exDate_->SetAlignment(Qt::AlignHCenter);
    exDate_->setToolTip("Click to select the period");
    nextMonthBtn_ = MakeBarLabel("NextMonthBtn", "Next Month", this);
    nextYearBtn_ = MakeBarLabel("NextYearBtn", "Next Year", this);
    row->addSpacing(4);
    row->addWidget(prevYearBtn_);
    row->addSpacing(12);
    row->addWidget(prevMonthBtn_);
    row->addWidget(exDate_, 1);
    row->addWidget(nextMonthBtn_);
    row->addSpacing(12);
    row->addWidget(nextYearBtn_);
    row->addSpacing(4);
    const std::pair<LabelButton*, int> moves[] = {
        {prevYearBtn_, -12}, {prevMonthBtn_, -1}, {nextMonthBtn_, 1}, {nextYearBtn_, 12}};
    for (const auto& [button, months] : moves) {
        button->SetHoverLook(HoverLook::Button);
        // The number is copied into the lambda, since the loop's binding is gone by the time of
        // the click.
        connect(button, &LabelButton::clicked, this,
                [this, months = months] { emit moveRequested(months); });
    }
    exDate_->SetHoverLook(HoverLook::Button);
    // This click is handled in the bar itself; the window hears of it through periodChanged(), and
    // only if a month was chosen.
    connect(exDate_, &LabelButton::clicked, this,
            [this] { platform::Guarded(this, [this] { ChoosePeriod(); }); });
}

int NavigationBar::DaysOfShownMonth() const {
    const year_month_day first{periodStart_};
    return model::DaysInMonth(first.year() / first.month());
}

// The day needs no clamp, as it comes from the same date as the month.
void NavigationBar::Start(year_month_day today) {
    periodStart_ = sys_days{today.year() / today.month() / 1};
    column_ = static_cast<int>(unsigned(today.day()));
    ShowMonthCaption();
}

void NavigationBar::ShowMonth(year_month_day month) {
    periodStart_ = sys_days{month.year() / month.month() / 1};
    // The clamp must follow the new periodStart_, from which DaysOfShownMonth() reads the month.
    // Day 31 moved from January to February 2023 becomes 28, and a further move to March keeps 28.
    // The signal comes last, so its receivers read the new month and day together.
    column_ = std::clamp(column_, 1, DaysOfShownMonth());
    ShowMonthCaption();
    emit periodChanged();
}

void NavigationBar::ShowMonthCaption() {
    const year_month_day first{periodStart_};
    exDate_->SetCaption(texts::MonthCaption(first));
    const texts::NavigationHints hints = texts::NavigationHintsFor(first);
    prevYearBtn_->setToolTip(hints.prevYear);
    prevMonthBtn_->setToolTip(hints.prevMonth);
    nextMonthBtn_->setToolTip(hints.nextMonth);
    nextYearBtn_->setToolTip(hints.nextYear);
    UpdateButtons();
}

// From June 9999 a move by 1 reaches July 9999 and is allowed, while 12 reaches June 10000 and is
// not; from January of year 1 both backward moves end in year 0.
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

LabelButton* NavigationBar::MoveButton(int months) const {
    switch (months) {
    case -12:
        return prevYearBtn_;
    case -1:
        return prevMonthBtn_;
    case 1:
        return nextMonthBtn_;
    case 12:
        return nextYearBtn_;
    default:
        return nullptr;
    }
}

void NavigationBar::PressMoveButton(int months) {
    const LabelButton* button = MoveButton(months);
    // Another number than the four moves has no button and does nothing. The enabled state already
    // holds both conditions set by UpdateButtons().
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
    // Set before ShowMonth(), whose clamp leaves it alone because the day belongs to the new
    // month; set afterwards, the receivers of periodChanged() would still read the old day.
    column_ = static_cast<int>(unsigned(day.day()));
    ShowMonth(day);
}

void NavigationBar::SelectColumn(int column) {
    // 0 becomes 1, and 31 in a month of 30 days becomes 30. The signal is raised even when the day
    // stays the same.
    column_ = std::clamp(column, 1, DaysOfShownMonth());
    emit daySelected();
}

void NavigationBar::ChoosePeriod() {
    const sys_days today = platform::Today();
    const auto chosen = AskPeriod(window(), exDate_->Caption(), periodStart_, today);
    if (chosen) {
        ShowMonth(*chosen);
    }
}

void NavigationBar::SetButtonsEnabled(bool enabled) {
    buttonsEnabled_ = enabled;
    UpdateButtons();
}

void NavigationBar::UpdateButtons() {
    exDate_->setEnabled(buttonsEnabled_);
    for (int months : {-12, -1, 1, 12}) {
        MoveButton(months)->setEnabled(buttonsEnabled_ && CanMove(months));
    }
}

QList<QWidget*> NavigationBar::TabChain() const {
    return {prevYearBtn_, prevMonthBtn_, exDate_, nextMonthBtn_, nextYearBtn_};
}

} // namespace pelmora::mainwindow

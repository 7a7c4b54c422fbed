// The displayed month and the selected day: the navigation bar, the period
// dialog, day selection by mouse and keys, the Day information caption and
// the "Today is" label.
#include "mainwindow/MainUnit.h"

#include "mainwindow/DateUnit.h"
#include "mainwindow/TextForms.h"
#include "mainwindow/ViewBusy.h"
#include "model/Age.h"
#include "model/Calendar.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "storage/DateText.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <cmath>

namespace pelmora::mainwindow {

using namespace std::chrono;

namespace {

int DaysOf(year_month_day date) {
    return model::DaysInMonth(static_cast<int>(date.year()),
                              static_cast<int>(unsigned(date.month())));
}

// Moves of the four navigation buttons by their tags 1 .. 4.
constexpr int MonthMoves[] = {-12, -1, 1, 12};

} // namespace

// The day in the text is dropped, as periodStart_ holds the first of the month. It must be set
// before MathGrid1Click, which limits the selected column to that month's length: day 31 kept from
// March becomes day 30 in April.
void TMainForm::SetPeriod(const QString& periodText) {
    const year_month_day date{storage::TextToDate(periodText, platform::Today())};
    periodStart_ = sys_days{date.year() / date.month() / 1};
    const int year = static_cast<int>(date.year());
    const int month = static_cast<int>(unsigned(date.month()));
    PrevYearBtn->setToolTip(QString::number(year - 1));
    NextYearBtn->setToolTip(QString::number(year + 1));
    // The months wrap at the ends of the year: in January the previous one is 12, in December the
    // next one is 1.
    PrevMonthBtn->setToolTip(TextOf(model::MonthName(month == 1 ? 12 : month - 1)));
    NextMonthBtn->setToolTip(TextOf(model::MonthName(month == 12 ? 1 : month + 1)));
    // Turns the current column back into a chart position, so that MathGrid1Click keeps the
    // selected day instead of using the last mouse position. Column 5 gives 4, which becomes 5
    // again there.
    selectedX_ = MathGrid1->Column() - 1;
    MathGrid1Click();
}

int TMainForm::DaysOfShownMonth() const {
    return DaysOf(year_month_day{periodStart_});
}

// The month shown by ExDate and the chart's period text.
void TMainForm::ShowPeriod(year_month_day firstDay) {
    ExDate->SetCaption(TextOf(model::FormatMonthYear(firstDay)));
    MathGrid1->SetPeriod(storage::DateToText(sys_days{firstDay}));
    // The period is read back from the chart, so the chart must have received it first.
    SetPeriod(MathGrid1->Period());
    RefreshView();
    BuildDayInfo();
    BuildAdditionalInfo();
}

void TMainForm::NavigationClick(TProLabel* button) {
    if (!viewIdle_) {
        return;
    }
    // The starting month comes from the caption that ShowPeriod wrote; if it can't be parsed, the
    // click changes nothing.
    const auto shown = model::ParseMonthYear(ExDate->Caption().toStdString());
    if (!shown) {
        return;
    }
    // Tag 2 picks index 1, a move of -1 month, so January 2024 leads to December 2023. The clamp
    // keeps the index inside the table for a tag outside 1 to 4.
    const int move = MonthMoves[std::clamp(button->Tag(), 1, 4) - 1];
    const year_month_day target{model::AddMonths(sys_days{*shown}, move)};
    // The calendar of the program ends at the years 1 and 9999.
    if (target.year() < year{1} || target.year() > year{9999}) {
        platform::Beep();
        return;
    }
    ViewBusy busy(viewIdle_);
    ShowPeriod(target);
}

void TMainForm::ExDateClick() {
    const sys_days periodDate = storage::TextToDate(MathGrid1->Period(), platform::Today());
    const auto chosen = ExecDateForm(this, ExDate->Caption(), periodDate, platform::Today());
    if (chosen) {
        ShowPeriod(*chosen);
    }
}

// The click handler is given no position, so it relies on the x stored here by the last mouse
// move.
void TMainForm::MathGrid1MouseMove(QPoint point) {
    selectedX_ = MathGrid1->PixelToWorld(point).x();
}

void TMainForm::MathGrid1Click() {
    // Day n covers the positions from n - 1 up to n: 4.7 truncates to 4 and selects day 5.
    // Positions outside the month end up on its first or last day.
    const int column = static_cast<int>(std::trunc(selectedX_)) + 1;
    MathGrid1->SetColumn(std::clamp(column, 1, DaysOfShownMonth()));
    DrawDayNumbers();
    UpdateDayCaption();
    BuildDayInfo();
}

void TMainForm::keyPressEvent(QKeyEvent* event) {
    const int column = MathGrid1->Column();
    int next = column;
    if (event->key() == Qt::Key_Left && column > 1) {
        next = column - 1;
    } else if (event->key() == Qt::Key_Right && column < DaysOfShownMonth()) {
        next = column + 1;
    }
    // The keys leave selectedX_ alone; SetPeriod later takes the day from the chart's column.
    MathGrid1->SetColumn(next);
    DrawDayNumbers();
    UpdateDayCaption();
    if (next != column) {
        Handle([this] { BuildDayInfo(); });
    }
    // Arrow keys stop here even at the ends of the month, where the column can't move.
    if (event->key() != Qt::Key_Left && event->key() != Qt::Key_Right) {
        QWidget::keyPressEvent(event);
    }
}

// The chart draws the day numbers under the plot, the selected one in its
// day colour; repainting it shows the new selection.
void TMainForm::DrawDayNumbers() {
    MathGrid1->update();
}

void TMainForm::UpdateDayCaption() {
    const int lastDay = DaysOfShownMonth();
    if (MathGrid1->Column() > lastDay) {
        MathGrid1->SetColumn(lastDay);
    }
    const year_month_day first{periodStart_};
    const int column = std::max(1, MathGrid1->Column());
    const sys_days day = periodStart_ + days{column - 1};
    // The first arg call fills %1 to %3 in one pass; the next two fill the lowest mark left, so %4
    // gets the day and %5 the year. Day 7 reads 07.
    DayLabel->SetCaption(
        QString("Day info - %1, %2 %3%4, %5")
            .arg(TextOf(model::WeekdayName(day)),
                 TextOf(model::MonthName(static_cast<int>(unsigned(first.month())))),
                 column < 10 ? "0" : "")
            .arg(column)
            .arg(static_cast<int>(first.year())));
}

void TMainForm::UpdateTodayLabel() {
    todayShown_ = platform::Today();
    Today->SetCaption("Today is " + TextOf(model::FormatLongDate(todayShown_)));
}

void TMainForm::WireNavigation() {
    for (TProLabel* button : {PrevYearBtn, PrevMonthBtn, NextMonthBtn, NextYearBtn}) {
        connect(button, &TProLabel::clicked, this,
                [this, button] { Handle([this, button] { NavigationClick(button); }); });
    }
    connect(ExDate, &TProLabel::clicked, this, [this] { Handle([this] { ExDateClick(); }); });
    connect(MathGrid1, &chart::TMathGrid::mouseMoved, this,
            [this](QMouseEvent* event) { MathGrid1MouseMove(event->position().toPoint()); });
    connect(MathGrid1, &chart::TMathGrid::clicked, this,
            [this] { Handle([this] { MathGrid1Click(); }); });
}

} // namespace pelmora::mainwindow

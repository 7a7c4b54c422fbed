// The displayed month and the selected day: the navigation bar's moves, day
// selection on the chart by mouse and by the arrow keys.
#include "mainwindow/MainUnit.h"

#include "mainwindow/NavigationBar.h"
#include "mainwindow/ViewBusy.h"
#include "platform/Clock.h"
#include "storage/DateText.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <cmath>

namespace pelmora::mainwindow {

void TMainForm::WireNavigation() {
    connect(navigationBar_, &NavigationBar::moveRequested, this,
            [this](int months) { Handle([this, months] { MoveMonths(months); }); });
    connect(navigationBar_, &NavigationBar::periodChanged, this,
            [this] { Handle([this] { ShowPeriod(); }); });
    connect(navigationBar_, &NavigationBar::daySelected, this,
            [this] { Handle([this] { ShowSelectedDay(); }); });
    connect(MathGrid1, &chart::TMathGrid::mouseMoved, this, [this](QMouseEvent* event) {
        selectedX_ = MathGrid1->PixelToWorld(event->position().toPoint()).x();
    });
    connect(MathGrid1, &chart::TMathGrid::clicked, this,
            [this] { navigationBar_->SelectColumn(static_cast<int>(std::trunc(selectedX_)) + 1); });
}

void TMainForm::MoveMonths(int months) {
    if (!viewIdle_) {
        return;
    }
    ViewBusy busy(viewIdle_);
    navigationBar_->MoveMonths(months);
}

// A new month: the chart's period and day, the curves and both texts.
void TMainForm::ShowPeriod() {
    MathGrid1->SetPeriod(storage::DateToText(navigationBar_->PeriodStart()));
    ShowSelectedDay();
    RefreshView();
    BuildAdditionalInfo();
}

// Another day of the same month: the day numbers, the caption and the Day
// information.
void TMainForm::ShowSelectedDay() {
    MathGrid1->SetColumn(navigationBar_->Column());
    // The chart draws the day numbers under the plot, the selected one in its
    // day colour; repainting it shows the new selection.
    MathGrid1->update();
    UpdateDayCaption();
    BuildDayInfo();
}

// Keys of the window, the same ways as the buttons: Left and Right select
// the day before and after, within the month; Page Up and Page Down move a
// month, with Ctrl a year; Home shows today's month with today selected; End
// and Ctrl+End select the month's last day, Ctrl+Home its first.
void TMainForm::keyPressEvent(QKeyEvent* event) {
    const int column = navigationBar_->Column();
    const int lastDay = navigationBar_->DaysOfShownMonth();
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    switch (event->key()) {
    case Qt::Key_Left:
        if (column > 1) {
            navigationBar_->SelectColumn(column - 1);
        }
        break;
    case Qt::Key_Right:
        if (column < lastDay) {
            navigationBar_->SelectColumn(column + 1);
        }
        break;
    case Qt::Key_PageUp:
        navigationBar_->PressMoveButton(ctrl ? -12 : -1);
        break;
    case Qt::Key_PageDown:
        navigationBar_->PressMoveButton(ctrl ? 12 : 1);
        break;
    case Qt::Key_Home:
        if (ctrl) {
            navigationBar_->SelectColumn(1);
        } else if (viewIdle_) {
            ViewBusy busy(viewIdle_);
            navigationBar_->ShowDay(std::chrono::year_month_day{platform::Today()});
        }
        break;
    case Qt::Key_End:
        navigationBar_->SelectColumn(lastDay);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace pelmora::mainwindow

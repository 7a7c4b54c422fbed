// The displayed month and the selected day: the navigation bar's moves, day
// selection on the chart by mouse and by the arrow keys.
#include "mainwindow/MainWindow.h"

#include "mainwindow/NavigationBar.h"
#include "mainwindow/ViewBusy.h"
#include "platform/Clock.h"
#include "storage/DateText.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <cmath>

namespace pelmora::mainwindow {

void MainWindow::WireNavigation() {
    connect(navigationBar_, &NavigationBar::moveRequested, this,
            [this](int months) { Handle([this, months] { MoveMonths(months); }); });
    connect(navigationBar_, &NavigationBar::periodChanged, this,
            [this] { Handle([this] { ShowPeriod(); }); });
    connect(navigationBar_, &NavigationBar::daySelected, this,
            [this] { Handle([this] { ShowSelectedDay(); }); });
    connect(chart_, &chart::MonthChart::mouseMoved, this, [this](QMouseEvent* event) {
        selectedX_ = chart_->PixelToWorld(event->position().toPoint()).x();
    });
    connect(chart_, &chart::MonthChart::clicked, this,
            [this] { navigationBar_->SelectColumn(static_cast<int>(std::trunc(selectedX_)) + 1); });
}

void MainWindow::MoveMonths(int months) {
    if (!viewIdle_) {
        return;
    }
    ViewBusy busy(viewIdle_);
    navigationBar_->MoveMonths(months);
}

// A new month: the chart's period and day, the curves and both texts.
void MainWindow::ShowPeriod() {
    chart_->SetPeriod(storage::DateToText(navigationBar_->PeriodStart()));
    ShowSelectedDay();
    RefreshView();
    BuildAdditionalInfo();
}

// Another day of the same month: the day numbers, the caption and the Day
// information.
void MainWindow::ShowSelectedDay() {
    chart_->SetColumn(navigationBar_->Column());
    // The chart draws the day numbers under the plot, the selected one in its
    // day colour; repainting it shows the new selection.
    chart_->update();
    UpdateDayCaption();
    BuildDayInfo();
}

// Keys of the window, the same ways as the buttons: Left and Right select
// the day before and after, within the month; Page Up and Page Down move a
// month, with Ctrl a year; Home shows today's month with today selected; End
// and Ctrl+End select the month's last day, Ctrl+Home its first.
void MainWindow::keyPressEvent(QKeyEvent* event) {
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

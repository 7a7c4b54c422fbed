// The displayed month and the selected day: the navigation bar's moves, day
// selection on the chart by mouse and by the arrow keys.
#include "mainwindow/MainUnit.h"

#include "mainwindow/NavigationBar.h"
#include "mainwindow/ViewBusy.h"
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

void TMainForm::keyPressEvent(QKeyEvent* event) {
    const int column = navigationBar_->Column();
    if (event->key() == Qt::Key_Left && column > 1) {
        navigationBar_->SelectColumn(column - 1);
    } else if (event->key() == Qt::Key_Right && column < navigationBar_->DaysOfShownMonth()) {
        navigationBar_->SelectColumn(column + 1);
    } else if (event->key() != Qt::Key_Left && event->key() != Qt::Key_Right) {
        QWidget::keyPressEvent(event);
    }
}

} // namespace pelmora::mainwindow

// The best and worst days search: the search link of the information area
// opens the search window (made on first use and kept), and a double click on
// a found day shows that day here.
#include "mainwindow/MainWindow.h"

#include "dialogs/SearchWindow.h"
#include "mainwindow/InfoArea.h"
#include "mainwindow/NavigationBar.h"
#include "mainwindow/PersonBar.h"

#include <QCloseEvent>

namespace pelmora::mainwindow {

using namespace std::chrono;

void MainWindow::WireSearch() {
    connect(infoArea_, &InfoArea::searchRequested, this,
            [this] { Handle([this] { SearchLabelClick(); }); });
}

void MainWindow::SearchLabelClick() {
    if (searchWindow_ == nullptr) {
        const year_month_day shown{navigationBar_->PeriodStart()};
        // Each search is made for the first person shown when it starts.
        searchWindow_ = new dialogs::SearchWindow(
            this, settings_, *settingsFile_, *store_, [this] { return personBar_->PersonName(1); },
            shown.year() / shown.month());
        connect(searchWindow_, &dialogs::SearchWindow::daySelected, this,
                [this](year_month_day day) { Handle([this, day] { GoToFoundDay(day); }); });
    }
    searchWindow_->ShowActive();
}

// The month of the day with the day selected, then the whole refresh chain.
void MainWindow::GoToFoundDay(year_month_day day) {
    navigationBar_->ShowMonth(day.year() / day.month() / 1);
    navigationBar_->SelectColumn(int(unsigned(day.day())));
}

// The main window closes: a running search ends after its current month, and
// the search window hands its fields to the settings before they are saved.
void MainWindow::CloseSearch() {
    if (searchWindow_ == nullptr) {
        return;
    }
    searchWindow_->StopSearch();
    if (searchWindow_->isVisible()) {
        searchWindow_->close();
    }
}

} // namespace pelmora::mainwindow

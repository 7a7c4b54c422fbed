#pragma once

#include "texts/SearchExport.h"

#include <QDialog>
#include <QString>
#include <chrono>
#include <functional>

class QComboBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QListView;
class QSpinBox;

namespace pelmora::controls {
class LabelButton;
}

namespace pelmora::storage {
struct AppSettings;
class PersonStore;
class ProfileFile;
} // namespace pelmora::storage

namespace pelmora::dialogs {

class DayListModel;
class SearchButton;

// "Search of the best and worst days": the modeless window around the best
// and worst days search. It is made once and kept; closing hides it.
//
// The best and worst thresholds are the fifth gradation pair of settings (in
// memory, taken when the window is made and put back when it is closed);
// "Search"/"YearForward" is read from settingsFile when the window is made and
// written there when it is closed. The month and year to search from start at
// shownMonth, the month the main window shows. Each search is made for the person
// that firstPerson() names when it starts (no person, or one that is not in
// the store, searches with the defaults: born today, all results 50).
//
// A double click on a found day raises daySelected. Escape ends a running
// search after its current month. The found days can be saved as CSV and as
// an iCalendar file.
class SearchWindow : public QDialog {
    Q_OBJECT

public:
    SearchWindow(QWidget* mainWindow, storage::AppSettings& settings,
                 storage::ProfileFile& settingsFile, storage::PersonStore& persons,
                 std::function<QString()> firstPerson, std::chrono::year_month shownMonth);
    ~SearchWindow() override;

    // Shows the window (raised and active).
    void ShowActive();
    bool Searching() const { return searching_; }
    // Asks a running search to end after its current month.
    void StopSearch();

signals:
    // A found day was double clicked.
    void daySelected(std::chrono::year_month_day day);
    // A search ended (span done, stopped, or failed).
    void searchFinished();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SetListCaptions(const QString& best, const QString& worst);
    void BuildControls();
    // The parts of the window, top to bottom: the frame of the two ranges,
    // the span of the search, the start button, the bar over the lists and
    // the two lists.
    QFrame* BuildBounds();
    QGridLayout* BuildSpan();
    void BuildSearchButton();
    QFrame* BuildHeaderBar();
    QHBoxLayout* BuildLists();
    void SetUpAtStart(std::chrono::year_month shownMonth);
    void FormDeactivate();
    void StartSearch();
    void RunSearch();
    void FinishSearch(model::SearchResult* result);
    void ChooseActivatedDay(const QModelIndex& index);
    void ResetLists();
    void UpdateExportButtons();
    void ExportCsvClick();
    void ExportICalendarClick();
    void
    ExportFoundDays(const QString& title, const QString& suffix, const QString& filter,
                    const std::function<std::string(const std::vector<texts::FoundDay>&)>& build);

    storage::AppSettings& settings_;
    storage::ProfileFile& settingsFile_;
    storage::PersonStore& persons_;
    std::function<QString()> firstPerson_;

    QSpinBox* best_ = nullptr;
    QSpinBox* worst_ = nullptr;
    QComboBox* monthBox_ = nullptr;
    QSpinBox* yearBox_ = nullptr;
    QSpinBox* yearCount_ = nullptr;
    SearchButton* searchButton_ = nullptr;
    controls::LabelButton* bestHeader_ = nullptr;  // BestHeader
    controls::LabelButton* worstHeader_ = nullptr; // WorstHeader
    QListView* bestList_ = nullptr;
    QListView* worstList_ = nullptr;
    DayListModel* bestDays_ = nullptr;
    DayListModel* worstDays_ = nullptr;
    controls::LabelButton* exportCsvButton_ = nullptr;
    controls::LabelButton* exportICalendarButton_ = nullptr;

    bool searching_ = false;
    bool stopRequested_ = false;
    bool topMost_ = false;
    // Who the listed days were found for, for the export.
    texts::SearchSubject subject_;
    QString subjectName_;
};

} // namespace pelmora::dialogs

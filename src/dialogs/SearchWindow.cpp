/*
 * A modeless window that searches a span of years for days past a best or a worst threshold and
 * lists both kinds side by side. The search runs in the GUI thread: RunSearch gives the model
 * hooks, and afterMonth updates the button and processes events, so clicks, Escape and closing are
 * handled while RunSearch is still on the stack. searching_ and stopRequested_ carry the state
 * between those nested handlers and the search. FinishSearch fills the two list models, from which
 * activation and export take their dates, while subject_ and subjectName_ keep whose days they
 * are.
 */
#include "dialogs/SearchWindow.h"

#include "controls/ExportFileDialog.h"
#include "controls/LabelButton.h"
#include "controls/MonthComboBox.h"
#include "dialogs/DayListModel.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/SearchButton.h"
#include "model/Calendar.h"
#include "model/Cycles.h"
#include "platform/Clock.h"
#include "platform/ErrorGuard.h"
#include "platform/MenuBarHeight.h"
#include "platform/OwnedWindows.h"
#include "storage/AppSettings.h"
#include "storage/FileFolders.h"
#include "storage/ModelText.h"
#include "storage/PersonStore.h"
#include "storage/SearchSettings.h"
#include "storage/WholeFile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace pelmora::dialogs {

namespace {

const QSize ClientSize(268, 336);
// SetUpAtStart shows this pair of settings_.gradationBounds and closeEvent writes it back; the
// other pairs are not touched here.
constexpr int SearchPair = model::ComponentCount - 1; // the fifth gradation pair
constexpr int StartButtonHeight = 23;

QLabel* MakeText(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // By default QLabel guesses the format from the text; plain text shows characters such as "<"
    // as they are.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QSpinBox* MakeSpin(const char* name, const QString& caption, int min, int max, int digits,
                   QWidget* parent) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QLatin1String(name));
    spin->setAccessibleName(caption);
    spin->setRange(min, max);
    // A value typed beyond the range is brought to the nearest bound.
    spin->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    // The spin box's own lineEdit() is protected, so the field is found as a child. The limit
    // stops extra digits while typing: two digits leave no way to enter 100.
    spin->findChild<QLineEdit*>()->setMaxLength(digits);
    return spin;
}

QListView* MakeList(const char* name, DayListModel* days, QWidget* parent) {
    auto* list = new QListView(parent);
    list->setObjectName(QLatin1String(name));
    list->setModel(days);
    list->setFrameShape(QFrame::NoFrame);
    // Every row has the height of one text line: the view need not measure
    // hundreds of thousands of rows.
    list->setUniformItemSizes(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // An explicit minimum overrides the view's larger size hint, so the lists do not push up the
    // window's minimum size that SetUpAtStart reads.
    list->setMinimumSize(1, 1);
    // Item views fill their background with the Base colour; giving it the button colour makes the
    // list look like part of the window.
    QPalette face = list->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    list->setPalette(face);
    return list;
}

controls::LabelButton* MakeHeader(const char* name, const QString& caption, QWidget* parent) {
    auto* header = new controls::LabelButton(caption, parent);
    header->setObjectName(QLatin1String(name));
    header->SetAutoSize(false);
    header->SetVerticalAlignment(controls::VerticalPlacement::Center);
    return header;
}

} // namespace

SearchWindow::SearchWindow(QWidget* mainWindow, storage::AppSettings& settings,
                           storage::ProfileFile& settingsFile, storage::PersonStore& persons,
                           std::function<QString()> firstPerson, std::chrono::year_month shownMonth)
    : QDialog(mainWindow), settings_(settings), settingsFile_(settingsFile), persons_(persons),
      firstPerson_(std::move(firstPerson)) {
    // The controls come first: SetUpAtStart puts values into them and takes the window's size from
    // the finished layout.
    BuildControls();
    SetUpAtStart(shownMonth);
}

SearchWindow::~SearchWindow() = default;

void SearchWindow::BuildControls() {
    setObjectName(QStringLiteral("SearchWindow"));
    SetDialogBorder(*this);
    setWindowTitle(tr("Search of the best and worst days"));
    // The main window stays usable beside this one, so the events processed during a search can
    // include input to the main window.
    setModal(false);

    QFrame* bounds = BuildBounds();
    QGridLayout* span = BuildSpan();
    BuildSearchButton();
    QFrame* headerBar = BuildHeaderBar();
    QHBoxLayout* lists = BuildLists();

    auto* content = new QVBoxLayout;
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    auto* top = new QVBoxLayout;
    top->setContentsMargins(6, 6, 6, 0);
    top->addWidget(bounds);
    content->addLayout(top);
    content->addLayout(span);
    content->addWidget(searchButton_);
    content->addWidget(headerBar);
    content->addLayout(lists, 1);

    exportCsvButton_ = MakeDialogButton(tr("Export CSV..."), this);
    exportCsvButton_->setObjectName(QStringLiteral("ExportCsvBtn"));
    exportICalendarButton_ = MakeDialogButton(tr("Export iCalendar..."), this);
    exportICalendarButton_->setObjectName(QStringLiteral("ExportICalendarBtn"));
    connect(exportCsvButton_, &controls::LabelButton::clicked, this, &SearchWindow::ExportCsvClick);
    connect(exportICalendarButton_, &controls::LabelButton::clicked, this,
            &SearchWindow::ExportICalendarClick);
    LayOutWithButtonBar(*this, content, exportCsvButton_, exportICalendarButton_);
    // Comes last because it needs both list models and both buttons. The lists are still empty, so
    // the buttons start disabled.
    UpdateExportButtons();
}

QFrame* SearchWindow::BuildBounds() {
    // The two threshold ranges in a frame of thin lines: best left, worst right.
    auto* bounds = new QFrame(this);
    bounds->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The two ranges leave out 50: the best bound is at least 51 and the worst at most 49, so they
    // cannot cross.
    best_ = MakeSpin("Best", tr("Best days from"), 51, 99, 2, bounds);
    worst_ = MakeSpin("Worst", tr("Worst days to"), 1, 49, 2, bounds);
    auto* boundsGrid = new QGridLayout(bounds);
    boundsGrid->setContentsMargins(6, 4, 6, 4);
    boundsGrid->setVerticalSpacing(4);
    boundsGrid->setHorizontalSpacing(12);
    boundsGrid->addWidget(MakeText(tr("Range of best days, %"), bounds), 0, 0);
    boundsGrid->addWidget(MakeText(tr("Range of worst days, %"), bounds), 0, 1);
    auto* bestRow = new QHBoxLayout;
    bestRow->setSpacing(4);
    //: before the field of the best days' lower bound: "from <field> to 100%"
    bestRow->addWidget(MakeText(tr("from"), bounds));
    bestRow->addWidget(best_);
    //: after the field of the best days' lower bound: "from <field> to 100%"
    bestRow->addWidget(MakeText(tr("to 100%"), bounds));
    bestRow->addStretch(1);
    auto* worstRow = new QHBoxLayout;
    worstRow->setSpacing(4);
    //: before the field of the worst days' upper bound: "from 0% to <field>"
    worstRow->addWidget(MakeText(tr("from  0%  to"), bounds));
    worstRow->addWidget(worst_);
    worstRow->addStretch(1);
    boundsGrid->addLayout(bestRow, 1, 0);
    boundsGrid->addLayout(worstRow, 1, 1);
    return bounds;
}

QGridLayout* SearchWindow::BuildSpan() {
    monthBox_ = new controls::MonthComboBox(tr("Search since month"), this);
    monthBox_->setObjectName(QStringLiteral("MonthBox"));
    yearBox_ =
        MakeSpin("YearBox", tr("Search since year"), model::FirstYear, model::LastYear, 4, this);
    yearCount_ = MakeSpin("YearCount", tr("Years forward"), 1, 999, 3, this);
    auto* spanGrid = new QGridLayout;
    spanGrid->setContentsMargins(6, 6, 6, 6);
    spanGrid->setHorizontalSpacing(6);
    spanGrid->setVerticalSpacing(4);
    spanGrid->addWidget(MakeText(tr("Search since"), this), 0, 0);
    spanGrid->addWidget(monthBox_, 0, 1);
    spanGrid->addWidget(yearBox_, 0, 2);
    spanGrid->addWidget(MakeText(tr("Years forward"), this), 1, 0);
    spanGrid->addWidget(yearCount_, 1, 1);
    spanGrid->setColumnStretch(1, 1);
    return spanGrid;
}

void SearchWindow::BuildSearchButton() {
    searchButton_ = new SearchButton(this);
    searchButton_->setObjectName(QStringLiteral("FindBtn"));
    searchButton_->SetAlignment(Qt::AlignHCenter);
    searchButton_->SetVerticalAlignment(controls::VerticalPlacement::Center);
    searchButton_->setCursor(Qt::PointingHandCursor);
    searchButton_->SetHoverLook(controls::HoverLook::DialogButton);
    // Grows with the font: a text height of 13 gives max(23, 21) = 23, a height of 18 gives
    // max(23, 26) = 26.
    searchButton_->setFixedHeight(
        std::max(StartButtonHeight, searchButton_->fontMetrics().height() + 8));
    connect(searchButton_, &controls::LabelButton::clicked, this, &SearchWindow::StartSearch);
    SetDefaultButton(*this, searchButton_);
}

QFrame* SearchWindow::BuildHeaderBar() {
    // The header bar over the two lists, as high as the menu bar.
    auto* headerBar = new QFrame(this);
    headerBar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    headerBar->setFixedHeight(platform::MenuBarHeight(this));
    bestHeader_ = MakeHeader("BestHeader", texts::FoundDaysHeader(true), headerBar);
    worstHeader_ = MakeHeader("WorstHeader", texts::FoundDaysHeader(false), headerBar);
    auto* headerRow = new QHBoxLayout(headerBar);
    headerRow->setContentsMargins(4, 0, 0, 0);
    headerRow->setSpacing(0);
    headerRow->addWidget(bestHeader_, 1);
    headerRow->addWidget(worstHeader_, 1);
    return headerBar;
}

QHBoxLayout* SearchWindow::BuildLists() {
    bestDays_ = new DayListModel(this);
    worstDays_ = new DayListModel(this);
    bestList_ = MakeList("BestList", bestDays_, this);
    worstList_ = MakeList("WorstList", worstDays_, this);
    // Sets the headers as well as the lists' accessible names, so BuildHeaderBar has to run before
    // this method.
    SetListCaptions(texts::FoundDaysHeader(true), texts::FoundDaysHeader(false));
    // A double click or Return on a found day (the lists' activation).
    connect(bestList_, &QListView::activated, this, &SearchWindow::ChooseActivatedDay);
    connect(worstList_, &QListView::activated, this, &SearchWindow::ChooseActivatedDay);
    auto* lists = new QHBoxLayout;
    lists->setSpacing(0);
    lists->addWidget(bestList_, 1);
    lists->addWidget(worstList_, 1);
    return lists;
}

void SearchWindow::SetUpAtStart(std::chrono::year_month shownMonth) {
    // Takes the larger value in each direction: a hint of 300 x 320 against 268 x 336 gives 300 x
    // 336, so longer translated captions still fit.
    setFixedSize(ClientSize.expandedTo(minimumSizeHint()));
    CentreOverOwner(*this);
    // setValue brings a stored bound into the field's range, so a 50 would show as 51, and
    // closeEvent would then store 51.
    best_->setValue(settings_.gradationBounds.goodBound[SearchPair]);
    worst_->setValue(settings_.gradationBounds.badBound[SearchPair]);
    yearCount_->setValue(storage::ReadSearchYearForward(settingsFile_));
    // Months count from 1 and list entries from 0: March is entry 2. RunSearch adds the 1 back.
    monthBox_->setCurrentIndex(static_cast<int>(unsigned(shownMonth.month())) - 1);
    yearBox_->setValue(int(shownMonth.year()));
}

void SearchWindow::ShowActive() {
    // Works for a window hidden by closeEvent as well as for one behind others. It has to be
    // visible before it can be raised and activated.
    show();
    raise();
    activateWindow();
}

void SearchWindow::StopSearch() {
    // Only leaves a request; the afterMonth hook in RunSearch passes it to the model when it next
    // returns.
    stopRequested_ = true;
}

void SearchWindow::keyPressEvent(QKeyEvent* event) {
    // Escape stops a running search and leaves the window open; without a
    // search it closes the window, as in every other dialog.
    if (event->key() == Qt::Key_Escape) {
        // During a search the key arrives through the processEvents call in the afterMonth hook.
        // Otherwise close() leads through closeEvent, which stores the fields and clears the
        // lists.
        if (searching_) {
            StopSearch();
        } else {
            close();
        }
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void SearchWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // ActivationChange comes on gaining and on losing the activation, and isActiveWindow() filters
    // out the gain. The zero timer puts FormDeactivate off until control is back in the event
    // loop.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible() &&
        !topMost_) {
        // Not while the activation is being handed on.
        QTimer::singleShot(0, this, &SearchWindow::FormDeactivate);
    }
}

void SearchWindow::FormDeactivate() {
    // Checked again because the window may have been hidden since the timer was set, or an earlier
    // timer may have done the work. topMost_ is not cleared afterwards, so the change is made
    // once.
    if (topMost_ || !isVisible()) {
        return;
    }
    // Above every other window from now on, at its place and size, without
    // taking the activation back. The native window stays the same, so the
    // dialogs it has open stay attached to it, above it.
    topMost_ = true;
    platform::MakeTopMost(*this);
}

void SearchWindow::closeEvent(QCloseEvent* event) {
    // Takes over text still being typed. A lone "5" in the best field is incomplete for 51 to 99,
    // and value() would give the earlier number; interpreting it first brings it to 51.
    yearCount_->interpretText();
    best_->interpretText();
    worst_->interpretText();
    settings_.gradationBounds.goodBound[SearchPair] = best_->value();
    settings_.gradationBounds.badBound[SearchPair] = worst_->value();
    // The result is not used: the window closes even if the year count could not be written. The
    // bounds above go into the shared settings_ object, not through this write.
    platform::Guarded(
        this, [this] { storage::WriteSearchYearForward(settingsFile_, yearCount_->value()); });
    ResetLists();
    // Hidden, not destroyed; a running search goes on and fills the hidden
    // lists.
    QDialog::closeEvent(event);
}

void SearchWindow::ResetLists() {
    bestDays_->Clear();
    worstDays_->Clear();
    SetListCaptions(texts::FoundDaysHeader(true), texts::FoundDaysHeader(false));
    // Follows the clearing, since it decides by the row counts.
    UpdateExportButtons();
}

void SearchWindow::UpdateExportButtons() {
    // searching_ is tested too, so lists filled later than the last update cannot enable an export
    // in the middle of a search.
    const bool found = !searching_ && (bestDays_->rowCount() > 0 || worstDays_->rowCount() > 0);
    exportCsvButton_->setEnabled(found);
    exportICalendarButton_->setEnabled(found);
}

void SearchWindow::StartSearch() {
    // One search at a time: a click while one runs is ignored.
    if (searching_) {
        return;
    }
    // Set before events are processed below: a second click delivered there enters this method
    // again and returns at the check above. ResetLists also sees it and keeps the export buttons
    // disabled.
    searching_ = true;
    ResetLists();
    // Cleared before processEvents, so a stop left from an earlier search is dropped while an
    // Escape handled there still counts for this one.
    stopRequested_ = false;
    // Lets the emptied lists and headers be painted before the search takes over the thread.
    QCoreApplication::processEvents();
    RunSearch();
}

void SearchWindow::RunSearch() {
    // Values typed beyond a field's range count brought into it.
    for (QSpinBox* spin : {best_, worst_, yearBox_, yearCount_}) {
        spin->interpretText();
    }
    // Read once, so the whole search and the later export stay with this person even if the main
    // window's list changes meanwhile. Without a callback the name is empty.
    const QString name = firstPerson_ ? firstPerson_() : QString();
    texts::SearchSubject subject;
    model::SearchInputs inputs;
    inputs.startMonth = monthBox_->currentIndex() + 1;
    inputs.startYear = yearBox_->value();
    inputs.yearsForward = yearCount_->value();
    model::SearchResult result;
    // Stays false when something inside Guarded fails, and FinishSearch then gets a null pointer,
    // not an unfinished result.
    bool searched = false;
    searchButton_->StartProgress();
    platform::Guarded(this, [&] {
        // The store is read inside the guard, so a failed read still leads on to FinishSearch,
        // which restores the button and clears searching_.
        inputs.scores = persons_.ReadTestResults(name);
        for (int i = 0; i < model::CycleCount; ++i) {
            inputs.average.members[i] = settings_.componentsInAverage[i];
        }
        inputs.average.useTestResults = settings_.useTestResults;
        // The subject takes the same scores and average settings as the search, so an export
        // describes the days by the data they were found with.
        subject.scores = inputs.scores;
        subject.average = inputs.average;

        model::SearchHooks hooks;
        // The date is kept in subject on its way to the model, which spares a second read that
        // might give another date.
        hooks.readBirthDate = [&] {
            subject.birth = persons_.ReadBirthDate(name, platform::Today());
            return subject.birth;
        };
        // The thresholds are read from the fields at the moment the model asks, unlike the span,
        // which was copied into inputs before the start.
        hooks.bestThreshold = [this] { return best_->value(); };
        hooks.worstThreshold = [this] { return worst_->value(); };
        // The order matters: ShowProgress may ask for a repaint, processEvents carries it out and
        // delivers input, and the stop flag is read last, so an Escape handled just now is
        // returned at once.
        hooks.afterMonth = [this](std::int64_t days, std::int64_t total) {
            searchButton_->ShowProgress(days, total);
            QCoreApplication::processEvents();
            return stopRequested_;
        };
        result = model::SearchBestWorstDays(inputs, hooks);
        searched = true;
    });
    // Set after a failure too, which is harmless to the export: the lists were emptied at the
    // start and an export without rows is refused.
    subject_ = subject;
    subjectName_ = name;
    FinishSearch(searched ? &result : nullptr);
}

void SearchWindow::FinishSearch(model::SearchResult* result) {
    // Cleared first, because UpdateExportButtons below keeps the buttons disabled while it is set.
    searching_ = false;
    searchButton_->EndProgress();
    if (result != nullptr) {
        // The counts have to be read before the moves below, which leave the vectors without
        // dependable contents.
        SetListCaptions(texts::FoundDaysHeader(true, result->bestDays.size()),
                        texts::FoundDaysHeader(false, result->worstDays.size()));
        bestDays_->SetDays(std::move(result->bestDays));
        worstDays_->SetDays(std::move(result->worstDays));
    }
    UpdateExportButtons();
    // Comes last, so connected slots find the lists filled, the buttons updated and a new search
    // possible.
    emit searchFinished();
}

void SearchWindow::ChooseActivatedDay(const QModelIndex& index) {
    // Both lists show a DayListModel; the row's date is taken from it, not
    // read back from the row's text.
    const auto* days = qobject_cast<const DayListModel*>(index.model());
    // An invalid index has no model, so the cast gives null for it. Past this check the row can
    // index Days() directly.
    if (days == nullptr || !index.isValid()) {
        return;
    }
    emit daySelected(days->Days()[static_cast<std::size_t>(index.row())]);
}

void SearchWindow::ExportCsvClick() {
    ExportFoundDays(
        tr("Export the found days as CSV"), QStringLiteral("csv"), tr("CSV files (*.csv)"),
        [](const std::vector<texts::FoundDay>& days) { return texts::FoundDaysCsv(days); });
}

void SearchWindow::ExportICalendarClick() {
    // The person may have been renamed or deleted since the search; the name is passed on only
    // while the store still lists it.
    const std::string name =
        persons_.ListPersons().contains(subjectName_) ? subjectName_.toStdString() : std::string();
    // Whole seconds since the epoch in UTC, taken once at the click and not when the file is
    // written.
    const auto stamp =
        std::chrono::sys_seconds{std::chrono::seconds{QDateTime::currentSecsSinceEpoch()}};
    // Capturing name and stamp by reference is sound because ExportFoundDays calls the builder
    // before it returns.
    ExportFoundDays(tr("Export the found days as iCalendar"), QStringLiteral("ics"),
                    tr("iCalendar files (*.ics)"), [&](const std::vector<texts::FoundDay>& days) {
                        return texts::FoundDaysICalendar(days, name, stamp);
                    });
}

void SearchWindow::ExportFoundDays(
    const QString& title, const QString& suffix, const QString& filter,
    const std::function<std::string(const std::vector<texts::FoundDay>&)>& build) {
    // The same condition that disables the export buttons, checked here again for calls that do
    // not depend on their state.
    if (searching_ || (bestDays_->rowCount() == 0 && worstDays_->rowCount() == 0)) {
        return;
    }
    // The kind selects which remembered folder the chooser opens in and which one is updated after
    // saving.
    const storage::SavedFileKind kind = suffix == QStringLiteral("csv")
                                            ? storage::SavedFileKind::Csv
                                            : storage::SavedFileKind::ICalendar;
    controls::ExportFileDialog chooser(this, title, storage::SaveFolder(settingsFile_, kind),
                                       filter);
    // Added to a name typed without an extension: "days" becomes "days.csv".
    chooser.setDefaultSuffix(suffix);
    chooser.selectFile(QStringLiteral("best-and-worst-days.") + suffix);
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = chooser.selectedFiles().constFirst();
    // The steps depend on their order: the text is complete before the file is written, and the
    // folder is remembered only after the write succeeded, so a failure leaves the earlier folder
    // in place.
    platform::Guarded(this, [&] {
        const std::string text =
            build(texts::CollectFoundDays(bestDays_->Days(), worstDays_->Days(), subject_));
        storage::WriteExportedFile(path, text);
        storage::RememberSaveFolder(settingsFile_, kind, path);
    });
}

// Each list is named as its header reads, the count of days included.
void SearchWindow::SetListCaptions(const QString& best, const QString& worst) {
    bestHeader_->SetCaption(best);
    worstHeader_->SetCaption(worst);
    bestList_->setAccessibleName(best);
    worstList_->setAccessibleName(worst);
}

} // namespace pelmora::dialogs

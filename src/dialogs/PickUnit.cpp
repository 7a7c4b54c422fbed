/*
 * Searches a span of years for a person's best and worst days, lists both kinds and exports them.
 * FindBtnClick starts a search and RunSearch gathers the field values, settings and test results,
 * then runs it on the window's own thread, handling pending events after each month so that the
 * window stays usable. FinishSearch puts the days into the two list models, which the export
 * commands read later together with the subject kept from that search. FSearching ties the parts
 * together: it blocks a second search, turns Escape into a stop request and keeps the export
 * buttons disabled.
 */
#include "dialogs/PickUnit.h"

#include "controls/ProCtrls.h"
#include "dialogs/DayListModel.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/SearchButton.h"
#include "model/Calendar.h"
#include "model/Cycles.h"
#include "platform/Clock.h"
#include "platform/ErrorGuard.h"
#include "platform/MenuBarHeight.h"
#include "storage/AppSettings.h"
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

// The least size of the client area, not a fixed one: FormCreate widens it to the layout's
// minimum, so a hint of 300 x 320 gives 300 x 336.
const QSize ClientSize(268, 336);
constexpr int SearchPair = model::ComponentCount - 1; // the fifth gradation pair
constexpr int StartButtonHeight = 23;

const QString BestCaption = QStringLiteral("Best days");
const QString WorstCaption = QStringLiteral("Worst days");

QLabel* MakeText(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// digits limits how many characters can be typed, besides the range. With 51 to 99 and two digits,
// a lone 5 is brought to 51 once the text is interpreted.
QSpinBox* MakeSpin(const char* name, const QString& caption, int min, int max, int digits,
                   QWidget* parent) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QLatin1String(name));
    spin->setAccessibleName(caption);
    spin->setRange(min, max);
    // A value typed beyond the range is brought to the nearest bound.
    spin->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    // The spin box keeps its lineEdit() protected, so its editor is found as a child widget.
    spin->findChild<QLineEdit*>()->setMaxLength(digits);
    return spin;
}

// The view does not own the model; the caller gives days its own parent.
QListView* MakeList(const char* name, TDayListModel* days, QWidget* parent) {
    auto* list = new QListView(parent);
    list->setObjectName(QLatin1String(name));
    list->setModel(days);
    list->setFrameShape(QFrame::NoFrame);
    // Every row has the height of one text line: the view need not measure
    // hundreds of thousands of rows.
    list->setUniformItemSizes(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lets the layout shrink the lists freely, so that their own size hints do not push up the
    // minimum size FormCreate works with.
    list->setMinimumSize(1, 1);
    // Paints the rows on the button colour, so the lists blend with the dialog instead of standing
    // out as input fields.
    QPalette face = list->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    list->setPalette(face);
    return list;
}

controls::TProLabel* MakeHeader(const char* name, const QString& caption, QWidget* parent) {
    auto* header = new controls::TProLabel(caption, parent);
    header->setObjectName(QLatin1String(name));
    header->SetAutoSize(false);
    header->SetVerticalAlignment(controls::TVerticalAlignment::vaCenter);
    return header;
}

// The count follows in brackets: "Best days" with 12 days becomes "Best days (12)".
QString CountCaption(const QString& caption, std::size_t count) {
    return caption + QStringLiteral(" (") + QString::number(count) + QLatin1Char(')');
}

} // namespace

// firstPerson is kept as a function and asked at the start of each search, so a change of person
// in the main window counts without reopening this window. FormCreate fills the fields, so
// BuildControls has to come first.
TPickForm::TPickForm(QWidget* mainWindow, storage::AppSettings& settings,
                     storage::ProfileFile& settingsFile, storage::PersonStore& persons,
                     std::function<QString()> firstPerson, const QString& periodCaption)
    : QDialog(mainWindow), FSettings(settings), FSettingsFile(settingsFile), FPersons(persons),
      FFirstPerson(std::move(firstPerson)) {
    BuildControls();
    FormCreate(periodCaption);
}

TPickForm::~TPickForm() = default;

void TPickForm::BuildControls() {
    setObjectName(QStringLiteral("PickForm"));
    SetDialogBorder(*this);
    setWindowTitle(QStringLiteral("Search of the best and worst days"));
    setModal(false);

    // The two threshold ranges in a frame of thin lines: best left, worst right.
    auto* bounds = new QFrame(this);
    bounds->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The two ranges cannot meet: the lowest best threshold, 51, stays above the highest worst
    // threshold, 49.
    FBest = MakeSpin("Best", QStringLiteral("Best days from"), 51, 99, 2, bounds);
    FWorst = MakeSpin("Worst", QStringLiteral("Worst days to"), 1, 49, 2, bounds);
    auto* boundsGrid = new QGridLayout(bounds);
    boundsGrid->setContentsMargins(6, 4, 6, 4);
    boundsGrid->setVerticalSpacing(4);
    boundsGrid->setHorizontalSpacing(12);
    boundsGrid->addWidget(MakeText(QStringLiteral("Range of best days, %"), bounds), 0, 0);
    boundsGrid->addWidget(MakeText(QStringLiteral("Range of worst days, %"), bounds), 0, 1);
    auto* bestRow = new QHBoxLayout;
    bestRow->setSpacing(4);
    bestRow->addWidget(MakeText(QStringLiteral("from"), bounds));
    bestRow->addWidget(FBest);
    bestRow->addWidget(MakeText(QStringLiteral("to 100%"), bounds));
    bestRow->addStretch(1);
    auto* worstRow = new QHBoxLayout;
    worstRow->setSpacing(4);
    worstRow->addWidget(MakeText(QStringLiteral("from  0%  to"), bounds));
    worstRow->addWidget(FWorst);
    worstRow->addStretch(1);
    boundsGrid->addLayout(bestRow, 1, 0);
    boundsGrid->addLayout(worstRow, 1, 1);

    FMonthBox = new QComboBox(this);
    FMonthBox->setObjectName(QStringLiteral("MonthBox"));
    FMonthBox->setAccessibleName(QStringLiteral("Search since month"));
    // The index in the box is the month number less one. FormCreate and RunSearch both convert by
    // that rule, so the entries must stay in calendar order with nothing added before them.
    for (std::string_view name : model::MonthNames) {
        FMonthBox->addItem(storage::TextOf(name));
    }
    FYearBox = MakeSpin("YearBox", QStringLiteral("Search since year"), 1, 9999, 4, this);
    FYearCount = MakeSpin("YearCount", QStringLiteral("Years forward"), 1, 999, 3, this);
    auto* spanGrid = new QGridLayout;
    spanGrid->setContentsMargins(6, 6, 6, 6);
    spanGrid->setHorizontalSpacing(6);
    spanGrid->setVerticalSpacing(4);
    spanGrid->addWidget(MakeText(QStringLiteral("Search since"), this), 0, 0);
    spanGrid->addWidget(FMonthBox, 0, 1);
    spanGrid->addWidget(FYearBox, 0, 2);
    spanGrid->addWidget(MakeText(QStringLiteral("Years forward"), this), 1, 0);
    spanGrid->addWidget(FYearCount, 1, 1);
    spanGrid->setColumnStretch(1, 1);

    FFindBtn = new TSearchButton(this);
    FFindBtn->setObjectName(QStringLiteral("FindBtn"));
    FFindBtn->SetAlignment(Qt::AlignHCenter);
    FFindBtn->SetVerticalAlignment(controls::TVerticalAlignment::vaCenter);
    FFindBtn->setCursor(Qt::PointingHandCursor);
    FFindBtn->SetHoverLook(controls::HoverLook::DialogButton);
    // Grows with the font: a text height of 20 gives 28, while a height of 12 gives 20 and is
    // raised to 23.
    FFindBtn->setFixedHeight(std::max(StartButtonHeight, FFindBtn->fontMetrics().height() + 8));
    connect(FFindBtn, &controls::TProLabel::clicked, this, &TPickForm::FindBtnClick);
    SetDefaultButton(*this, FFindBtn);

    // The header bar over the two lists, as high as the menu bar.
    auto* headerBar = new QFrame(this);
    headerBar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    headerBar->setFixedHeight(platform::MenuBarHeight(this));
    FBestHeader = MakeHeader("ProLabel1", BestCaption, headerBar);
    FWorstHeader = MakeHeader("ProLabel2", WorstCaption, headerBar);
    auto* headerRow = new QHBoxLayout(headerBar);
    headerRow->setContentsMargins(4, 0, 0, 0);
    headerRow->setSpacing(0);
    headerRow->addWidget(FBestHeader, 1);
    headerRow->addWidget(FWorstHeader, 1);

    FBestDays = new TDayListModel(this);
    FWorstDays = new TDayListModel(this);
    FBestList = MakeList("BestList", FBestDays, this);
    FWorstList = MakeList("WorstList", FWorstDays, this);
    // A double click or Return on a found day (the lists' activation).
    connect(FBestList, &QListView::activated, this, &TPickForm::BestListDblClick);
    connect(FWorstList, &QListView::activated, this, &TPickForm::BestListDblClick);
    auto* lists = new QHBoxLayout;
    lists->setSpacing(0);
    lists->addWidget(FBestList, 1);
    lists->addWidget(FWorstList, 1);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    auto* top = new QVBoxLayout;
    top->setContentsMargins(6, 6, 6, 0);
    top->addWidget(bounds);
    content->addLayout(top);
    content->addLayout(spanGrid);
    content->addWidget(FFindBtn);
    content->addWidget(headerBar);
    content->addLayout(lists, 1);

    FExportCsvBtn = MakeDialogButton(QStringLiteral("Export CSV..."), this);
    FExportCsvBtn->setObjectName(QStringLiteral("ExportCsvBtn"));
    FExportICalendarBtn = MakeDialogButton(QStringLiteral("Export iCalendar..."), this);
    FExportICalendarBtn->setObjectName(QStringLiteral("ExportICalendarBtn"));
    connect(FExportCsvBtn, &controls::TProLabel::clicked, this, &TPickForm::ExportCsvClick);
    connect(FExportICalendarBtn, &controls::TProLabel::clicked, this,
            &TPickForm::ExportICalendarClick);
    LayOutWithButtonBar(*this, content, FExportCsvBtn, FExportICalendarBtn);
    // Comes last because it reads both models and sets both buttons, which must exist by then.
    UpdateExportButtons();
}

// Runs once, from the constructor. A window that was closed and is shown again keeps the month and
// year it had, whatever the main window shows by then.
void TPickForm::FormCreate(const QString& periodCaption) {
    // The size is fixed before centring, which depends on it. minimumSizeHint needs the finished
    // layout.
    setFixedSize(ClientSize.expandedTo(minimumSizeHint()));
    CentreOverOwner(*this);
    FBest->setValue(FSettings.gradationBounds.GoodBound[SearchPair]);
    FWorst->setValue(FSettings.gradationBounds.BadBound[SearchPair]);
    FYearCount->setValue(storage::ReadSearchYearForward(FSettingsFile));
    // The month shown in the main window: "September 1999".
    const auto shown = model::ParseMonthYear(periodCaption.toStdString());
    // A caption that cannot be read as a month and year falls back to the current month.
    const std::chrono::year_month_day first =
        shown ? *shown : std::chrono::year_month_day{platform::Today()};
    // September is month 9 and becomes index 8.
    FMonthBox->setCurrentIndex(static_cast<int>(unsigned(first.month())) - 1);
    FYearBox->setValue(int(first.year()));
}

// Also serves a window that is already open: show() then changes nothing, and the other two calls
// bring it to the front.
void TPickForm::ShowActive() {
    show();
    raise();
    activateWindow();
}

// Only leaves a request. The running search sees it when its afterMonth hook returns the flag, so
// the current month is still completed.
void TPickForm::StopSearch() {
    FStopRequested = true;
}

void TPickForm::keyPressEvent(QKeyEvent* event) {
    // Escape stops a running search and leaves the window open; without a
    // search it closes the window, as in every other dialog.
    if (event->key() == Qt::Key_Escape) {
        if (FSearching) {
            StopSearch();
        } else {
            // close() leads to closeEvent, which keeps the thresholds and the number of years and
            // empties the lists.
            close();
        }
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TPickForm::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible() &&
        !FTopMost) {
        // Not while the activation is being handed on: changing the window's
        // flags re-creates it.
        QTimer::singleShot(0, this, &TPickForm::FormDeactivate);
    }
}

void TPickForm::FormDeactivate() {
    // Checked again because this runs from a timer: the window may have been hidden since, or an
    // earlier call may have done the work already.
    if (FTopMost || !isVisible()) {
        return;
    }
    // Above every other window from now on, at its place and size, without
    // taking the activation back.
    FTopMost = true;
    // Changing a window flag hides the window and may lose its place, so the geometry is read
    // first and restored, and show() is needed afterwards. FTopMost is already set by then, so
    // activation changes caused here do not schedule another round.
    const QRect place = geometry();
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setGeometry(place);
    show();
    setAttribute(Qt::WA_ShowWithoutActivating, false);
}

// Keeps the thresholds in the shared settings object and writes the number of years to the
// settings file. The month and year are not stored.
void TPickForm::closeEvent(QCloseEvent* event) {
    // Text still being typed is not yet the field's value; interpretText() takes it over before
    // value() is read.
    FYearCount->interpretText();
    FBest->interpretText();
    FWorst->interpretText();
    FSettings.gradationBounds.GoodBound[SearchPair] = FBest->value();
    FSettings.gradationBounds.BadBound[SearchPair] = FWorst->value();
    // Guarded, so that a failed write does not keep the window from closing.
    platform::Guarded(
        this, [this] { storage::WriteSearchYearForward(FSettingsFile, FYearCount->value()); });
    ResetLists();
    // Hidden, not destroyed; a running search goes on and fills the hidden
    // lists.
    QDialog::closeEvent(event);
}

void TPickForm::ResetLists() {
    FBestDays->Clear();
    FWorstDays->Clear();
    FBestHeader->SetCaption(BestCaption);
    FWorstHeader->SetCaption(WorstCaption);
    UpdateExportButtons();
}

// Needs FSearching to be current: FindBtnClick sets it before ResetLists calls this, and
// FinishSearch clears it before its own call. One day in either list is enough to enable both
// exports.
void TPickForm::UpdateExportButtons() {
    const bool found = !FSearching && (FBestDays->rowCount() > 0 || FWorstDays->rowCount() > 0);
    FExportCsvBtn->setEnabled(found);
    FExportICalendarBtn->setEnabled(found);
}

void TPickForm::FindBtnClick() {
    // One search at a time: a click while one runs is ignored.
    if (FSearching) {
        return;
    }
    // Set before events are handled below, since a second click could be delivered there and must
    // find the search already marked as running.
    FSearching = true;
    ResetLists();
    // Cleared before processEvents(), not after it: an Escape handled there then still counts and
    // is reported to the search after its first month.
    FStopRequested = false;
    // Lets the emptied lists and plain headers be painted before the search takes over the thread.
    QCoreApplication::processEvents();
    RunSearch();
}

// Does not return until the search has ended, was stopped or failed; each of these goes on to
// FinishSearch. The start and length of the span are read once, here, while the thresholds are
// read through hooks when the search asks for them.
void TPickForm::RunSearch() {
    // Values typed beyond a field's range count brought into it.
    for (QSpinBox* spin : {FBest, FWorst, FYearBox, FYearCount}) {
        spin->interpretText();
    }
    // Asked once and kept, so the test results, the birth date and a later export all refer to the
    // same person. Without a function the name is empty.
    const QString name = FFirstPerson ? FFirstPerson() : QString();
    model::SearchSubject subject;
    model::SearchInputs inputs;
    inputs.startMonth = FMonthBox->currentIndex() + 1;
    inputs.startYear = FYearBox->value();
    inputs.yearsForward = FYearCount->value();
    model::SearchResult result;
    // Declared outside the guard and set only after the search has returned, so an exception on
    // the way leaves it false and no partial result is shown.
    bool searched = false;
    FFindBtn->StartProgress();
    platform::Guarded(this, [&] {
        for (model::ComponentKind cycle : model::Cycles) {
            inputs.scores[model::CycleIndex(cycle)] = FPersons.ReadTestResult(name, cycle);
        }
        for (int i = 0; i < model::CycleCount; ++i) {
            inputs.average.members[i] = FSettings.componentsInAverage[i];
        }
        inputs.average.useTestResults = FSettings.useTestResults;
        subject.scores = inputs.scores;
        subject.average = inputs.average;

        model::SearchHooks hooks;
        // The date handed to the search is also noted in subject, so an export works from the very
        // date the days were found with.
        hooks.readBirthDate = [&] {
            subject.birth = FPersons.ReadBirthDate(name, platform::Today());
            return subject.birth;
        };
        hooks.bestThreshold = [this] { return FBest->value(); };
        hooks.worstThreshold = [this] { return FWorst->value(); };
        // Called after each month. Handling events here repaints the progress and lets Escape
        // reach StopSearch; the returned flag then tells the search whether to stop.
        hooks.afterMonth = [this](std::int64_t days, std::int64_t total) {
            FFindBtn->ShowProgress(days, total);
            QCoreApplication::processEvents();
            return FStopRequested;
        };
        result = model::SearchBestWorstDays(inputs, hooks);
        searched = true;
    });
    // Kept for the exports, because the person and the settings may change between this search and
    // an export of its days.
    FSubject = subject;
    FSubjectName = name;
    FinishSearch(searched ? &result : nullptr);
}

// Takes the days out of result. A null result means the search failed: the lists stay as
// ResetLists left them, empty and without counts.
void TPickForm::FinishSearch(model::SearchResult* result) {
    FSearching = false;
    FFindBtn->EndProgress();
    if (result != nullptr) {
        // The counts are read before the vectors are moved into the models, which would leave
        // nothing reliable to count.
        FBestHeader->SetCaption(CountCaption(BestCaption, result->bestDays.size()));
        FWorstHeader->SetCaption(CountCaption(WorstCaption, result->worstDays.size()));
        FBestDays->SetDays(std::move(result->bestDays));
        FWorstDays->SetDays(std::move(result->worstDays));
    }
    UpdateExportButtons();
    // Emitted last, so that receivers find the lists, headers and buttons in their final state.
    emit searchFinished();
}

// Serves both lists, as the date is read back from the text of the activated row. Text that is not
// a day is ignored.
void TPickForm::BestListDblClick(const QModelIndex& index) {
    const auto date = model::ParseSearchDay(index.data().toString().toStdString());
    if (!date) {
        return;
    }
    emit daySelected(
        QDate(int(date->year()), int(unsigned(date->month())), int(unsigned(date->day()))));
}

void TPickForm::ExportCsvClick() {
    ExportFoundDays(
        QStringLiteral("Export the found days as CSV"), QStringLiteral("csv"),
        QStringLiteral("CSV files (*.csv)"),
        [](const std::vector<model::FoundDay>& days) { return model::FoundDaysCsv(days); });
}

void TPickForm::ExportICalendarClick() {
    // The searched person may have been renamed or deleted since; the calendar then gets an empty
    // name instead of one the store no longer lists.
    const std::string name =
        FPersons.ListPersons().contains(FSubjectName) ? FSubjectName.toStdString() : std::string();
    const auto stamp =
        std::chrono::sys_seconds{std::chrono::seconds{QDateTime::currentSecsSinceEpoch()}};
    // The builder may capture the local name and stamp by reference, since ExportFoundDays calls
    // it before returning.
    ExportFoundDays(QStringLiteral("Export the found days as iCalendar"), QStringLiteral("ics"),
                    QStringLiteral("iCalendar files (*.ics)"),
                    [&](const std::vector<model::FoundDay>& days) {
                        return model::FoundDaysICalendar(days, name, stamp);
                    });
}

// The common path of both exports: check, choose a file, build the text, write it. Only build
// differs in substance; it receives the days of both lists merged with the subject of their
// search.
void TPickForm::ExportFoundDays(
    const QString& title, const QString& suffix, const QString& filter,
    const std::function<std::string(const std::vector<model::FoundDay>&)>& build) {
    if (FSearching || (FBestDays->rowCount() == 0 && FWorstDays->rowCount() == 0)) {
        return;
    }
    // The first export starts in the home folder, later ones in the folder chosen last. That
    // folder is noted before writing, so it is remembered even if the write fails.
    if (FExportFolder.isEmpty()) {
        FExportFolder = QDir::homePath();
    }
    QFileDialog chooser(this, title, FExportFolder, filter);
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setDefaultSuffix(suffix);
    chooser.selectFile(QStringLiteral("best-and-worst-days.") + suffix);
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = chooser.selectedFiles().constFirst();
    FExportFolder = QFileInfo(path).absolutePath();
    platform::Guarded(this, [&] {
        // The whole text is built before the file is touched, so a failure while building leaves
        // an existing file as it was.
        const std::string text =
            build(model::CollectFoundDays(FBestDays->Days(), FWorstDays->Days(), FSubject));
        storage::ReplaceWholeFile(path, text);
    });
}

} // namespace pelmora::dialogs

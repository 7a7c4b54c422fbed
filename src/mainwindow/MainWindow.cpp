#include "mainwindow/MainWindow.h"

#include "mainwindow/Bands.h"
#include "mainwindow/ComponentBar.h"
#include "mainwindow/DesktopLink.h"
#include "mainwindow/InfoArea.h"
#include "mainwindow/Legend.h"
#include "mainwindow/NavigationBar.h"
#include "mainwindow/PersonBar.h"
#include "mainwindow/TopBar.h"
#include "mainwindow/ViewBusy.h"
#include "mainwindow/WindowAccessible.h"
#include "model/ChartGeometry.h"
#include "output/PrinterColours.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/DateWatch.h"
#include "platform/ErrorGuard.h"
#include "platform/MenuBarHeight.h"
#include "platform/MessageBox.h"
#include "storage/DataFolder.h"
#include "storage/DateText.h"
#include "storage/PersonStore.h"
#include "storage/ProfileFile.h"
#include "storage/ReminderSettings.h"

#include "texts/ShownWords.h"
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <exception>

namespace pelmora::mainwindow {

using namespace std::chrono;

namespace {

// The text height the window's design size of 640 x 480 was made for; with
// a larger font the window starts larger, so that no text is clipped.
constexpr double DesignFontHeight = 13.0;

// From the first paint to the read of what it did not need.
constexpr std::chrono::milliseconds ReadAheadDelay{100};

} // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
    setObjectName("MainWindow");
    InstallWindowAccessible();
    setWindowTitle("Pelmora");
    setMinimumSize(model::WindowMinWidth, 480);
    // The window itself is no stop of the Tab chain; a key no control takes
    // comes to it all the same.
    setFocusPolicy(Qt::NoFocus);
    settingsFile_ =
        std::make_unique<storage::ProfileFile>(storage::DataFilePath(storage::SettingsFileName));
    personFile_ =
        std::make_unique<storage::ProfileFile>(storage::DataFilePath(storage::PersonFileName));
    store_ = std::make_unique<storage::PersonStore>(*personFile_, *settingsFile_);
    birthDates_ = std::make_unique<BirthDateReader>(*store_);
    unreadableDatesReport_ = new QTimer(this);
    unreadableDatesReport_->setSingleShot(true);
    unreadableDatesReport_->setInterval(0);
    connect(unreadableDatesReport_, &QTimer::timeout, this, &MainWindow::ReportUnreadableDates);
    BuildBands();
    WireMenus();
    WireOutput();
    WireOptions();
    WirePersonsAndModes();
    WireNavigation();
    WirePersonDialogs();
    WireSearch();
    WirePersonsFlow();
    WirePersonTransfer();
    // Every new size of the chart erases its curves; they are drawn again
    // before the chart paints (window resize, splitter moves, shown areas).
    chart_->installEventFilter(this);
    const double scale = std::max(1.0, fontMetrics().height() / DesignFontHeight);
    // The person bar keeps room for both names even when the second is
    // hidden, so the window starts wide enough for all of its captions.
    resize(std::max(static_cast<int>(std::nearbyint(640 * scale)), personBar_->sizeHint().width()),
           static_cast<int>(std::nearbyint(480 * scale)));
    Handle([this] { SetUpAtStart(); });
    created_ = true;
    ScheduleDateWatch();
    WireDesktop();
}

MainWindow::~MainWindow() = default;

void MainWindow::Handle(const std::function<void()>& body) {
    platform::Guarded(this, body);
}

void MainWindow::BuildBands() {
    QVBoxLayout* column = ColumnLayout(this);
    topBar_ = new TopBar(this);
    personBar_ = new PersonBar(*store_, this);
    column->addWidget(topBar_);
    column->addWidget(personBar_);
    topBar_->setAccessibleName(tr("Main menu"));
    personBar_->setAccessibleName(tr("Mode and persons"));

    auto* upper = new QWidget(this);
    upper->setObjectName("ChartArea");
    upper->setAccessibleName(tr("Chart and its month"));
    QVBoxLayout* upperColumn = ColumnLayout(upper);
    chart_ = new chart::MonthChart(upper);
    chart_->setObjectName("chart");
    chart_->setAccessibleName(tr("Biorhythm chart"));
    componentBar_ = new ComponentBar(upper);
    navigationBar_ = new NavigationBar(upper);
    upperColumn->addWidget(chart_, 1);
    upperColumn->addWidget(componentBar_);
    upperColumn->addWidget(navigationBar_);
    componentBar_->setAccessibleName(tr("Curves shown"));
    navigationBar_->setAccessibleName(tr("Month and year"));

    infoSplitter_ = new QSplitter(Qt::Vertical, this);
    infoSplitter_->setObjectName("infoSplitter");
    infoSplitter_->setChildrenCollapsible(false);
    infoSplitter_->setHandleWidth(3);
    infoSplitter_->setAccessibleName(tr("Chart and information"));
    infoSplitter_->addWidget(upper);
    infoArea_ = new InfoArea(this);
    infoSplitter_->addWidget(infoArea_);
    infoSplitter_->setStretchFactor(0, 1);
    infoSplitter_->setStretchFactor(1, 0);
    infoSplitter_->handle(1)->setAccessibleName(
        tr("Divider between the chart and the information"));
    column->addWidget(infoSplitter_, 1);
    legend_ = new Legend(this);
    legend_->setAccessibleName(tr("Legend"));
    column->addWidget(legend_);
    SetTabOrder();
}

// Tab runs in reading order: the menu titles, the mode switch, the person
// labels, the shape switch, the chart, the component items, the navigation
// and the tabs of the Additional info. The chart takes the focus at start, so
// the day keys reach the window from the first key press.
void MainWindow::SetTabOrder() {
    chart_->setFocusPolicy(Qt::StrongFocus);
    QList<QWidget*> chain = topBar_->TabChain();
    chain += personBar_->TabChain();
    chain.append(chart_);
    chain += componentBar_->TabChain();
    chain += navigationBar_->TabChain();
    chain += infoArea_->TabChain();
    for (qsizetype i = 1; i < chain.size(); ++i) {
        setTabOrder(chain[i - 1], chain[i]);
    }
    chart_->setFocus();
}

void MainWindow::SetBarHeights() {
    const int h = platform::MenuBarHeight(this);
    for (QFrame* bar : std::initializer_list<QFrame*>{topBar_, personBar_, navigationBar_,
                                                      componentBar_, legend_}) {
        bar->setFixedHeight(h);
    }
    infoArea_->SetCaptionBarHeight(static_cast<int>(std::nearbyint(0.8 * h)));
}

void MainWindow::SetUpAtStart() {
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this] { SetCaptionBarColours(); });
    SetCaptionBarColours();
    // Asking for the default printer loads the print system, which costs a
    // good part of the start-up time; its colours matter only when printing
    // in colour is switched on at all.
    const bool colourPrintStored = settingsFile_->ReadFlag("PRINT", "PrnColor", false);
    settings_ = storage::LoadSettings(*settingsFile_,
                                      colourPrintStored ? output::DefaultPrinterColourCount() : 2);
    // The first paint needs only the persons shown and watched: a long
    // person file is read whole when more of it is asked for.
    QStringList firstRead{settings_.person1Name, settings_.person2Name};
    if (const auto watched = storage::LoadReminderSettings(*settingsFile_).persons) {
        firstRead += *watched;
    }
    personFile_->ReadFirstOnly(firstRead);
    // A data folder that cannot take the files (PELMORA_HOME naming a file,
    // a folder of another user) is said now, not first when the settings
    // fail to save at the end.
    const QString folder = storage::DataFolder();
    if (const auto problem = storage::DataFolderProblem(folder)) {
        platform::ShowMessage(this, {"Pelmora", storage::DataFolderProblemMessage(folder, *problem),
                                     QMessageBox::Warning});
    }
    // A file that exists but cannot be read is left as it is (storage never
    // writes it); the user is told once, with the system's reason.
    for (const storage::ProfileFile* file : {personFile_.get(), settingsFile_.get()}) {
        if (const QString reason = file->UnreadableReason(); !reason.isEmpty()) {
            platform::ShowMessage(this,
                                  {"Pelmora", storage::UnableToReadMessage(file->Path(), reason),
                                   QMessageBox::Warning});
        }
    }

    SetUpChart();

    chart_->SetMode(settings_.enhancedShape ? chart::ScaleLabels::Percent
                                            : chart::ScaleLabels::Phases);
    personBar_->SetShape(settings_.enhancedShape ? model::ShapeMode::Enhanced
                                                 : model::ShapeMode::Standard);
    personBar_->SetCaptionMode(settings_.compatibilityMode ? texts::PersonsMode::Compatibility
                                                           : texts::PersonsMode::Personal);
    personBar_->RestorePersons(settings_.person1Name, settings_.person2Name);
    ApplyCurveSettings();
    SetBarHeights();
    LayoutInformationAreas();
    viewIdle_ = true;

    // Today's month with today selected. The curves wait for the first
    // layout, which gives the chart its plot width; so does the month
    // balance, which is built again then (RefreshAfterResize).
    navigationBar_->Start(year_month_day{platform::Today()});
    chart_->SetPeriod(storage::DateToText(navigationBar_->PeriodStart()));
    chart_->SetColumn(navigationBar_->Column());
    UpdateDayCaption();
    Handle([this] { ApplyPersonsMode(); });
    UpdateTodayLabel();
    Handle([this] {
        BuildDayInfo();
        BuildAdditionalInfo();
    });
}

// The month chart: 31 day columns from 0 to 31, values from -1 to 1, and
// its seven curves.
void MainWindow::SetUpChart() {
    chart_->SetColor(platform::clBtnFace);
    chart_->SetDecimals(0);
    chart_->SetSizeX(31);
    chart_->SetMinY(-1);
    chart_->SetSizeY(2);
    chart_->SetPartsX(31);
    chart_->SetPartsY(2);
    // Curves are plotted into the chart's image only and the chart repaints
    // once at the end of every refresh: a refresh runs in one go, so drawing
    // each segment on the screen as well would only cost time.
    chart_->SetOptions(chart::ChartOption::Border | chart::ChartOption::InstantRepaint |
                       chart::ChartOption::MemoryDraw | chart::ChartOption::Grid);
    for (chart::ChartCurve& curve : curves_) {
        curve.SetGrid(chart_);
        curve.SetColor(platform::clPurple);
    }
    KeepChartLabelsApart();
}

// The chart never gets so low that its three scale labels run into each
// other. The top label hangs from the plot's top edge and the bottom one
// stands on its bottom edge; the middle one is placed from the plot height
// alone, so it stands the plot's top offset above the middle. The plot needs
// three text lines, twice that offset and a gap of a quarter line between
// the labels.
void MainWindow::KeepChartLabelsApart() {
    const int textHeight = QFontMetrics(chart_->font()).height();
    const int labelGap = std::max(2, textHeight / 4);
    const int plotTop = chart_->PlotTopLeft().y();
    const int aroundPlot = chart_->height() - chart_->PlotSize().height();
    chart_->setMinimumHeight(aroundPlot + 2 * plotTop + 3 * textHeight + 2 * labelGap);
}

model::ShapeMode MainWindow::Shape() const {
    return chart_->Mode() == chart::ScaleLabels::Percent ? model::ShapeMode::Enhanced
                                                         : model::ShapeMode::Standard;
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (created_) {
        FormResize();
    }
}

void MainWindow::FormResize() {
    infoArea_->FollowWindowWidth(width());
    RefreshAfterResize();
}

// A new size of the chart erases its curves: they are drawn again, and the
// Additional info follows the new plot width (the month balance depends on
// it), before the chart paints.
void MainWindow::RefreshAfterResize() {
    // While the box of a failed refresh is open, further resizes do not
    // stack up more boxes of the same error.
    if (showingRefreshError_) {
        return;
    }
    try {
        RefreshView();
        // Of the Additional info only the month balance depends on the plot
        // width.
        if (additionalInfoPlotWidth_ != chart_->PlotSize().width() &&
            personsMode_ == texts::PersonsMode::Personal && Shape() == model::ShapeMode::Standard) {
            BuildAdditionalInfo();
        }
    } catch (const std::exception& error) {
        showingRefreshError_ = true;
        platform::ShowError(this, error);
        showingRefreshError_ = false;
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool newPixels =
        event->type() == QEvent::Resize || event->type() == QEvent::ScreenChangeInternal;
    if (event->type() == QEvent::Paint && watched == chart_ && !readAheadStarted_) {
        // What the window did not read for its first paint is read away from
        // the window's thread, once the window and the desktop have had a
        // moment for the first frames, and long before anyone can reach a
        // menu.
        readAheadStarted_ = true;
        QTimer::singleShot(ReadAheadDelay, this, [this] { store_->ReadAhead(); });
    }
    if (newPixels && watched == chart_ && created_) {
        // The chart lays out its plot for the new size, or for the pixels of
        // a screen of another scale, here, erasing the curves, and then
        // draws them again before it paints.
        chart_->PlotSize();
        RefreshAfterResize();
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    CloseSearch();
    CollectSettings();
    const int infoAreaTop = infoArea_->mapTo(this, QPoint(0, 0)).y();
    // A failed write is reported, and the user chooses to try again (once
    // the disk has room or the other program let go of the files) or to end
    // without saving, so a read-only folder cannot keep the user from
    // quitting. Ended from outside, the report goes to standard error: a box
    // would wait for ever. The placement goes into the same file now, not
    // after the window has gone: a file that cannot be written is reported
    // once, over the window.
    const auto save = [this, infoAreaTop] {
        std::exception_ptr failed;
        try {
            storage::SaveSettings(*settingsFile_, settings_, infoAreaTop);
        } catch (const std::exception&) {
            failed = std::current_exception();
        }
        try {
            desktop_->SavePlacementNow();
        } catch (const std::exception&) {
            if (failed == nullptr) {
                failed = std::current_exception();
            }
        }
        if (failed != nullptr) {
            std::rethrow_exception(failed);
        }
    };
    if (endingUnattended_) {
        platform::GuardedUnattended(save);
    } else {
        SaveAtExit(save);
    }
    event->accept();
}

namespace {

// What the user is told when the settings could not be saved at exit.
QString ExitSaveFailedMessage(const QString& reason) {
    //: %1 why the settings file could not be written
    return texts::FillIn(MainWindow::tr("%1\n\nThe settings (such as the window's size and place) "
                                        "were not saved. Try again, or end Pelmora without saving "
                                        "them?"),
                         {reason});
}

} // namespace

void MainWindow::SaveAtExit(const std::function<void()>& save) {
    for (;;) {
        try {
            save();
            return;
        } catch (...) {
            const QMessageBox::StandardButton answer = platform::ShowMessage(
                this, {QStringLiteral("Pelmora"),
                       ExitSaveFailedMessage(platform::CurrentErrorText()), QMessageBox::Warning,
                       QMessageBox::Retry | QMessageBox::Discard, QMessageBox::Retry});
            if (answer != QMessageBox::Retry) {
                return;
            }
        }
    }
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        SetCaptionBarColours();
    }
}

void MainWindow::SetCaptionBarColours() {
    infoArea_->SetCaptionBarColours(isActiveWindow(),
                                    QGuiApplication::applicationState() == Qt::ApplicationActive);
}

void MainWindow::UpdateTodayLabel() {
    todayShown_ = platform::Today();
    componentBar_->ShowToday(todayShown_);
    KeepTextsWhole();
}

// The window is never narrower than its bands need to show every caption
// whole: 640 pixels hold the English texts, a longer language (German runs
// about a third longer) widens the window as far as its captions need.
void MainWindow::KeepTextsWhole() {
    int need = model::WindowMinWidth;
    for (const QWidget* band : std::initializer_list<const QWidget*>{
             topBar_, personBar_, componentBar_, navigationBar_, legend_, infoArea_}) {
        if (band->isVisibleTo(this) && band->layout() != nullptr) {
            need = std::max(need, band->layout()->minimumSize().width());
        }
    }
    if (need != minimumWidth()) {
        setMinimumWidth(need);
    }
}

void MainWindow::ScheduleDateWatch() {
    dateWatch_ = new platform::DateWatch(this);
    connect(dateWatch_, &platform::DateWatch::dateChanged, this,
            [this](sys_days previous, sys_days today) {
                Handle([this, previous, today] { FollowToday(previous, today); });
            });
}

// A new date. A user who was looking at today (today's month shown and
// today selected) is taken to the new today, into its month when that
// changed, with the whole refresh chain; any other day the user chose stays.
void MainWindow::FollowToday(sys_days previous, sys_days today) {
    const year_month_day before{previous};
    const bool onToday =
        navigationBar_->PeriodStart() == sys_days{before.year() / before.month() / 1} &&
        navigationBar_->Column() == static_cast<int>(unsigned(before.day()));
    UpdateTodayLabel();
    if (onToday && viewIdle_) {
        ViewBusy busy(viewIdle_);
        navigationBar_->Start(year_month_day{today});
        chart_->ClearPlot();
        ShowPeriod();
    }
    emit todayChanged();
}

} // namespace pelmora::mainwindow

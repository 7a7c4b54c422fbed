#include "mainwindow/MainUnit.h"

#include "mainwindow/TextForms.h"
#include "model/Calendar.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/ErrorGuard.h"
#include "storage/DataFolder.h"
#include "storage/DateText.h"
#include "storage/PersonStore.h"
#include "storage/ProfileFile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSplitter>
#include <QTimer>
#include <cmath>

namespace pelmora::mainwindow {

using namespace std::chrono;
using model::ComponentKind;

namespace {

// Colours the default printer can print: plenty for a colour printer, two
// for a black-and-white one or when there is no printer.
int DefaultPrinterColourCount() {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull()) {
        return 2;
    }
    return printer.supportedColorModes().contains(QPrinter::Color) ? (1 << 24) : 2;
}

// The text height the window's design size of 640 x 480 was made for; with
// a larger font the window starts larger, so that no text is clipped.
constexpr double DesignFontHeight = 13.0;

// How often the window looks whether the date has changed.
constexpr int DateWatchMilliseconds = 30 * 1000;

} // namespace

TMainForm::TMainForm(QWidget* parent) : QWidget(parent) {
    setObjectName("MainForm");
    setWindowTitle("Pelmora");
    setMinimumSize(640, 480);
    setFocusPolicy(Qt::StrongFocus);
    BuildBands();
    BuildMenus();
    WirePersonBar();
    WireNavigation();
    WireComponentBar();
    ApplyMemoTabStops();
    // Every new size of the chart erases its curves; they are drawn again
    // before the chart paints (window resize, splitter moves, shown areas).
    MathGrid1->installEventFilter(this);
    const double scale = std::max(1.0, fontMetrics().height() / DesignFontHeight);
    // The person bar keeps room for both names even when the second is
    // hidden, so the window starts wide enough for all of its captions.
    resize(std::max(static_cast<int>(std::nearbyint(640 * scale)), Panel2->sizeHint().width()),
           static_cast<int>(std::nearbyint(480 * scale)));
    Handle([this] { FormCreate(); });
    created_ = true;
    ScheduleDateWatch();
}

TMainForm::~TMainForm() = default;

void TMainForm::Handle(const std::function<void()>& body) {
    platform::Guarded(this, body);
}

void TMainForm::FormCreate() {
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this] {
        SetCaptionBarColours(isActiveWindow(),
                             QGuiApplication::applicationState() == Qt::ApplicationActive);
    });
    SetCaptionBarColours(isActiveWindow(),
                         QGuiApplication::applicationState() == Qt::ApplicationActive);
    settingsFile_ =
        std::make_unique<storage::ProfileFile>(storage::DataFilePath(storage::SettingsFileName));
    personFile_ =
        std::make_unique<storage::ProfileFile>(storage::DataFilePath(storage::PersonFileName));
    store_ = std::make_unique<storage::PersonStore>(*personFile_, *settingsFile_);
    // Asking for the default printer loads the print system, which costs a
    // good part of the start-up time; its colours matter only when printing
    // in colour is switched on at all.
    const bool colourPrintStored = settingsFile_->ReadFlag("PRINT", "PrnColor", false);
    settings_ =
        storage::LoadSettings(*settingsFile_, colourPrintStored ? DefaultPrinterColourCount() : 2);

    SetUpChart();

    MathGrid1->SetMode(settings_.enhancedShape ? chart::TMathGridMode::smAdvanced
                                               : chart::TMathGridMode::smSimple);
    SwitchItem->SetCaption(settings_.enhancedShape ? ToStandardCaption : ToEnhancedCaption);
    BioModeLabel->SetCaption(settings_.compatibilityMode ? ToPersonalCaption
                                                         : ToCompatibilityCaption);
    RestorePersons();
    cycleTable_ = model::MakeCycleTable();
    ApplyCurveSettings();
    SetBarHeights();
    LayoutInformationAreas();
    viewIdle_ = true;

    const sys_days today = platform::Today();
    const year_month_day ymd{today};
    ExDate->SetCaption(TextOf(model::FormatMonthYear(ymd)));
    MathGrid1->SetPeriod(storage::DateToText(today));
    MathGrid1->SetColumn(static_cast<int>(unsigned(ymd.day())));
    // A stored birth date that is not a date is reported once per step
    // that needs it; the window still starts complete.
    Handle([this] { SetPeriod(MathGrid1->Period()); });
    currentTab_ = 1;
    Handle([this] { ApplyPersonsMode(); });
    UpdateTodayLabel();
    Handle([this] {
        BuildDayInfo();
        BuildAdditionalInfo();
    });
}

// The month chart: 31 day columns from 0 to 31, values from -1 to 1, and
// its seven curves.
void TMainForm::SetUpChart() {
    MathGrid1->SetColor(platform::clBtnFace);
    MathGrid1->SetDecimals(0);
    MathGrid1->SetSizeX(31);
    MathGrid1->SetMinY(-1);
    MathGrid1->SetSizeY(2);
    MathGrid1->SetPartsX(31);
    MathGrid1->SetPartsY(2);
    // Curves are plotted into the chart's image only and the chart repaints
    // once at the end of every refresh: a refresh runs in one go, so drawing
    // each segment on the screen as well would only cost time.
    MathGrid1->SetOptions(chart::TMathGridOption::mgBorder |
                          chart::TMathGridOption::mgInstantRepaint |
                          chart::TMathGridOption::mgMemoryDraw | chart::TMathGridOption::mgWeb);
    for (chart::TMathCurve& curve : curves_) {
        curve.SetGrid(MathGrid1);
        curve.SetColor(platform::clPurple);
    }
}

// A stored person that no longer exists shows nobody; Personal mode with the
// second person moved to the first label when the first shows nobody.
void TMainForm::RestorePersons() {
    const QStringList& names = store_->ListPersons();
    User1Label->SetCaption(settings_.person1Name);
    User2Label->SetCaption(settings_.person2Name);
    for (TProLabel* label : {User1Label, User2Label}) {
        if (!names.contains(label->Caption())) {
            label->SetCaption(storage::NoPersonCaption);
        }
    }
    if (User1Label->Caption() == storage::NoPersonCaption) {
        BioModeLabel->SetCaption(ToCompatibilityCaption);
        if (User2Label->Caption() != storage::NoPersonCaption) {
            User1Label->SetCaption(User2Label->Caption());
            User2Label->SetCaption(storage::NoPersonCaption);
        }
    }
}

void TMainForm::ApplyCurveSettings() {
    for (ComponentKind kind :
         {ComponentKind::Physical, ComponentKind::Emotional, ComponentKind::Intellectual,
          ComponentKind::Intuitional, ComponentKind::Average}) {
        const auto i = static_cast<std::size_t>(model::Ordinal(kind) - 1);
        FirstPersonCurve(curves_, kind).SetColor(settings_.curveColours[i]);
        FirstPersonCurve(curves_, kind).SetPenWidth(settings_.curveWidths[i]);
    }
    curves_[SecondAverageCurve].SetPenWidth(
        settings_.curveWidths[static_cast<std::size_t>(model::ComponentCount - 1)]);
}

model::ShapeMode TMainForm::Shape() const {
    return MathGrid1->Mode() == chart::TMathGridMode::smAdvanced ? model::ShapeMode::Enhanced
                                                                 : model::ShapeMode::Standard;
}

QString TMainForm::PersonCaption(int label) const {
    return (label == 2 ? User2Label : User1Label)->Caption();
}

void TMainForm::SetPersonCaption(int label, const QString& caption) {
    (label == 2 ? User2Label : User1Label)->SetCaption(caption);
}

void TMainForm::SetModeCaption(PersonsMode mode) {
    BioModeLabel->SetCaption(mode == PersonsMode::Personal ? ToCompatibilityCaption
                                                           : ToPersonalCaption);
}

QString TMainForm::FirstPersonName() const {
    return ShowsPerson(User1Label) ? User1Label->Caption() : QString();
}

void TMainForm::CollectSettings() {
    settings_.enhancedShape = Shape() == model::ShapeMode::Enhanced;
    settings_.compatibilityMode = CaptionMode() == PersonsMode::Compatibility;
    settings_.person1Name = User1Label->Caption();
    settings_.person2Name = User2Label->Caption();
}

void TMainForm::RefreshMainWindow() {
    MathGrid1->ClearPlot();
    RefreshView();
    BuildDayInfo();
    BuildAdditionalInfo();
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (created_) {
        FormResize();
    }
}

void TMainForm::RefreshAfterResize() {
    // While the box of a failed refresh is open, further resizes do not
    // stack up more boxes of the same error.
    if (showingRefreshError_) {
        return;
    }
    try {
        RefreshView();
    } catch (const std::exception& error) {
        showingRefreshError_ = true;
        platform::ShowError(this, error);
        showingRefreshError_ = false;
    }
}

void TMainForm::FormResize() {
    if (Panel5->isVisibleTo(this) && Panel7->isVisibleTo(this)) {
        const int left = static_cast<int>(std::nearbyint(0.5 * width()));
        Splitter2->setSizes({left, std::max(1, width() - left - Splitter2->handleWidth())});
    }
    LayoutTabRow();
    SplitInfoColumns();
    UpdateListScrollBars();
    RefreshAfterResize();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    CollectSettings();
    const int infoAreaTop = Panel4->mapTo(this, QPoint(0, 0)).y();
    // A failed write is reported; the window closes all the same, so a
    // read-only folder cannot keep the user from quitting.
    Handle([this, infoAreaTop] { storage::SaveSettings(*settingsFile_, settings_, infoAreaTop); });
    event->accept();
}

void TMainForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        SetCaptionBarColours(isActiveWindow(),
                             QGuiApplication::applicationState() == Qt::ApplicationActive);
    }
}

void TMainForm::SetCaptionBarColours(bool windowActive, bool applicationActive) {
    const bool active = windowActive;
    for (QFrame* bar : {DayCaptionPanel, CommCaptionPanel}) {
        QPalette palette = bar->palette();
        palette.setColor(
            QPalette::Window,
            platform::ToQColor(active ? platform::clActiveCaption : platform::clInactiveCaption));
        bar->setPalette(palette);
    }
    if (active) {
        DayLabel->SetFontColor(platform::clCaptionText);
        CommLabel->SetFontColor(platform::clCaptionText);
    } else if (!applicationActive) {
        DayLabel->SetFontColor(platform::clInactiveCaptionText);
        CommLabel->SetFontColor(platform::clInactiveCaptionText);
    }
}

void TMainForm::ScheduleDateWatch() {
    todayShown_ = platform::Today();
    dateWatch_ = new QTimer(this);
    dateWatch_->setInterval(DateWatchMilliseconds);
    connect(dateWatch_, &QTimer::timeout, this, [this] {
        if (platform::Today() != todayShown_) {
            UpdateTodayLabel();
        }
    });
    dateWatch_->start();
}

} // namespace pelmora::mainwindow

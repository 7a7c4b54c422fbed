#pragma once

#include "chart/MathCtrl.h"
#include "controls/ProCtrls.h"
#include "mainwindow/ScreenChart.h"
#include "model/Cycles.h"
#include "storage/AppSettings.h"
#include "texts/AdditionalInfoText.h"
#include "texts/InfoState.h"

#include <QString>
#include <QWidget>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QFrame;
class QMenu;
class QPlainTextEdit;
class QSplitter;
class QTimer;

namespace pelmora::storage {
class PersonStore;
class ProfileFile;
} // namespace pelmora::storage

namespace pelmora::mainwindow {

using controls::TProLabel;
using texts::AdditionalForm;
using texts::DayListsText;
using texts::InfoPerson;
using texts::InfoState;

// Texts of the two switches of the person bar. Each offers the other mode.
inline constexpr char ToCompatibilityCaption[] = "Switch to Compatibility mode";
inline constexpr char ToPersonalCaption[] = "Switch to Personal mode";
inline constexpr char ToEnhancedCaption[] = "Switch to Enhanced mode";
inline constexpr char ToStandardCaption[] = "Switch to Standard mode";

// The main window: top bar, person bar, month chart, component bar,
// navigation bar, the information area and the legend, top to bottom. It owns
// the two data files, the settings in memory, the seven curves and the
// refresh chain (clear the plot, RefreshView, BuildDayInfo,
// BuildAdditionalInfo) that every change of the view ends in.
//
// Event handlers run through platform::Guarded: an error of a file write or
// of a stored date ends the handler and is shown in a box titled "Pelmora".
class TMainForm : public QWidget {
    Q_OBJECT

public:
    // Opens both files in the data folder and builds the initial state from
    // them (FormCreate). The first layout of the window draws the curves.
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // --- The refresh chain and its parts ---
    // Clear the plot, RefreshView, BuildDayInfo, BuildAdditionalInfo.
    void RefreshMainWindow();
    // Fills the seven curves for the current persons, modes and curves; also
    // updates the legend, the window caption and the Day information caption.
    void RefreshView();
    void BuildDayInfo();
    void BuildAdditionalInfo();
    // Applies the captions of the mode switch and person labels to the window.
    void ApplyPersonsMode();
    // Shows, hides and sizes the two information areas from the settings.
    void LayoutInformationAreas();
    // Header labels and lists of the tabbed panel: half the width each.
    void SplitInfoColumns();
    // Shows the month of a date text "dd.mm.yyyy" (the chart's period text)
    // and keeps the selected day, clamped to the month.
    void SetPeriod(const QString& periodText);

    // --- State that dialogs and tests read or change ---
    storage::AppSettings& Settings() { return settings_; }
    storage::PersonStore& Persons() { return *store_; }
    storage::ProfileFile& SettingsFile() { return *settingsFile_; }
    storage::ProfileFile& PersonFile() { return *personFile_; }
    // The mode copied from the mode switch by ApplyPersonsMode.
    PersonsMode Mode() const { return personsMode_; }
    model::ShapeMode Shape() const;
    bool ViewIdle() const { return viewIdle_; }
    const ComponentSet& VisibleCurves() const { return visibleCurves_; }
    int CurrentTab() const { return currentTab_; }
    std::chrono::sys_days PeriodStart() const { return periodStart_; }
    const model::CycleTable& Cycles() const { return cycleTable_; }
    ScreenCurves& Curves() { return curves_; }
    // The caption of a person label (1 or 2), and setting it (persons dialog).
    QString PersonCaption(int label) const;
    void SetPersonCaption(int label, const QString& caption);
    // Sets the mode switch to offer the other mode of `mode`.
    void SetModeCaption(PersonsMode mode);
    // The state the two information texts are built from.
    InfoState CurrentInfoState() const;
    // The person-1 name for an output that needs one, empty when none is shown.
    QString FirstPersonName() const;
    // Makes the settings in memory match the window (modes, persons).
    void CollectSettings();

    // --- Controls ---
    QFrame* Panel1 = nullptr;
    TProLabel* BioItem = nullptr;
    TProLabel* OptItem = nullptr;
    TProLabel* HelpItem = nullptr;
    QFrame* Panel2 = nullptr;
    TProLabel* BioModeLabel = nullptr;
    TProLabel* ForLabel = nullptr;
    TProLabel* User1Label = nullptr;
    TProLabel* AndLabel = nullptr;
    TProLabel* User2Label = nullptr;
    TProLabel* SwitchItem = nullptr;
    chart::TMathGrid* MathGrid1 = nullptr;
    QFrame* Panel6 = nullptr;
    std::array<TProLabel*, model::ComponentCount> ComponentItems{}; // EmItem .. AveItem
    TProLabel* Today = nullptr;
    QFrame* Panel3 = nullptr;
    TProLabel* PrevYearBtn = nullptr;
    TProLabel* PrevMonthBtn = nullptr;
    TProLabel* ExDate = nullptr;
    TProLabel* NextMonthBtn = nullptr;
    TProLabel* NextYearBtn = nullptr;
    QSplitter* Splitter1 = nullptr; // the information area below the bars
    QWidget* Panel4 = nullptr;      // informationArea
    QSplitter* Splitter2 = nullptr; // Day information | Additional info
    QFrame* Panel5 = nullptr;
    QFrame* DayCaptionPanel = nullptr;
    TProLabel* DayLabel = nullptr;
    QPlainTextEdit* DayMemo = nullptr;
    QFrame* Panel7 = nullptr;
    QFrame* CommCaptionPanel = nullptr;
    TProLabel* CommLabel = nullptr;
    QWidget* AddClient = nullptr; // the area below CommCaptionPanel
    QPlainTextEdit* AddMemo = nullptr;
    QFrame* AddPanel = nullptr;
    QFrame* Panel8 = nullptr;
    std::array<TProLabel*, model::ComponentCount> TabLabels{}; // by tag 1..5
    QFrame* Panel9 = nullptr;
    TProLabel* ProLabel7 = nullptr;
    TProLabel* ProLabel8 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    TProLabel* SearchLabel = nullptr;
    QFrame* SearchLine = nullptr;
    QFrame* BottomPanel = nullptr;
    std::array<TProLabel*, model::ComponentCount> LegendSamples{}; // c1 .. c5
    std::array<TProLabel*, model::ComponentCount> LegendNames{};   // lc1 .. lc5

    QMenu* BioMenu = nullptr;
    QMenu* OptionsMenu = nullptr;
    QMenu* HelpMenu = nullptr;
    QMenu* UserPopupMenu = nullptr;
    QMenu* UsersMenu = nullptr;
    QAction* ExitAction = nullptr;
    QAction* RestoreDefaultsAction = nullptr;
    QAction* EditPersonAction = nullptr;
    QAction* PassTestAction = nullptr;
    QAction* TestResultsAction = nullptr;

    // Entries of the Biorhythms menu that need a first person; BioMenuPopup
    // enables them only when one is shown.
    void AddPersonAction(QAction* action) { personActions_.push_back(action); }

    // Opens the best and worst days search; the search link calls it when set.
    std::function<void()> OpenSearch;

    // --- Handlers (public so that tests and other windows can drive them) ---
    void BioModeLabelClick();
    void SwitchItemClick();
    void UserLabelClick(TProLabel* label);
    void SelectPersonFromMenu(const QString& name);
    void UpdateCaption();
    void NavigationClick(TProLabel* button);
    void ExDateClick();
    void MathGrid1MouseMove(QPoint point);
    void MathGrid1Click();
    void DrawDayNumbers();
    void UpdateDayCaption();
    void UpdateTodayLabel();
    void EmItemClick(TProLabel* item);
    void ToggleComponentItem(TProLabel* item);
    void UpdateLegend();
    void TabClick(TProLabel* tab);
    void RestoreDefaults();
    void PopupBelowLabel(TProLabel* label, QMenu* menu);
    void BioMenuPopup();
    void UpdateUsersMenu();
    void AddPersonFlow(TProLabel* label);
    void EditUser1Click();
    void Passthetest1Click();
    void Testresults1Click();
    // The person label the right-button menu was last opened on.
    TProLabel* PopupLabel() const { return popupLabel_; }
    // The label that opened the persons menu.
    TProLabel* UsersMenuLabel() const { return usersMenuLabel_; }
    // Scroll bars of Memo1 and Memo2 as after a window resize.
    void UpdateListScrollBars();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Construction of the bands (MainBands.cpp).
    void BuildBands();
    QFrame* BuildTopBar();
    QFrame* BuildPersonBar();
    QFrame* BuildComponentBar();
    QFrame* BuildNavigationBar();
    QWidget* BuildInformationArea();
    QFrame* BuildDayArea();
    QFrame* BuildAdditionalArea();
    QFrame* BuildDayListsPanel();
    QFrame* BuildLegend();
    void SetBarHeights();
    void LayoutAdditionalClient();
    void LayoutTabRow();
    QPlainTextEdit* MakeMemo(const QString& name, QWidget* parent);
    void BuildMenus();
    void WirePersonBar();
    void WireNavigation();
    void WireComponentBar();

    // Start-up (MainUnit.cpp).
    void FormCreate();
    void SetUpChart();
    void RestorePersons();
    void FormResize();
    void RefreshAfterResize();
    void SetCaptionBarColours(bool windowActive, bool applicationActive);
    // Runs a handler body through the error guard.
    void Handle(const std::function<void()>& body);

    // Parts of the views.
    bool IsHidden(const TProLabel* label) const;
    bool ShowsPerson(const TProLabel* label) const;
    PersonsMode CaptionMode() const;
    void UserLabelMouseEnter(TProLabel* label);
    void UserLabelMouseUp(TProLabel* label, QMouseEvent* event);
    void ApplyCurveSettings();
    void ShowAdditionalForm(AdditionalForm form);
    void FillMemo(QPlainTextEdit* memo, const QStringList& lines, std::optional<bool> wordWrap);
    void FillDayLists(const DayListsText& lists);
    void ShowSearchLink(bool visible);
    void ActivateTab(int tag);
    void ApplyMemoTabStops();
    void ClearInformationTexts();
    InfoPerson ReadInfoPerson(const QString& name) const;
    int DaysOfShownMonth() const;
    void ShowPeriod(std::chrono::year_month_day firstDay);
    void ScheduleDateWatch();

    std::unique_ptr<storage::ProfileFile> settingsFile_;
    std::unique_ptr<storage::ProfileFile> personFile_;
    std::unique_ptr<storage::PersonStore> store_;
    storage::AppSettings settings_;
    model::CycleTable cycleTable_ = model::MakeCycleTable();
    ScreenCurves curves_;
    bool viewIdle_ = false;
    bool refreshing_ = false;
    bool showingRefreshError_ = false;
    ComponentSet visibleCurves_;
    PersonsMode personsMode_ = PersonsMode::Personal;
    int currentTab_ = 1;
    std::chrono::sys_days periodStart_{};
    double selectedX_ = 0.0;
    TProLabel* usersMenuLabel_ = nullptr;
    TProLabel* popupLabel_ = nullptr;
    std::vector<QAction*> personActions_;
    QTimer* dateWatch_ = nullptr;
    std::chrono::sys_days todayShown_{};
    bool created_ = false;
};

} // namespace pelmora::mainwindow

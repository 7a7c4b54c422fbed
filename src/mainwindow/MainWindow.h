#pragma once

#include "chart/MonthChart.h"
#include "dialogs/PersonsDialog.h"
#include "mainwindow/BirthDateReader.h"
#include "mainwindow/ScreenChart.h"
#include "model/Cycles.h"
#include "storage/AppSettings.h"
#include "texts/InfoState.h"

#include <QString>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>

class QSplitter;
class QTimer;

namespace pelmora::output {
struct ReportInput;
} // namespace pelmora::output

namespace pelmora::storage {
class PersonStore;
class ProfileFile;
} // namespace pelmora::storage

namespace pelmora::dialogs {
class SearchWindow;
}

namespace pelmora::platform {
class DateWatch;
}

namespace pelmora::mainwindow {

class ComponentBar;
class DesktopLink;
class InfoArea;
class Legend;
class NavigationBar;
class PersonBar;
class ReminderFlow;
class TopBar;

using texts::InfoPerson;
using texts::InfoState;

// The main window: top bar, person bar, month chart, component bar,
// navigation bar, the information area and the legend, top to bottom. It owns
// the two data files, the settings in memory, the seven curves and the
// refresh chain (clear the plot, RefreshView, BuildDayInfo,
// BuildAdditionalInfo) that every change of the view ends in, and wires the
// bars' signals to it.
//
// Event handlers run through platform::Guarded: an error of a file write or
// of a stored date ends the handler and is shown in a box titled "Pelmora".
class MainWindow : public QWidget, private dialogs::PersonsHost {
    Q_OBJECT

public:
    // Opens both files in the data folder and builds the initial state from
    // them (SetUpAtStart). The first layout of the window draws the curves.
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Shows the window at the program's start, unless it starts in the tray.
    void ShowAtStart();
    // A later start of the program asks for the window: it comes up, from
    // the tray or minimised, and the first address-book file of files opens
    // in the import preview, as a dropped one does. While a dialog is open
    // only the dialog comes up, the files are left alone and the result is
    // false.
    bool ShowFromOutside(const QStringList& files);
    // Opens the first address-book file of files in the import preview once
    // the current event has been handled (files given at the start, a drop).
    void ImportLater(const QStringList& files);

    // Fills the seven curves for the current persons, modes and curves; also
    // updates the legend, the window caption and the Day information caption.
    void RefreshView();

    // --- What the window shows, for the program's other parts and tests ---
    const storage::AppSettings& Settings() const { return settings_; }
    storage::PersonStore& Persons() { return *store_; }
    // The mode applied by ApplyPersonsMode.
    texts::PersonsMode Mode() const { return personsMode_; }
    model::ShapeMode Shape() const;
    bool ViewIdle() const { return viewIdle_; }
    const ComponentSet& VisibleCurves() const { return visibleCurves_; }
    const ScreenCurves& Curves() const { return curves_; }
    // The state the two information texts are built from.
    InfoState CurrentInfoState() const;

signals:
    // Today's date has changed; the view has followed it where it should.
    void todayChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Construction (MainWindow.cpp).
    void BuildBands();
    void SetTabOrder();
    void SetBarHeights();
    void SetUpAtStart();
    void SetUpChart();
    void KeepChartLabelsApart();
    void FormResize();
    void RefreshAfterResize();
    void SetCaptionBarColours();
    void ScheduleDateWatch();
    void UpdateTodayLabel();
    void KeepTextsWhole();
    void FollowToday(std::chrono::sys_days previous, std::chrono::sys_days today);
    // Runs a handler body through the error guard.
    void Handle(const std::function<void()>& body);
    // Runs the save of the settings at exit until it succeeds or the user,
    // told why it failed, chooses to end without it.
    void SaveAtExit(const std::function<void()>& save);

    // The refresh chain (ViewRefresh.cpp).
    void BuildDayInfo();
    void BuildAdditionalInfo();
    void UpdateLegend();
    void UpdateCaption();
    void UpdateDayCaption();
    void ApplyCurveSettings();
    void LayoutInformationAreas();
    // The person, or nullopt when its stored birth date cannot be read.
    std::optional<InfoPerson> ReadInfoPerson(const QString& name) const;
    bool ShowsFirstPerson() const;

    // Persons, modes and curves (PersonsAndModes.cpp).
    void WirePersonsAndModes();
    void ModeSwitchClick();
    void ShapeSwitchClick();
    void ComponentItemClick(model::ComponentKind kind);
    void ToggleComponentItem(model::ComponentKind kind);
    void TabChosen(int tag, bool changed);
    // Makes the settings in memory match the window (modes, persons).
    void CollectSettings();

    // The displayed month and the selected day (Navigation.cpp).
    void WireNavigation();
    void MoveMonths(int months);
    void ShowPeriod();
    void ShowSelectedDay();

    // Dialogs opened from the person labels (PersonDialogs.cpp).
    void WirePersonDialogs();
    void AddPersonFlow(int person);
    void EditPerson(int person);
    void PassTest(int person);
    void EditTestResults(int person);

    // The best and worst days search (SearchFlow.cpp).
    void WireSearch();
    void SearchLabelClick();
    void GoToFoundDay(std::chrono::year_month_day day);
    // Biorhythms > Export crisis days: asks for the span and the persons,
    // then for the file, and writes their crisis days as an iCalendar.
    void ExportCrisisDays();
    void CloseSearch();

    // The Persons dialog and the persons whose birth date cannot be read
    // (PersonsFlow.cpp).
    void WirePersonsFlow();
    void OpenPersonsDialog();
    void ReportUnreadableDates();
    QString PersonCaption(int label) const override;
    void SetPersonCaption(int label, const QString& caption) override;
    bool IsCompatibilityMode() const override;
    void SetPersonalMode() override;
    void ApplyPersonsMode() override;
    void RefreshMainWindow() override;

    // Persons from and to address-book files, by the menu and by files
    // dropped on the window (PersonTransferFlow.cpp).
    void WirePersonTransfer();
    void ImportPersons();
    void ImportPersonsFrom(const QString& path);
    void ExportPersons(const QStringList& names) override;

    // The top-bar menus (MainMenus.cpp).
    void WireMenus();
    void RestoreDefaults();
    // "Language": stores the code (empty follows the desktop) for the next
    // start.
    void ChooseLanguage(const QString& code);

    // Tray, placement, About box, end from outside, crisis-day reminders
    // (DesktopLink.cpp).
    void WireDesktop();
    void WireReminders();

    // Picture, clipboard and printed report (OutputFlow.cpp).
    void WireOutput();
    // What the report prints: the window's state as it is shown.
    output::ReportInput CurrentReportInput() const;

    // The Options entries that open dialogs (OptionsFlow.cpp).
    void WireOptions();

    std::unique_ptr<storage::ProfileFile> settingsFile_;
    std::unique_ptr<storage::ProfileFile> personFile_;
    std::unique_ptr<storage::PersonStore> store_;
    // Reads the shown persons' birth dates; reports each one that cannot be
    // read once.
    std::unique_ptr<BirthDateReader> birthDates_;
    // Shows the reports after the refresh that met them; running while one
    // is due.
    QTimer* unreadableDatesReport_ = nullptr;
    storage::AppSettings settings_;
    ScreenCurves curves_;
    bool viewIdle_ = false;
    bool showingRefreshError_ = false;
    // Set when the program is ended from outside: a failed save at close is
    // then written to standard error instead of a box nobody answers.
    bool endingUnattended_ = false;
    ComponentSet visibleCurves_;
    texts::PersonsMode personsMode_ = texts::PersonsMode::Personal;
    double selectedX_ = 0.0;
    platform::DateWatch* dateWatch_ = nullptr;
    std::chrono::sys_days todayShown_{};
    bool created_ = false;
    bool readAheadStarted_ = false;
    // The plot width the Additional info was last built for.
    int additionalInfoPlotWidth_ = -1;

    TopBar* topBar_ = nullptr;
    PersonBar* personBar_ = nullptr;
    chart::MonthChart* chart_ = nullptr;
    ComponentBar* componentBar_ = nullptr;
    NavigationBar* navigationBar_ = nullptr;
    QSplitter* infoSplitter_ = nullptr; // the information area below the bars
    InfoArea* infoArea_ = nullptr;
    Legend* legend_ = nullptr;
    dialogs::SearchWindow* searchWindow_ = nullptr; // made on the first search, kept
    // Declared last, so it goes first, while the window is still whole: the
    // placement is saved then.
    std::unique_ptr<DesktopLink> desktop_;
    ReminderFlow* reminders_ = nullptr;
};

} // namespace pelmora::mainwindow

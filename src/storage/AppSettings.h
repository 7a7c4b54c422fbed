#pragma once

#include "model/Classification.h"
#include "model/Components.h"
#include "storage/ColourText.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace pelmora::storage {

class ProfileFile;

// The caption of a person label that shows nobody, and the default of both
// person settings.
inline constexpr char NoPersonCaption[] = "(select the person)";

// The section in which the main window keeps its placement, and the key of
// its width there (desktop::WindowPlacement writes them).
inline constexpr char MainWindowSection[] = "Pelmora";
inline constexpr char MainWindowWidthKey[] = "Width";

// The main window's stored width; nullopt when none is stored or it is not a
// number (the window then keeps its size at start).
std::optional<int> StoredWindowWidth(const ProfileFile& file);

// Every setting of pelmora.ini in memory. The member defaults are the values
// a missing key loads as. Arrays are indexed by ComponentKind ordinal - 1.
struct AppSettings {
    bool hideToTray = false;
    bool minimizeToTray = false;
    bool enhancedShape = false;
    bool compatibilityMode = false;
    QString person1Name = NoPersonCaption;
    QString person2Name = NoPersonCaption;
    // Person-1 curves; the Average width also applies to person 2's Average.
    std::array<Colour, model::ComponentCount> curveColours = {
        model::clRed, model::clBlue, model::clMaroon, model::clGreen, model::clYellow};
    std::array<int, model::ComponentCount> curveWidths = {1, 1, 1, 1, 1};
    QString printFontName = "Arial";
    // Physical .. Intuitional: the cycles that form the Average line.
    std::array<bool, model::CycleCount> componentsInAverage = {true, true, true, true};
    bool useTestResults = true;
    bool showDayInfo = true;
    bool showAddInfo = true;
    bool printDayInfo = false;
    bool printAddInfo = true;
    bool printOptions = false;
    bool printInColour = false;
    int historyDimension = 15;
    // Good and bad bounds per component; the fifth pair holds the thresholds
    // of the best and worst days search.
    model::Gradation gradationBounds;
    // 1 when the curve is shown in Personal mode, 0 when hidden.
    std::array<int, model::ComponentCount> personalItems = {1, 1, 1, 1, 1};
    QString dualActiveItem = "Physical";
    QString personalActiveItem = "Physical";
};

// The persons shown at start from the two stored person settings: a name no
// longer among persons shows nobody (NoPersonCaption), and with no first
// person the second takes its place (movedUp), which leaves Personal mode.
struct StartPersons {
    QString first = NoPersonCaption;
    QString second = NoPersonCaption;
    bool movedUp = false;
};
StartPersons RestoredPersons(const QStringList& persons, const QString& first,
                             const QString& second);
// The same, asking isPerson whether a name is among the persons.
StartPersons RestoredPersons(const std::function<bool(const QString&)>& isPerson,
                             const QString& first, const QString& second);

// Reads every key (missing or malformed keys give the member defaults; so does
// a text holding a line break or NUL, which could not be saved again).
// printInColour is true only when the key says so and the default printer
// reports more than two colours (printerColourCount, from the platform).
AppSettings LoadSettings(const ProfileFile& file, int printerColourCount);

// Writes every key in the fixed order of the settings file, together with
// "Positions"/"HSplit" = infoAreaTop (the top edge of the information area,
// written for older installations, never read). All keys go to the file in one
// atomic rewrite, so a failing write (it throws "Unable to write to <path>")
// leaves the file as it was instead of half updated.
void SaveSettings(ProfileFile& file, const AppSettings& settings, int infoAreaTop);

// The in-memory part of "Restore default settings": tray flags off, default
// colours and widths, gradation 90/10, all curves shown in Personal mode,
// print font Arial, all cycles in the Average, all four information flags on
// (printDayInfo too), test results used, print options and colour off,
// dualActiveItem "Physical". Persons, modes, personalActiveItem and
// historyDimension stay. The caller also sets person 2's Average curve width
// to 1 and rebuilds the view.
void RestoreDefaults(AppSettings& settings);

} // namespace pelmora::storage

#pragma once

#include "texts/InfoState.h"
#include "texts/ShownWords.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <limits>
#include <vector>

namespace pelmora::texts {

// A text and the page position of its top-left corner, in printer pixels.
struct PlacedText {
    int x = 0;
    int y = 0;
    QString text;
    bool bold = false;

    friend bool operator==(const PlacedText&, const PlacedText&) = default;
};
using PlacedTexts = std::vector<PlacedText>;

// What placing a text needs to know of the printer font in force: its
// height in printer pixels and the width of a text.
struct PrintFont {
    int lineHeight = 0;
    std::function<int(const QString&)> width;
};

// --- Titles of the page -----------------------------------------------------

// "Printed at September 07, 1999  14:05".
QString PrintedAtText(const QDateTime& now);
// The program's name, which no language translates.
inline const QString LeftHeaderText = QStringLiteral("Pelmora. ");

// The persons line: " for " + first part, and " and " + second part in
// Compatibility mode with a second person; a part is "Ann (born on
// September 07, 1999)". Empty without a first person.
struct PersonsLine {
    QString first;
    QString second;
    QString Line() const;
    // The lines of a persons line too wide for the page: "for " + first part,
    // "and", then the second part.
    QString FirstLine() const;
    static QString AndLine();
};
PersonsLine BuildPersonsLine(const InfoState& state);

// "September 1999".
QString PeriodCaption(const InfoState& state);
// "Personal biorhythms in Standard mode", "Biorhythms Compatibility in Enhanced mode".
QString ModeCaption(PersonsMode mode, model::ShapeMode shape);

// --- Information blocks -----------------------------------------------------

// The day information block: its caption (DayInfoCaption) at top, then the
// age lines (Personal) or the title (Compatibility) and one row per cycle,
// plus the Average row when the Day information text has one. Row k stands at top + k * lineHeight;
// left is the block's left edge (the caption and names stand at left + 4).
// availableWidth is the room for the Compatibility title. In Compatibility
// mode without a second person only the first person's column is written.
// rowWidth is the room of a Personal row from left + 4: the time lived, when
// wider, goes on in the empty row 4.
PlacedTexts BuildPrintedDayInfo(const InfoState& state, int left, int top, int availableWidth,
                                const PrintFont& font,
                                int rowWidth = std::numeric_limits<int>::max());

// The month balance of the first person as printed: the head at (left, top),
// the column heads two lines lower, then one row per cycle.
PlacedTexts BuildPrintedMonthBalance(const InfoState& state, int left, int top,
                                     const PrintFont& font);

// The compatibility table as printed, left being the block's left edge and
// top its top; availableWidth is the room for the title in one line. Empty
// without a second person.
PlacedTexts BuildPrintedCompatibility(const InfoState& state, int left, int top, int availableWidth,
                                      const PrintFont& font);

// --- Footer and day lists ---------------------------------------------------

inline constexpr ShownText AverageMembersHead{
    "PrintTexts",
    QT_TRANSLATE_NOOP("PrintTexts",
                      "Following biorhythms were used to calculate the average line: ")};
// "Physical, Emotional": the Average's members in component order.
QString AverageMembersText(const model::CycleMembers& members);

// The three lines of the gradation note.
QStringList GradationNote(const model::Gradation& gradation);

// "Good days" (kind 1) or "Bad days" (kind 2).
QString DayListKindName(int kind);
// The message shown when a list of the printed table is cut.
QString DayListCutMessage(int kind, model::ComponentKind cycle);

// The heads of the lines under the printed table; the day follows.
inline constexpr ShownText BestDayHead{
    "PrintTexts", QT_TRANSLATE_NOOP("PrintTexts", "Average line best day of month: ")};
inline constexpr ShownText WorstDayHead{
    "PrintTexts", QT_TRANSLATE_NOOP("PrintTexts", "Average line worst day of month: ")};

// --- Legend and picture -------------------------------------------------------

// The entries of the legend in their order, each with its marker number
// (1..5) and its name: the five components in Personal mode; in
// Compatibility mode the shown component with each person's name in
// parentheses ("Physical (Ann)", or "Physical (select the person)").
struct LegendEntry {
    int number = 1;
    QString name;
    friend bool operator==(const LegendEntry&, const LegendEntry&) = default;
};
std::vector<LegendEntry> BuildLegendEntries(const InfoState& state, model::ComponentKind shown);
// The same from the names of the persons shown (std::nullopt for a label that
// shows nobody); the screen's legend names a person whose date cannot be read
// as well.
std::vector<LegendEntry> BuildLegendEntries(PersonsMode mode, model::ComponentKind shown,
                                            const std::optional<QString>& first,
                                            const std::optional<QString>& second);

// The file name proposed for a picture of the chart, without extension:
// "pers_stand_1999_09_Guest", "comp_enh_2000_02_Ann_&_Bob". A "/" in a name
// becomes "_", so the proposal never names another folder.
QString SuggestPictureName(const InfoState& state);

} // namespace pelmora::texts

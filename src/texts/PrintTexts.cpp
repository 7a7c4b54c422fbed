/*
 * Lays out the printed page's information blocks as texts with pixel positions, and words its
 * titles, notes, legend and proposed picture name. Nothing is drawn here: the block builders take
 * the block's corner and the font's measures and return a list to be placed. The day block first
 * builds the Day information text and takes from it the not-yet-born lines and the Average values,
 * while the cycle rows are computed afresh from the model. The layouts therefore depend on the
 * number of lines in that text and on its tabs.
 */
#include "texts/PrintTexts.h"

#include "storage/AppSettings.h"
#include "storage/ModelText.h"
#include "texts/DayInfoText.h"
#include "texts/PeriodText.h"

#include "model/Age.h"
#include "model/Calendar.h"
#include "model/Classification.h"
#include "model/Compatibility.h"
#include "model/Cycles.h"

#include <algorithm>
#include <cmath>

namespace pelmora::texts {

namespace {

using model::ComponentKind;
using std::chrono::sys_days;
using std::chrono::year_month_day;

int Round(double value) {
    return static_cast<int>(std::nearbyint(value));
}

// Pads with zeros, so the year 476 prints as "0476".
QString FourDigits(int year) {
    return QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
}

QString TwoDigits(int n) {
    return storage::TextOf(model::TwoDigits(n));
}

// "September 07, 1999".
QString MonthDayYear(year_month_day date) {
    return storage::TextOf(
               model::MonthName(static_cast<int>(static_cast<unsigned>(date.month())))) +
           QLatin1Char(' ') + TwoDigits(static_cast<int>(static_cast<unsigned>(date.day()))) +
           QStringLiteral(", ") + FourDigits(static_cast<int>(date.year()));
}

QString PersonPart(const InfoPerson& person) {
    return person.name + QStringLiteral(" (born on ") + MonthDayYear(year_month_day{person.birth}) +
           QLatin1Char(')');
}

// Strips blanks around a count so that it fits into a running sentence with single spaces.
QString Trimmed(const std::string& count) {
    return storage::TextOf(count).trimmed();
}

// The age lines of the Personal day block (rows 2 and 3).
QStringList AgeLines(const InfoState& state, const InfoPerson& person, const DayInfoText& info) {
    if (info.lines.size() == 2) {
        // Not born yet on the selected day: the Day information says so in
        // the very lines the page prints.
        return info.lines;
    }
    // The column is 1-based, so column 1 is the month's first day itself.
    const model::LivedTime lived =
        model::FormatAge(person.birth, state.periodStart + std::chrono::days{state.column - 1},
                         state.thousandsSeparator);
    return {QStringLiteral("Age: ") + storage::TextOf(lived.ageText),
            QStringLiteral("Lived: ") + Trimmed(lived.livedDays) + QStringLiteral(" days or ") +
                Trimmed(lived.livedHours) + QStringLiteral(" hours or ") +
                Trimmed(lived.livedMinutes) + QStringLiteral(" minutes or ") +
                Trimmed(lived.livedSeconds) + QStringLiteral(" seconds.")};
}

// The cells of the Day information's Average line: the text after its first
// tab, split at the first double tab.
QStringList AverageCells(const DayInfoText& info) {
    // The list must not be empty; the callers make sure by asking for more than six lines first.
    const QString& last = info.lines.back();
    // "  Average \t55%\t\t60%" leaves "55%\t\t60%", which is split at index 3 into "55%" and
    // "60%".
    const QString values = last.mid(last.indexOf(QLatin1Char('\t')) + 1);
    const int split = values.indexOf(QStringLiteral("\t\t"));
    if (split < 0) {
        // A Personal line has a single value and no double tab, so it comes back as one cell.
        return {values};
    }
    return {values.left(split), values.mid(split + 2)};
}

// The first letter alone decides, and the match is case-sensitive, so the cell's wording in the
// Day information must keep its capital P and N for this to work.
QString PhaseWord(const QString& cell) {
    if (cell.startsWith(QLatin1Char('P'))) {
        return storage::TextOf(model::PhasePositive);
    }
    if (cell.startsWith(QLatin1Char('N'))) {
        return storage::TextOf(model::PhaseNegative);
    }
    return storage::TextOf(model::PhaseCrisis);
}

// The tail is used for Enhanced percentages and ignored for the Standard phase words. The two day
// layouts pass different tails, "% " and "%".
QString CycleText(model::ShapeMode shape, double value, const QString& percentTail) {
    if (shape == model::ShapeMode::Enhanced) {
        return QString::number(model::ShownPercent(value)) + percentTail;
    }
    return storage::TextOf(model::PhaseOf(value));
}

// Needs state.first to be set. The ages take rows 2 and 3, the cycles start at row 5 and the
// Average is fixed at row 9, so a change in the number of cycles must move it. With top 100 and a
// line height of 20 the Average stands at 280.
void PersonalDayRows(const InfoState& state, const DayInfoText& info, int left, int top,
                     const PrintFont& font, PlacedTexts& out) {
    const int h = font.lineHeight;
    const int x1 = left + 4;
    const int x2 = left + 2 * font.width(QStringLiteral("Intellectual"));
    const QStringList age = AgeLines(state, *state.first, info);
    // value() gives an empty string for a missing index, so a shorter list would leave a blank row
    // instead of failing.
    out.push_back({x1, top + 2 * h, age.value(0)});
    out.push_back({x1, top + 3 * h, age.value(1)});
    const model::PersonMonth month = PersonMonthOf(state, *state.first);
    // The model counts positions in the month from 0, the selected column from 1.
    const double x = state.column - 1;
    int row = 5;
    for (ComponentKind cycle : model::Cycles) {
        out.push_back({x1, top + row * h, storage::ComponentText(cycle)});
        out.push_back({x2, top + row * h, CycleText(state.shape, month.Value(cycle, x), "% ")});
        ++row;
    }
    // A text of more than six lines is taken to end with the Average line. The two-line text for a
    // person not yet born fails this test, so no Average row is printed then.
    if (info.lines.size() > 6) {
        out.push_back({x1, top + 9 * h, storage::ComponentText(ComponentKind::Average)});
        out.push_back({x2, top + 9 * h, AverageCells(info).value(0)});
    }
}

// Needs state.first; the second person is optional. Cycle and Average rows stand at the same
// heights as in the Personal layout, with the second person's values in a third column at three
// times the width of "Intellectual".
void CompatibilityDayRows(const InfoState& state, const DayInfoText& info, int left, int top,
                          int availableWidth, const PrintFont& font, PlacedTexts& out) {
    const int h = font.lineHeight;
    const int w = font.width(QStringLiteral("Intellectual"));
    const int x1 = left + 4;
    // Truncates where the compatibility table rounds: a width of 77 gives 115 here and 116 there.
    const int x2 = left + static_cast<int>(std::trunc(1.5 * w));
    const int x3 = left + 3 * w;
    const bool enhanced = state.shape == model::ShapeMode::Enhanced;
    const QString head = enhanced ? QStringLiteral("Biorhythms' percents for ")
                                  : QStringLiteral("Biorhythms' phases for ");
    QString names = state.first->name;
    if (state.second) {
        names += QStringLiteral(" and ") + state.second->name;
    }
    // A title that is too wide is broken before the names. The second line uses row 3, which is
    // otherwise empty, so the rows from 5 on stay where they are.
    if (font.width(head + names) <= availableWidth) {
        out.push_back({x1, top + 2 * h, head + names});
    } else {
        out.push_back({x1, top + 2 * h, head});
        out.push_back({x1, top + 3 * h, names});
    }
    const model::PersonMonth first = PersonMonthOf(state, *state.first);
    // Stays empty without a second person; the loop below tests it before writing the third
    // column.
    std::optional<model::PersonMonth> second;
    if (state.second) {
        second = PersonMonthOf(state, *state.second);
    }
    const double x = state.column - 1;
    int row = 5;
    for (ComponentKind cycle : model::Cycles) {
        out.push_back({x1, top + row * h, storage::ComponentText(cycle)});
        out.push_back({x2, top + row * h, CycleText(state.shape, first.Value(cycle, x), "%")});
        if (second) {
            out.push_back(
                {x3, top + row * h, CycleText(state.shape, second->Value(cycle, x), "%")});
        }
        ++row;
    }
    if (info.lines.size() > 6) {
        const QStringList cells = AverageCells(info);
        out.push_back({x1, top + 9 * h, storage::ComponentText(ComponentKind::Average)});
        // Enhanced cells are printed as they stand, whereas Standard cells are turned into the
        // model's phase words, the same ones CycleText prints in the rows above.
        out.push_back({x2, top + 9 * h, enhanced ? cells.value(0) : PhaseWord(cells.value(0))});
        out.push_back({x3, top + 9 * h, enhanced ? cells.value(1) : PhaseWord(cells.value(1))});
    }
}

} // namespace

// Date and time come from the same value, so the two cannot fall on different sides of midnight.
// Hours run from 00 to 23 and seconds are dropped.
QString PrintedAtText(const QDateTime& now) {
    const QDate date = now.date();
    return QStringLiteral("Printed at ") + storage::TextOf(model::MonthName(date.month())) +
           QLatin1Char(' ') + TwoDigits(date.day()) + QStringLiteral(", ") +
           FourDigits(date.year()) + QStringLiteral("  ") + TwoDigits(now.time().hour()) +
           QLatin1Char(':') + TwoDigits(now.time().minute());
}

QString PersonsLine::Line() const {
    // The first part decides: without it the line is empty, even if a second part is set.
    if (first.isEmpty()) {
        return {};
    }
    // The leading blank lets the line be appended directly to a title.
    QString line = QStringLiteral(" for ") + first;
    if (!second.isEmpty()) {
        line += QStringLiteral(" and ") + second;
    }
    return line;
}

PersonsLine BuildPersonsLine(const InfoState& state) {
    PersonsLine line;
    if (!state.first) {
        return line;
    }
    line.first = PersonPart(*state.first);
    // Personal mode leaves the second part empty even when the state still holds a second person.
    if (state.mode == PersonsMode::Compatibility && state.second) {
        line.second = PersonPart(*state.second);
    }
    return line;
}

QString PeriodCaption(const InfoState& state) {
    return storage::TextOf(model::FormatMonthYear(year_month_day{state.periodStart}));
}

QString ModeCaption(PersonsMode mode, model::ShapeMode shape) {
    return QString(mode == PersonsMode::Personal ? QStringLiteral("Personal biorhythms ")
                                                 : QStringLiteral("Biorhythms Compatibility ")) +
           (shape == model::ShapeMode::Standard ? QStringLiteral("in Standard mode")
                                                : QStringLiteral("in Enhanced mode"));
}

PlacedTexts BuildPrintedDayInfo(const InfoState& state, int left, int top, int availableWidth,
                                const PrintFont& font) {
    // The clamp keeps the caption inside the month. Column 0 would otherwise take the weekday of
    // the previous month's last day and print the day as "00".
    PlacedTexts out{
        {left + 4, top, DayInfoCaption(state.periodStart, std::max(1, state.column)), true}};
    // Without a first person the block is the caption alone. This test also protects the row
    // builders below, which dereference state.first unchecked.
    if (!state.first) {
        return out;
    }
    const DayInfoText info = BuildDayInfo(state);
    if (state.mode == PersonsMode::Personal) {
        PersonalDayRows(state, info, left, top, font, out);
    } else {
        CompatibilityDayRows(state, info, left, top, availableWidth, font, out);
    }
    return out;
}

// Covers the first person whatever the mode is. The shares are computed for state.plotWidth, the
// chart's width in pixels, and not for the width of the page, so the same month can give other
// figures when that value changes.
PlacedTexts BuildPrintedMonthBalance(const InfoState& state, int left, int top,
                                     const PrintFont& font) {
    if (!state.first) {
        return {};
    }
    const int h = font.lineHeight;
    const int iw = font.width(QStringLiteral("Intellectual"));
    const int pw = font.width(QStringLiteral("Positive phase"));
    // Leaves the width of "Intellectual" plus 12 pixels free after the positive head. With iw 80
    // and pw 90, that head runs from 160 to 250 and the negative column starts at 342.
    const int negativeX = left + 3 * iw + pw + 12;
    PlacedTexts out{
        {left, top, QStringLiteral("  Balance of biorhythms for the current month is:")},
        {left + 2 * iw, top + 2 * h, QStringLiteral("Positive phase")},
        {negativeX, top + 2 * h, QStringLiteral("Negative phase")}};
    const auto balance =
        model::ComputeMonthBalance(PersonMonthOf(state, *state.first), state.plotWidth);
    for (ComponentKind cycle : model::Cycles) {
        // The ordinal sets the row and CycleIndex the array slot; the two numberings are separate.
        // Ordinal 1 lands in row 4, which leaves row 3 blank below the column heads.
        const int k = model::Ordinal(cycle);
        const model::PhaseBalance& phases = balance[model::CycleIndex(cycle)];
        const int y = top + (k + 3) * h;
        out.push_back({left, y, storage::ComponentText(cycle)});
        out.push_back({left + 2 * iw, y, QString::number(phases.positive) + QLatin1Char('%')});
        out.push_back({negativeX, y, QString::number(phases.negative) + QLatin1Char('%')});
    }
    return out;
}

// Uses just the names and birth dates, so the displayed month, the selected day and the shape have
// no influence on the table. The mode is not tested either: two persons are enough to fill it.
PlacedTexts BuildPrintedCompatibility(const InfoState& state, int left, int top, int availableWidth,
                                      const PrintFont& font) {
    if (!state.first || !state.second) {
        return {};
    }
    const int h = font.lineHeight;
    const int w = font.width(QStringLiteral("Intellectual"));
    const QString head = QStringLiteral("Compatibility for ");
    const QString names = state.first->name + QStringLiteral(" and ") + state.second->name;
    PlacedTexts out;
    // Same break as in the day block: the names move to row 3, still clear of the column heads in
    // row 5.
    if (font.width(head + names) <= availableWidth) {
        out.push_back({left + 4, top + 2 * h, head + names});
    } else {
        out.push_back({left + 4, top + 2 * h, head});
        out.push_back({left + 4, top + 3 * h, names});
    }
    const QString percents = QStringLiteral("Percents");
    const int percentX = left + Round(1.5 * w);
    // With w 80 and "Percents" 60 wide, the first column runs from 120 to 180 and the second
    // starts at 244.
    const int differenceX = left + 2 * w + font.width(percents) + 24;
    out.push_back({percentX, top + 5 * h, percents});
    out.push_back({differenceX, top + 5 * h, QStringLiteral("Differences")});
    const model::Compatibility result =
        model::ComputeCompatibility(state.first->birth, state.second->birth);
    for (ComponentKind cycle : model::Cycles) {
        const int k = model::Ordinal(cycle);
        const int i = model::CycleIndex(cycle);
        // Ordinal 1 gives row 6, directly below the heads.
        const int y = top + (k + 5) * h;
        out.push_back({left + 4, y, storage::ComponentText(cycle)});
        out.push_back({percentX, y, QString::number(result.compatPercent[i]) + QLatin1Char('%')});
        out.push_back({differenceX, y,
                       QString::number(result.compatDifference[i]) + QStringLiteral(" days")});
    }
    return out;
}

// Names follow the order of model::Cycles. join puts the comma between names, so a single member
// has none and an empty selection gives an empty string.
QString AverageMembersText(const model::CycleMembers& members) {
    QStringList names;
    for (ComponentKind cycle : model::Cycles) {
        if (members[model::CycleIndex(cycle)]) {
            names << storage::ComponentText(cycle);
        }
    }
    return names.join(QStringLiteral(", "));
}

// A good bound of 80 and a bad bound of 20 for a cycle read "80 - 100%; " and "0 - 20%; ". The
// separator also follows the last cycle. The heading comes first, then the good and the bad line,
// each holding all cycles.
QStringList GradationNote(const model::Gradation& gradation) {
    QString good = QStringLiteral("Good days: ");
    QString bad = QStringLiteral("Bad days: ");
    for (ComponentKind cycle : model::Cycles) {
        good += storage::ComponentText(cycle) + QStringLiteral(": ") +
                QString::number(gradation.Good(cycle)) + QStringLiteral(" - 100%; ");
        bad += storage::ComponentText(cycle) + QStringLiteral(": 0 - ") +
               QString::number(gradation.Bad(cycle)) + QStringLiteral("%; ");
    }
    return {QStringLiteral("Following gradation was used to calculate the good and bad days:"),
            good, bad};
}

// Any kind other than 1 is named as bad days.
QString DayListKindName(int kind) {
    return kind == 1 ? QStringLiteral("Good days") : QStringLiteral("Bad days");
}

QString DayListCutMessage(int kind, ComponentKind cycle) {
    const QString k = DayListKindName(kind);
    return k + QStringLiteral(" amount for ") + storage::ComponentText(cycle) +
           QStringLiteral(" component is too big for single page.") + QStringLiteral("\n\r") + k +
           QStringLiteral(" list was truncated due for valid printing.") + QStringLiteral("\r\n") +
           QStringLiteral("Please check the good and bad days gradation and correct respective "
                          "values for the days list reduction or uncheck the \"Print additional "
                          "info\" button at the section \"Options.Show/Print ...\".");
}

// Personal mode ignores the shown component and both names. In Compatibility mode the numbers 1
// and 2 stand for the persons, not for components, and both entries are present even when a label
// shows nobody.
std::vector<LegendEntry> BuildLegendEntries(PersonsMode mode, ComponentKind shown,
                                            const std::optional<QString>& first,
                                            const std::optional<QString>& second) {
    std::vector<LegendEntry> entries;
    if (mode == PersonsMode::Personal) {
        // Casting the counter relies on the component values running from 1 to ComponentCount
        // without gaps.
        for (int ordinal = 1; ordinal <= model::ComponentCount; ++ordinal) {
            entries.push_back(
                {ordinal, storage::ComponentText(static_cast<ComponentKind>(ordinal))});
        }
        return entries;
    }
    const auto entry = [&](const std::optional<QString>& name) {
        // A missing name and an empty one differ: std::nullopt gives the select-a-person caption,
        // an empty string gives empty parentheses. The caption is added after a blank, without
        // further parentheses.
        return name
                   ? storage::ComponentText(shown) + QStringLiteral(" (") + *name + QLatin1Char(')')
                   : storage::ComponentText(shown) + QLatin1Char(' ') +
                         QString::fromLatin1(storage::NoPersonCaption);
    };
    entries.push_back({1, entry(first)});
    entries.push_back({2, entry(second)});
    return entries;
}

// Reduces the persons to their names and leaves the wording to the other overload, so both ways of
// calling give the same entries.
std::vector<LegendEntry> BuildLegendEntries(const InfoState& state, ComponentKind shown) {
    const auto name = [](const std::optional<InfoPerson>& person) {
        return person ? std::optional<QString>(person->name) : std::nullopt;
    };
    return BuildLegendEntries(state.mode, shown, name(state.first), name(state.second));
}

QString SuggestPictureName(const InfoState& state) {
    const year_month_day period{state.periodStart};
    const auto personText = [](const std::optional<InfoPerson>& person) {
        QString name = person ? person->name : QString::fromLatin1(storage::NoPersonCaption);
        // Works on a copy, so the person's own name keeps its slash. The replacement is made
        // before the parts are joined and covers both persons.
        return name.replace(QLatin1Char('/'), QLatin1Char('_'));
    };
    QString name =
        state.mode == PersonsMode::Personal ? QStringLiteral("pers_") : QStringLiteral("comp_");
    name += state.shape == model::ShapeMode::Standard ? QStringLiteral("stand_")
                                                      : QStringLiteral("enh_");
    // Year and month have fixed widths, so proposals with the same prefix sort by period. February
    // 2000 gives "2000_02_". Without a first person the select-a-person caption takes the place of
    // the name.
    name += FourDigits(static_cast<int>(period.year())) + QLatin1Char('_') +
            TwoDigits(static_cast<int>(static_cast<unsigned>(period.month()))) + QLatin1Char('_') +
            personText(state.first);
    // A missing second person is left out here, unlike a missing first one.
    if (state.mode == PersonsMode::Compatibility && state.second) {
        name += QStringLiteral("_&_") + personText(state.second);
    }
    return name;
}

} // namespace pelmora::texts

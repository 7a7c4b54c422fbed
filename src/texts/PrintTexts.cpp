#include "texts/PrintTexts.h"

#include "storage/AppSettings.h"
#include "storage/ModelText.h"
#include "texts/AdditionalInfoText.h"
#include "texts/DayInfoText.h"
#include "texts/PeriodText.h"
#include "texts/ShownWords.h"

#include "model/Age.h"
#include "model/Calendar.h"
#include "model/Classification.h"
#include "model/Compatibility.h"
#include "model/Cycles.h"

#include <QCoreApplication>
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
    return MonthDayYearText(date, YearDigits::Four);
}

QString PersonPart(const InfoPerson& person) {
    //: a person on the printed page: %1 the name, %2 the date of birth
    return FillIn(QCoreApplication::translate("PrintTexts", "%1 (born on %2)"),
                  {person.name, MonthDayYear(year_month_day{person.birth})});
}

// Strips blanks around a count so that it fits into a running sentence with single spaces.
QString Trimmed(const std::string& count) {
    return storage::TextOf(count).trimmed();
}

// "Ann and Bob", or the first name alone without a second person.
QString NamesText(const InfoPerson& first, const std::optional<InfoPerson>& second) {
    if (!second) {
        return first.name;
    }
    //: two persons' names, %1 the first, %2 the second
    return FillIn(QCoreApplication::translate("PrintTexts", "%1 and %2"),
                  {first.name, second->name});
}

// The unit of the value columns: the widest component name as shown
// ("Intellectual" in English), and wide enough that a phase word fits the
// one and a half units between the two persons' columns.
int ColumnUnit(const PrintFont& font) {
    int unit = 0;
    for (int ordinal = 1; ordinal <= model::ComponentCount; ++ordinal) {
        unit = std::max(unit, font.width(ComponentCaption(static_cast<ComponentKind>(ordinal))));
    }
    for (std::string_view phase :
         {model::PhasePositive, model::PhaseNegative, model::PhaseCrisis}) {
        // A gap as wide as the one before the names.
        const int room = font.width(PhaseCaption(phase)) + 4;
        unit = std::max(unit, (2 * room + 2) / 3);
    }
    return unit;
}

// The age lines of the Personal day block (rows 2 and 3).
QStringList AgeLines(const InfoState& state, const InfoPerson& person, const DayInfoText& info) {
    if (info.lines.size() == 2) {
        // Not born yet on the selected day: the Day information says so in
        // the very lines the page prints.
        return info.lines;
    }
    const sys_days selected = state.periodStart + std::chrono::days{state.column - 1};
    const model::LivedTime lived =
        model::FormatAge(person.birth, selected, state.thousandsSeparator);
    //: %1 the age in years, months and days
    return {FillIn(QCoreApplication::translate("PrintTexts", "Age: %1"),
                   {AgeText(model::AgeBetween(person.birth, selected))}),
            //: %1 .. %4 the time lived in days, hours, minutes and seconds, each with its word
            FillIn(QCoreApplication::translate("PrintTexts", "Lived: %1 or %2 or %3 or %4."),
                   {LivedCountText(LivedUnit::Days, Trimmed(lived.livedDays)),
                    LivedCountText(LivedUnit::Hours, Trimmed(lived.livedHours)),
                    LivedCountText(LivedUnit::Minutes, Trimmed(lived.livedMinutes)),
                    LivedCountText(LivedUnit::Seconds, Trimmed(lived.livedSeconds))})};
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

// The phase word of a cell of the Day information: the shown word the cell
// starts with; else, as in English, "P" is Positive, "N" Negative and
// anything else Crisis.
QString PhaseWord(const QString& cell) {
    for (std::string_view phase :
         {model::PhasePositive, model::PhaseNegative, model::PhaseCrisis}) {
        QString word = PhaseCaption(phase);
        if (!word.isEmpty() && cell.startsWith(word)) {
            return word;
        }
    }
    if (cell.startsWith(QLatin1Char('P'))) {
        return PhaseCaption(model::PhasePositive);
    }
    if (cell.startsWith(QLatin1Char('N'))) {
        return PhaseCaption(model::PhaseNegative);
    }
    return PhaseCaption(model::PhaseCrisis);
}

QString CycleText(model::ShapeMode shape, double value, const QString& percentTail) {
    if (shape == model::ShapeMode::Enhanced) {
        return PercentText(model::ShownPercent(value)) + percentTail;
    }
    return PhaseCaption(model::PhaseOf(value));
}

// text split at its last blank within width: the part that fits and the
// rest; the whole text and nothing when it fits or no blank lets it fit.
std::pair<QString, QString> SplitToWidth(const QString& text, int width, const PrintFont& font) {
    if (font.width(text) <= width) {
        return {text, {}};
    }
    for (qsizetype blank = text.lastIndexOf(QLatin1Char(' ')); blank > 0;
         blank = text.lastIndexOf(QLatin1Char(' '), blank - 1)) {
        const QString head = text.left(blank).trimmed();
        if (!head.isEmpty() && font.width(head) <= width) {
            return {head, text.mid(blank + 1)};
        }
    }
    return {text, {}};
}

void PersonalDayRows(const InfoState& state, const DayInfoText& info, int left, int top,
                     int rowWidth, const PrintFont& font, PlacedTexts& out) {
    const int h = font.lineHeight;
    const int x1 = left + 4;
    const int x2 = left + 2 * ColumnUnit(font);
    const QStringList age = AgeLines(state, *state.first, info);
    out.push_back({x1, top + 2 * h, age.value(0)});
    // The time lived is the longest row: when it is wider than the block (a
    // longer language, a large font) it goes on in the empty row under it.
    const auto [lived, rest] = SplitToWidth(age.value(1), rowWidth, font);
    out.push_back({x1, top + 3 * h, lived});
    if (!rest.isEmpty()) {
        out.push_back({x1, top + 4 * h, rest});
    }
    const model::PersonMonth month = PersonMonthOf(state, *state.first);
    const double x = state.column - 1;
    int row = 5;
    for (ComponentKind cycle : model::Cycles) {
        out.push_back({x1, top + row * h, ComponentCaption(cycle)});
        out.push_back({x2, top + row * h, CycleText(state.shape, month.Value(cycle, x), " ")});
        ++row;
    }
    if (info.lines.size() > 6) {
        out.push_back({x1, top + 9 * h, ComponentCaption(ComponentKind::Average)});
        out.push_back({x2, top + 9 * h, AverageCells(info).value(0)});
    }
}

void CompatibilityDayRows(const InfoState& state, const DayInfoText& info, int left, int top,
                          int availableWidth, const PrintFont& font, PlacedTexts& out) {
    const int h = font.lineHeight;
    const int w = ColumnUnit(font);
    const int x1 = left + 4;
    const int x2 = left + static_cast<int>(std::trunc(1.5 * w));
    const int x3 = left + 3 * w;
    const bool enhanced = state.shape == model::ShapeMode::Enhanced;
    // The title in one line, or its head and the names on the next line.
    QString title;
    QString head;
    if (enhanced && state.second) {
        //: %1 and %2 the two persons' names
        title = QCoreApplication::translate("PrintTexts", "Biorhythms' percents for %1 and %2");
    } else if (enhanced) {
        //: %1 the person's name
        title = QCoreApplication::translate("PrintTexts", "Biorhythms' percents for %1");
    } else if (state.second) {
        //: %1 and %2 the two persons' names
        title = QCoreApplication::translate("PrintTexts", "Biorhythms' phases for %1 and %2");
    } else {
        //: %1 the person's name
        title = QCoreApplication::translate("PrintTexts", "Biorhythms' phases for %1");
    }
    if (enhanced) {
        //: the title's first line when it takes two: the names follow on the next line
        head = QCoreApplication::translate("PrintTexts", "Biorhythms' percents for ");
    } else {
        //: the title's first line when it takes two: the names follow on the next line
        head = QCoreApplication::translate("PrintTexts", "Biorhythms' phases for ");
    }
    const QStringList names = state.second ? QStringList{state.first->name, state.second->name}
                                           : QStringList{state.first->name};
    title = FillIn(title, names);
    if (font.width(title) <= availableWidth) {
        out.push_back({x1, top + 2 * h, title});
    } else {
        out.push_back({x1, top + 2 * h, head});
        out.push_back({x1, top + 3 * h, NamesText(*state.first, state.second)});
    }
    const model::PersonMonth first = PersonMonthOf(state, *state.first);
    std::optional<model::PersonMonth> second;
    if (state.second) {
        second = PersonMonthOf(state, *state.second);
    }
    const double x = state.column - 1;
    int row = 5;
    for (ComponentKind cycle : model::Cycles) {
        out.push_back({x1, top + row * h, ComponentCaption(cycle)});
        out.push_back({x2, top + row * h, CycleText(state.shape, first.Value(cycle, x), "")});
        if (second) {
            out.push_back({x3, top + row * h, CycleText(state.shape, second->Value(cycle, x), "")});
        }
        ++row;
    }
    if (info.lines.size() > 6) {
        const QStringList cells = AverageCells(info);
        out.push_back({x1, top + 9 * h, ComponentCaption(ComponentKind::Average)});
        out.push_back({x2, top + 9 * h, enhanced ? cells.value(0) : PhaseWord(cells.value(0))});
        out.push_back({x3, top + 9 * h, enhanced ? cells.value(1) : PhaseWord(cells.value(1))});
    }
}

} // namespace

QString PrintedAtText(const QDateTime& now) {
    const QDate date = now.date();
    const year_month_day day{std::chrono::year{date.year()},
                             std::chrono::month{static_cast<unsigned>(date.month())},
                             std::chrono::day{static_cast<unsigned>(date.day())}};
    //: the page's right header: %1 the date of printing, %2 the time (hh:mm)
    return FillIn(QCoreApplication::translate("PrintTexts", "Printed at %1  %2"),
                  {MonthDayYear(day), TwoDigits(now.time().hour()) + QLatin1Char(':') +
                                          TwoDigits(now.time().minute())});
}

QString PersonsLine::FirstLine() const {
    //: the persons line's first line when it takes more: %1 the first person
    //: and the date of birth
    return FillIn(QCoreApplication::translate("PrintTexts", "for %1"), {first});
}

QString PersonsLine::AndLine() {
    //: the persons line's middle line when it takes three: the second person follows
    return QCoreApplication::translate("PrintTexts", "and");
}

QString PersonsLine::Line() const {
    if (first.isEmpty()) {
        return {};
    }
    if (second.isEmpty()) {
        return QStringLiteral(" ") + FirstLine();
    }
    //: the persons line under the titles: %1 and %2 each a person and the date of birth
    return QStringLiteral(" ") +
           FillIn(QCoreApplication::translate("PrintTexts", "for %1 and %2"), {first, second});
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
    return MonthYearText(year_month_day{state.periodStart});
}

QString ModeCaption(PersonsMode mode, model::ShapeMode shape) {
    const bool standard = shape == model::ShapeMode::Standard;
    if (mode == PersonsMode::Personal) {
        return standard ? QCoreApplication::translate("PrintTexts",
                                                      "Personal biorhythms in Standard mode")
                        : QCoreApplication::translate("PrintTexts",
                                                      "Personal biorhythms in Enhanced mode");
    }
    return standard ? QCoreApplication::translate("PrintTexts",
                                                  "Biorhythms Compatibility in Standard mode")
                    : QCoreApplication::translate("PrintTexts",
                                                  "Biorhythms Compatibility in Enhanced mode");
}

PlacedTexts BuildPrintedDayInfo(const InfoState& state, int left, int top, int availableWidth,
                                const PrintFont& font, int rowWidth) {
    PlacedTexts out{
        {left + 4, top, DayInfoCaption(state.periodStart, std::max(1, state.column)), true}};
    if (!state.first) {
        return out;
    }
    const DayInfoText info = BuildDayInfo(state);
    if (state.mode == PersonsMode::Personal) {
        PersonalDayRows(state, info, left, top, rowWidth, font, out);
    } else {
        CompatibilityDayRows(state, info, left, top, availableWidth, font, out);
    }
    return out;
}

PlacedTexts BuildPrintedMonthBalance(const InfoState& state, int left, int top,
                                     const PrintFont& font) {
    if (!state.first) {
        return {};
    }
    const int h = font.lineHeight;
    const int iw = ColumnUnit(font);
    const QString positive = PositivePhaseHead();
    const int pw = font.width(positive);
    const int negativeX = left + 3 * iw + pw + 12;
    PlacedTexts out{{left, top, QStringLiteral("  ") + BalanceHead()},
                    {left + 2 * iw, top + 2 * h, positive},
                    {negativeX, top + 2 * h, NegativePhaseHead()}};
    const auto balance =
        model::ComputeMonthBalance(PersonMonthOf(state, *state.first), state.plotWidth);
    for (ComponentKind cycle : model::Cycles) {
        const int k = model::Ordinal(cycle);
        const model::PhaseBalance& phases = balance[model::CycleIndex(cycle)];
        const int y = top + (k + 3) * h;
        out.push_back({left, y, ComponentCaption(cycle)});
        out.push_back({left + 2 * iw, y, PercentText(phases.positive)});
        out.push_back({negativeX, y, PercentText(phases.negative)});
    }
    return out;
}

PlacedTexts BuildPrintedCompatibility(const InfoState& state, int left, int top, int availableWidth,
                                      const PrintFont& font) {
    if (!state.first || !state.second) {
        return {};
    }
    const int h = font.lineHeight;
    const int w = ColumnUnit(font);
    //: %1 and %2 the two persons' names
    const QString title =
        FillIn(QCoreApplication::translate("PrintTexts", "Compatibility for %1 and %2"),
               {state.first->name, state.second->name});
    PlacedTexts out;
    if (font.width(title) <= availableWidth) {
        out.push_back({left + 4, top + 2 * h, title});
    } else {
        //: the title's first line when it takes two: the names follow on the next line
        out.push_back({left + 4, top + 2 * h,
                       QCoreApplication::translate("PrintTexts", "Compatibility for ")});
        out.push_back({left + 4, top + 3 * h, NamesText(*state.first, state.second)});
    }
    const QString percents = CompatibilityPercentsHead();
    const int percentX = left + Round(1.5 * w);
    const int differenceX = left + 2 * w + font.width(percents) + 24;
    out.push_back({percentX, top + 5 * h, percents});
    out.push_back({differenceX, top + 5 * h, CompatibilityDifferencesHead()});
    const model::Compatibility result =
        model::ComputeCompatibility(state.first->birth, state.second->birth);
    for (ComponentKind cycle : model::Cycles) {
        const int k = model::Ordinal(cycle);
        const int i = model::CycleIndex(cycle);
        const int y = top + (k + 5) * h;
        out.push_back({left + 4, y, ComponentCaption(cycle)});
        out.push_back({percentX, y, PercentText(result.compatPercent[i])});
        out.push_back({differenceX, y, CompatibilityDaysText(result.compatDifference[i])});
    }
    return out;
}

QString AverageMembersText(const model::CycleMembers& members) {
    QStringList names;
    for (ComponentKind cycle : model::Cycles) {
        if (members[model::CycleIndex(cycle)]) {
            names << ComponentCaption(cycle);
        }
    }
    return names.join(QStringLiteral(", "));
}

QStringList GradationNote(const model::Gradation& gradation) {
    QStringList good;
    QStringList bad;
    for (ComponentKind cycle : model::Cycles) {
        //: a cycle's good days in the gradation note: %1 the cycle, %2 the lower bound in percent
        good << FillIn(QCoreApplication::translate("PrintTexts", "%1: %2 - 100%;"),
                       {ComponentCaption(cycle), QString::number(gradation.Good(cycle))});
        //: a cycle's bad days in the gradation note: %1 the cycle, %2 the upper bound in percent
        bad << FillIn(QCoreApplication::translate("PrintTexts", "%1: 0 - %2%;"),
                      {ComponentCaption(cycle), QString::number(gradation.Bad(cycle))});
    }
    const QString space = QStringLiteral(" ");
    return {QCoreApplication::translate(
                "PrintTexts", "Following gradation was used to calculate the good and bad days:"),
            //: %1 the good days' bounds of every cycle
            FillIn(QCoreApplication::translate("PrintTexts", "Good days: %1"), {good.join(space)}) +
                space,
            //: %1 the bad days' bounds of every cycle
            FillIn(QCoreApplication::translate("PrintTexts", "Bad days: %1"), {bad.join(space)}) +
                space};
}

QString DayListKindName(int kind) {
    // The row's title is the head of its list on the screen.
    return kind == 1 ? LeftListHeader(1) : RightListHeader(1);
}

QString DayListCutMessage(int kind, ComponentKind cycle) {
    QString tooMany;
    QString truncated;
    if (kind == 1) {
        //: %1 the cycle whose list of good days does not fit the printed page
        tooMany = QCoreApplication::translate(
            "PrintTexts", "Good days amount for %1 component is too big for single page.");
        truncated = QCoreApplication::translate(
            "PrintTexts", "Good days list was truncated due for valid printing.");
    } else {
        //: %1 the cycle whose list of bad days does not fit the printed page
        tooMany = QCoreApplication::translate(
            "PrintTexts", "Bad days amount for %1 component is too big for single page.");
        truncated = QCoreApplication::translate(
            "PrintTexts", "Bad days list was truncated due for valid printing.");
    }
    //: "Print additional info" and "Options.Show/Print ..." name a check box of
    //: the display and print options and the menu entry that opens them
    const QString advice = QCoreApplication::translate(
        "PrintTexts", "Please check the good and bad days gradation and correct respective "
                      "values for the days list reduction or uncheck the \"Print additional "
                      "info\" button at the section \"Options.Show/Print ...\".");
    return FillIn(tooMany, {ComponentCaption(cycle)}) + QStringLiteral("\n\r") + truncated +
           QStringLiteral("\r\n") + advice;
}

std::vector<LegendEntry> BuildLegendEntries(PersonsMode mode, ComponentKind shown,
                                            const std::optional<QString>& first,
                                            const std::optional<QString>& second) {
    std::vector<LegendEntry> entries;
    if (mode == PersonsMode::Personal) {
        for (int ordinal = 1; ordinal <= model::ComponentCount; ++ordinal) {
            entries.push_back({ordinal, ComponentCaption(static_cast<ComponentKind>(ordinal))});
        }
        return entries;
    }
    const auto entry = [&](const std::optional<QString>& name) {
        //: a legend entry in Compatibility mode: %1 the component, %2 the person's name
        return name ? FillIn(QCoreApplication::translate("PrintTexts", "%1 (%2)"),
                             {ComponentCaption(shown), *name})
                    : ComponentCaption(shown) + QLatin1Char(' ') + NoPersonText();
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

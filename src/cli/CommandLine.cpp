#include "cli/CommandLine.h"

#include "cli/CommandError.h"
#include "cli/DataView.h"
#include "cli/JsonForms.h"
#include "cli/TextForms.h"
#include "model/Age.h"
#include "model/Errors.h"
#include "storage/SearchSettings.h"
#include "texts/CrisisCalendar.h"
#include "texts/SearchExport.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <optional>

namespace pelmora::cli {

namespace {

using namespace std::chrono;

constexpr int SearchPair = model::ComponentCount - 1; // the search's gradation pair
constexpr int MaxCrisisDays = 36600;
constexpr int MaxCrisisMonths = 1200;

struct Command {
    const char* name;
    const char* summary;
};

constexpr Command Commands[] = {
    {"day", "The Day information of one day."},
    {"month", "The Additional info of one month."},
    {"compat", "The compatibility of two persons."},
    {"search", "The best and worst days of a span of years."},
    {"crisis", "The crisis days of each cycle in a span of days."},
};

bool IsCommand(const QString& word) {
    for (const Command& command : Commands) {
        if (word == QLatin1String(command.name)) {
            return true;
        }
    }
    return false;
}

[[noreturn]] void Usage(const QString& message) {
    throw CommandError{ExitUsageError, message};
}

// --- Values of options -------------------------------------------------------

std::optional<year_month_day> ParseNumbers(const QString& text, bool withDay) {
    static const QRegularExpression Day(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    static const QRegularExpression Month(QStringLiteral("^(\\d{4})-(\\d{2})$"));
    const QRegularExpressionMatch match = (withDay ? Day : Month).match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const int y = match.captured(1).toInt();
    const auto m = match.captured(2).toUInt();
    const auto d = withDay ? match.captured(3).toUInt() : 1U;
    const year_month_day date{year{y}, month{m}, day{d}};
    if (y < 1 || !date.ok()) {
        return std::nullopt;
    }
    return date;
}

sys_days ParseDay(const QString& option, const QString& text) {
    const auto date = ParseNumbers(text, true);
    if (!date) {
        Usage(QStringLiteral("--") + option + QStringLiteral(": '") + text +
              QStringLiteral("' is not a date of the form YYYY-MM-DD"));
    }
    return sys_days{*date};
}

year_month ParseMonth(const QString& option, const QString& text) {
    const auto date = ParseNumbers(text, false);
    if (!date) {
        Usage(QStringLiteral("--") + option + QStringLiteral(": '") + text +
              QStringLiteral("' is not a month of the form YYYY-MM"));
    }
    return date->year() / date->month();
}

int ParseNumber(const QString& option, const QString& text, int lowest, int highest) {
    bool ok = false;
    const int n = text.toInt(&ok);
    // toInt would take blanks around the digits, which no other option takes.
    if (!ok || text.trimmed() != text || n < lowest || n > highest) {
        Usage(QStringLiteral("--") + option + QStringLiteral(": '") + text +
              QStringLiteral("' is not a whole number from ") + QString::number(lowest) +
              QStringLiteral(" to ") + QString::number(highest));
    }
    return n;
}

// --- The parser of one command ----------------------------------------------

const QString PersonHelp = QStringLiteral("The person (default: the first person shown).");
const QString ShapeHelp =
    QStringLiteral("The shape of the curves: standard or enhanced (default: as the window).");
const QString JsonHelp = QStringLiteral("Write the facts as JSON.");

// What the commands that show the window's texts take alike: the person, the
// shape of the curves and the JSON form.
struct ViewOptions {
    QString person;
    std::optional<model::ShapeMode> shape;
    bool json = false;
};

class Options {
public:
    Options(const QString& command, const QString& description) : command_(command) {
        parser_.setApplicationDescription(description);
        parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        // Not addHelpOption(): its --help-all would describe Qt's options of
        // the window, which a command does not take.
        parser_.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                             QStringLiteral("Displays this help.")));
    }

    void Add(const QString& name, const QString& help, const QString& valueName = QString()) {
        parser_.addOption(QCommandLineOption(name, help, valueName));
    }

    // Parses the arguments after the command name; returns false when help was
    // asked for.
    bool Parse(const QStringList& arguments) {
        parser_.addPositionalArgument(command_, QStringLiteral("The command."), command_);
        if (!parser_.parse(QStringList{QStringLiteral("pelmora")} + arguments)) {
            Usage(parser_.errorText());
        }
        if (parser_.isSet(QStringLiteral("help"))) {
            return false;
        }
        const QStringList extra = parser_.positionalArguments();
        if (!extra.isEmpty()) {
            Usage(QStringLiteral("unexpected argument '") + extra.constFirst() + QLatin1Char('\''));
        }
        return true;
    }

    // The person option comes first in the help, the shape and JSON last.
    void AddPerson(const QString& help = PersonHelp) {
        Add(QStringLiteral("person"), help, QStringLiteral("NAME"));
    }
    void AddShapeAndJson() {
        Add(QStringLiteral("shape"), ShapeHelp, QStringLiteral("standard|enhanced"));
        Add(QStringLiteral("json"), JsonHelp);
    }
    ViewOptions View() const { return {Value("person"), Shape(), IsSet("json")}; }

    QString Help() const { return parser_.helpText(); }
    bool IsSet(const char* name) const { return parser_.isSet(QLatin1String(name)); }
    QString Value(const char* name) const { return parser_.value(QLatin1String(name)); }
    QStringList Values(const char* name) const { return parser_.values(QLatin1String(name)); }

    std::optional<sys_days> Day(const char* name) const {
        return IsSet(name) ? std::optional(ParseDay(QLatin1String(name), Value(name)))
                           : std::nullopt;
    }

    std::optional<model::ShapeMode> Shape() const {
        if (!IsSet("shape")) {
            return std::nullopt;
        }
        const QString shape = Value("shape");
        if (shape == QLatin1String("standard")) {
            return model::ShapeMode::Standard;
        }
        if (shape == QLatin1String("enhanced")) {
            return model::ShapeMode::Enhanced;
        }
        Usage(QStringLiteral("--shape: '") + shape +
              QStringLiteral("' is neither standard nor enhanced"));
    }

    // At most one of the named options.
    void OneOf(const char* a, const char* b) const {
        if (IsSet(a) && IsSet(b)) {
            Usage(QStringLiteral("--") + QLatin1String(a) + QStringLiteral(" and --") +
                  QLatin1String(b) + QStringLiteral(" exclude each other"));
        }
    }

private:
    QString command_;
    QCommandLineParser parser_;
};

// The state of the window showing the person on the day.
texts::InfoState DayState(const DataView& data, const CommandEnvironment& env,
                          const QString& person, std::optional<sys_days> day,
                          std::optional<model::ShapeMode> shape) {
    texts::InfoState state = data.BaseState(env.thousandsSeparator);
    const year_month_day selected{day.value_or(env.today)};
    state.periodStart = sys_days{selected.year() / selected.month() / 1};
    state.column = static_cast<int>(unsigned(selected.day()));
    state.shape = shape.value_or(state.shape);
    state.first = data.ReadPerson(data.PersonOrFirst(person));
    return state;
}

// --- The commands -------------------------------------------------------------

using Runner = std::function<std::string(const CommandEnvironment&)>;

// Each Define function declares its command's options, parses the arguments
// and checks every value before the data folder is read; it returns the
// help text, or a runner that reads the data and builds the output.
struct Parsed {
    QString help;
    Runner run;
};

Parsed DefineDay(const QStringList& arguments) {
    Options options(QStringLiteral("day"), QStringLiteral("The Day information of one day."));
    options.AddPerson();
    options.Add(QStringLiteral("date"), QStringLiteral("The day (default: today)."),
                QStringLiteral("YYYY-MM-DD"));
    options.AddShapeAndJson();
    if (!options.Parse(arguments)) {
        return {options.Help(), {}};
    }
    const ViewOptions view = options.View();
    const auto day = options.Day("date");
    return {{}, [=](const CommandEnvironment& env) {
                const DataView data(env.dataFolder, env.today);
                const texts::InfoState state = DayState(data, env, view.person, day, view.shape);
                return view.json ? DayJson(state) : DayText(state);
            }};
}

Parsed DefineMonth(const QStringList& arguments) {
    Options options(QStringLiteral("month"), QStringLiteral("The Additional info of one month."));
    options.AddPerson();
    options.Add(QStringLiteral("month"), QStringLiteral("The month (default: this month)."),
                QStringLiteral("YYYY-MM"));
    options.AddShapeAndJson();
    if (!options.Parse(arguments)) {
        return {options.Help(), {}};
    }
    std::optional<sys_days> first;
    if (options.IsSet("month")) {
        first = sys_days{ParseMonth(QStringLiteral("month"), options.Value("month")) / 1};
    }
    const ViewOptions view = options.View();
    return {{}, [=](const CommandEnvironment& env) {
                const DataView data(env.dataFolder, env.today);
                texts::InfoState state = DayState(data, env, view.person, first, view.shape);
                state.column = 1;
                return view.json ? MonthJson(state) : MonthText(state);
            }};
}

Parsed DefineCompat(const QStringList& arguments) {
    Options options(QStringLiteral("compat"), QStringLiteral("The compatibility of two persons."));
    options.AddPerson(QStringLiteral("The first person."));
    options.Add(QStringLiteral("with"), QStringLiteral("The second person."),
                QStringLiteral("NAME"));
    options.Add(QStringLiteral("date"), QStringLiteral("The day (default: today)."),
                QStringLiteral("YYYY-MM-DD"));
    options.AddShapeAndJson();
    if (!options.Parse(arguments)) {
        return {options.Help(), {}};
    }
    for (const char* name : {"person", "with"}) {
        if (options.Value(name).isEmpty()) {
            Usage(QStringLiteral("--") + QLatin1String(name) + QStringLiteral(" is missing"));
        }
    }
    const ViewOptions view = options.View();
    const QString with = options.Value("with");
    const auto day = options.Day("date");
    return {{}, [=](const CommandEnvironment& env) {
                const DataView data(env.dataFolder, env.today);
                texts::InfoState state = DayState(data, env, view.person, day, view.shape);
                state.mode = texts::PersonsMode::Compatibility;
                state.second = data.ReadPerson(data.FindPerson(with));
                return view.json ? CompatJson(state) : CompatText(state);
            }};
}

Parsed DefineSearch(const QStringList& arguments) {
    Options options(QStringLiteral("search"),
                    QStringLiteral("The best and worst days of a span of years."));
    options.AddPerson();
    options.Add(QStringLiteral("from"), QStringLiteral("The first month (default: this month)."),
                QStringLiteral("YYYY-MM"));
    options.Add(QStringLiteral("years"),
                QStringLiteral("The span in years, 1 to 999 (default: as the search window)."),
                QStringLiteral("N"));
    options.Add(QStringLiteral("best"),
                QStringLiteral("Best days: Average at least B percent, 51 to 99 (default: as "
                               "the search window)."),
                QStringLiteral("B"));
    options.Add(QStringLiteral("worst"),
                QStringLiteral("Worst days: Average at most W percent, 1 to 49 (default: as "
                               "the search window)."),
                QStringLiteral("W"));
    options.Add(QStringLiteral("csv"), QStringLiteral("Write the found days as CSV."));
    options.Add(QStringLiteral("ics"), QStringLiteral("Write the found days as iCalendar."));
    options.Add(QStringLiteral("json"), JsonHelp);
    if (!options.Parse(arguments)) {
        return {options.Help(), {}};
    }
    options.OneOf("csv", "ics");
    options.OneOf("csv", "json");
    options.OneOf("ics", "json");
    const QString person = options.Value("person");
    std::optional<year_month> from;
    if (options.IsSet("from")) {
        from = ParseMonth(QStringLiteral("from"), options.Value("from"));
    }
    std::optional<int> years;
    std::optional<int> best;
    std::optional<int> worst;
    if (options.IsSet("years")) {
        years = ParseNumber(QStringLiteral("years"), options.Value("years"), 1, 999);
    }
    if (options.IsSet("best")) {
        best = ParseNumber(QStringLiteral("best"), options.Value("best"), 51, 99);
    }
    if (options.IsSet("worst")) {
        worst = ParseNumber(QStringLiteral("worst"), options.Value("worst"), 1, 49);
    }
    const bool csv = options.IsSet("csv");
    const bool ics = options.IsSet("ics");
    const bool json = options.IsSet("json");
    return {
        {}, [=](const CommandEnvironment& env) {
            const DataView data(env.dataFolder, env.today);
            const texts::InfoPerson subject = data.ReadPerson(data.PersonOrFirst(person));
            const storage::AppSettings& settings = data.Settings();
            const year_month_day today{env.today};
            const year_month start = from.value_or(today.year() / today.month());
            model::SearchInputs inputs;
            inputs.startMonth = static_cast<int>(unsigned(start.month()));
            inputs.startYear = int(start.year());
            inputs.yearsForward =
                years.value_or(storage::ReadSearchYearForward(data.SettingsFile()));
            inputs.scores = subject.scores;
            const texts::InfoState base = data.BaseState(env.thousandsSeparator);
            inputs.average = base.average;
            // The span's end is checked as the search checks it, so a
            // span past 9999 is a wrong command line whatever --years.
            if (!model::SearchSpanFits(inputs.startYear, inputs.startMonth, inputs.yearsForward)) {
                Usage(QString::fromLatin1(model::SearchSpanError));
            }
            const int bestBound = best.value_or(settings.gradationBounds.goodBound[SearchPair]);
            const int worstBound = worst.value_or(settings.gradationBounds.badBound[SearchPair]);
            model::SearchHooks hooks;
            hooks.readBirthDate = [&] { return subject.birth; };
            hooks.bestThreshold = [bestBound] { return bestBound; };
            hooks.worstThreshold = [worstBound] { return worstBound; };
            const model::SearchResult result = model::SearchBestWorstDays(inputs, hooks);
            if (!csv && !ics && !json) {
                return SearchText(result);
            }
            const texts::SearchSubject judged{subject.birth, inputs.scores, inputs.average};
            const auto days = texts::CollectFoundDays(result.bestDays, result.worstDays, judged);
            if (json) {
                return SearchJson({subject, start, inputs.yearsForward, bestBound, worstBound},
                                  days);
            }
            return csv ? texts::FoundDaysCsv(days)
                       : texts::FoundDaysICalendar(days, subject.name.toStdString(), env.now);
        }};
}

Parsed DefineCrisis(const QStringList& arguments) {
    Options options(QStringLiteral("crisis"),
                    QStringLiteral("The crisis days of each cycle in a span of days."));
    options.Add(QStringLiteral("person"),
                QStringLiteral("A person, may be given more than once (default: the first "
                               "person shown)."),
                QStringLiteral("NAME"));
    options.Add(QStringLiteral("from"), QStringLiteral("The first day (default: today)."),
                QStringLiteral("YYYY-MM-DD"));
    options.Add(QStringLiteral("days"),
                QStringLiteral("The span in days, 1 to 36600 (default: 30)."), QStringLiteral("N"));
    options.Add(QStringLiteral("months"), QStringLiteral("The span in months, 1 to 1200."),
                QStringLiteral("N"));
    options.Add(QStringLiteral("ics"), QStringLiteral("Write the crisis days as iCalendar."));
    options.Add(QStringLiteral("json"), JsonHelp);
    if (!options.Parse(arguments)) {
        return {options.Help(), {}};
    }
    options.OneOf("days", "months");
    options.OneOf("ics", "json");
    const QStringList persons = options.Values("person");
    const auto from = options.Day("from");
    std::optional<int> dayCount;
    std::optional<int> monthCount;
    if (options.IsSet("days")) {
        dayCount = ParseNumber(QStringLiteral("days"), options.Value("days"), 1, MaxCrisisDays);
    }
    if (options.IsSet("months")) {
        monthCount =
            ParseNumber(QStringLiteral("months"), options.Value("months"), 1, MaxCrisisMonths);
    }
    const bool ics = options.IsSet("ics");
    const bool json = options.IsSet("json");
    return {
        {}, [=](const CommandEnvironment& env) {
            const sys_days first = from.value_or(env.today);
            const sys_days end = monthCount ? model::AddMonths(first, *monthCount)
                                            : first + days{dayCount.value_or(30)};
            if (year_month_day{end - days{1}}.year() > year{9999} || end < first) {
                Usage(QStringLiteral("the span would end after the year 9999"));
            }
            const DataView data(env.dataFolder, env.today);
            std::vector<texts::CrisisPerson> chosen;
            for (const QString& name :
                 persons.isEmpty() ? QStringList{data.FirstShownPerson()} : persons) {
                const texts::InfoPerson person = data.ReadPerson(data.FindPerson(name));
                // A person named twice (in any letter case) is listed
                // once: two events of one UID would spoil the calendar.
                const std::string stored = person.name.toStdString();
                if (std::none_of(chosen.begin(), chosen.end(),
                                 [&](const texts::CrisisPerson& p) { return p.name == stored; })) {
                    chosen.push_back({stored, person.birth});
                }
            }
            const auto crisisDays = texts::CollectCrisisDays(chosen, first, end - days{1});
            if (json) {
                return CrisisJson(chosen, crisisDays, first, end - days{1});
            }
            return ics ? texts::CrisisDaysICalendar(chosen, crisisDays, env.now)
                       : texts::CrisisDaysText(chosen, crisisDays);
        }};
}

Parsed DefineCommand(const QString& command, const QStringList& arguments) {
    if (command == QLatin1String("day")) {
        return DefineDay(arguments);
    }
    if (command == QLatin1String("month")) {
        return DefineMonth(arguments);
    }
    if (command == QLatin1String("compat")) {
        return DefineCompat(arguments);
    }
    if (command == QLatin1String("search")) {
        return DefineSearch(arguments);
    }
    return DefineCrisis(arguments);
}

QString MainHelp() {
    QCommandLineParser parser;
    QString description = QStringLiteral(
        "Pelmora shows biorhythms. Without arguments it opens its window; with a command\n"
        "it writes the window's texts to standard output and reads its data only.\n\nCommands:\n");
    for (const Command& command : Commands) {
        description += QStringLiteral("  ") + QString::fromLatin1(command.name).leftJustified(8) +
                       QLatin1String(command.summary) + QLatin1Char('\n');
    }
    description += QStringLiteral("\n'pelmora COMMAND --help' describes the options of a command.\n"
                                  "Exit status: 0 done, 1 data error, 2 usage error.");
    parser.setApplicationDescription(description);
    parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Displays this help.")));
    parser.addOption(QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                                        QStringLiteral("Displays the version.")));
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("The command to run."));
    return parser.helpText();
}

// One line: control characters of a name or value would break it.
std::string OneLine(const QString& message) {
    QString line = message;
    for (QChar& c : line) {
        if (c.category() == QChar::Other_Control) {
            c = QLatin1Char('?');
        }
    }
    return std::string("pelmora: ").append(line.toStdString()).append("\n");
}

} // namespace

bool WantsCommandLine(const QStringList& arguments) {
    if (arguments.isEmpty()) {
        return false;
    }
    const QString& first = arguments.constFirst();
    static const QStringList Own{QStringLiteral("--help"), QStringLiteral("-h"),
                                 QStringLiteral("-?"), QStringLiteral("--version"),
                                 QStringLiteral("-v")};
    if (IsCommand(first) || Own.contains(first)) {
        return true;
    }
    return !first.startsWith(QLatin1Char('-')) && !QFileInfo::exists(first);
}

CommandResult RunCommandLine(const QStringList& arguments, const CommandEnvironment& env) {
    CommandResult result;
    try {
        const QString first = arguments.value(0);
        if (first == QLatin1String("--help") || first == QLatin1String("-h") ||
            first == QLatin1String("-?")) {
            result.out = MainHelp().toStdString();
            return result;
        }
        if (first == QLatin1String("--version") || first == QLatin1String("-v")) {
            result.out = "pelmora " PELMORA_VERSION "\n";
            return result;
        }
        if (!IsCommand(first)) {
            Usage(first.isEmpty() ? QStringLiteral("a command is missing; see pelmora --help")
                                  : QStringLiteral("unknown command '") + first +
                                        QStringLiteral("'; see pelmora --help"));
        }
        const Parsed parsed = DefineCommand(first, arguments.mid(1));
        result.out = parsed.run ? parsed.run(env) : parsed.help.toStdString();
    } catch (const CommandError& error) {
        result = {error.exitCode, {}, OneLine(error.message)};
    } catch (const model::PelmoraError& error) {
        result = {ExitDataError, {}, OneLine(QString::fromStdString(error.what()))};
    }
    return result;
}

} // namespace pelmora::cli

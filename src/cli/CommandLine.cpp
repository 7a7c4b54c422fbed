#include "cli/CommandLine.h"
#include "storage/ModelText.h"

#include "cli/CommandError.h"
#include "cli/DataView.h"
#include "cli/JsonForms.h"
#include "cli/TextForms.h"
#include "model/Age.h"
#include "model/Errors.h"
#include "storage/SearchSettings.h"
#include "texts/CrisisCalendar.h"
#include "texts/SearchExport.h"
#include "texts/ShownWords.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>

namespace pelmora::cli {

namespace {

using namespace std::chrono;

// The last component index; DefineSearch looks up goodBound and badBound with it when --best or
// --worst is not given.
constexpr int SearchPair = model::ComponentCount - 1; // the search's gradation pair
// This limit and the next are also typed as digits into the help texts in DefineCrisis, so both
// places have to change together.
constexpr int MaxCrisisDays = 36600;
constexpr int MaxCrisisMonths = 1200;

// One row of the command table: the name is matched against the first argument, the summary
// appears in MainHelp.
struct Command {
    const char* name;
    const char* summary;
};

// The summaries are translated where they are shown; the command names stay
// as they are typed.
constexpr Command Commands[] = {
    {"day", QT_TRANSLATE_NOOP("CommandLine", "The Day information of one day.")},
    {"month", QT_TRANSLATE_NOOP("CommandLine", "The Additional info of one month.")},
    {"compat", QT_TRANSLATE_NOOP("CommandLine", "The compatibility of two persons.")},
    {"search", QT_TRANSLATE_NOOP("CommandLine", "The best and worst days of a span of years.")},
    {"crisis",
     QT_TRANSLATE_NOOP("CommandLine", "The crisis days of each cycle in a span of days.")},
};

// A text marked with QT_TRANSLATE_NOOP in the context "CommandLine".
QString Translated(const char* text) {
    return QCoreApplication::translate("CommandLine", text);
}

// A command's summary, which is also the description of its help.
QString Summary(const char* name) {
    for (const Command& command : Commands) {
        if (qstrcmp(name, command.name) == 0) {
            return Translated(command.summary);
        }
    }
    return {};
}

// The option as typed, "--date", for the messages.
QString OptionWord(const QString& option) {
    return QStringLiteral("--") + option;
}

// The comparison is exact and case-sensitive: "day" is a command, "Day" is not.
bool IsCommand(const QString& word) {
    for (const Command& command : Commands) {
        if (word == QLatin1String(command.name)) {
            return true;
        }
    }
    return false;
}

// Ends the command with a usage error that RunCommandLine catches. Because it never returns,
// callers may go on to use a checked value directly, and Shape needs no return after its last
// test.
[[noreturn]] void Usage(const QString& message) {
    throw CommandError{ExitUsageError, message};
}

// --- Values of options -------------------------------------------------------

std::optional<year_month_day> ParseNumbers(const QString& text, bool withDay) {
    // The digit counts are fixed, so 2024-3-1 does not match while 2024-03-01 does, and the
    // captured groups are short enough that their conversion to numbers cannot overflow.
    static const QRegularExpression Day(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    static const QRegularExpression Month(QStringLiteral("^(\\d{4})-(\\d{2})$"));
    const QRegularExpressionMatch match = (withDay ? Day : Month).match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const int y = match.captured(1).toInt();
    const auto m = match.captured(2).toUInt();
    // Day 1 exists in each month, so without a day the validity test below depends on the year and
    // month alone.
    const auto d = withDay ? match.captured(3).toUInt() : 1U;
    const year_month_day date{year{y}, month{m}, day{d}};
    // The pattern lets through 2023-02-30 and month 13, which ok() refuses. Year 0000 needs its
    // own test, because chrono counts year 0 as valid.
    if (y < 1 || !date.ok()) {
        return std::nullopt;
    }
    return date;
}

sys_days ParseDay(const QString& option, const QString& text) {
    const auto date = ParseNumbers(text, true);
    if (!date) {
        //: %1 the option ("--date"), %2 the value given; YYYY-MM-DD is the form
        //: the option takes and stays as it is
        Usage(texts::FillIn(QCoreApplication::translate(
                                "CommandLine", "%1: '%2' is not a date of the form YYYY-MM-DD"),
                            {OptionWord(option), text}));
    }
    return sys_days{*date};
}

year_month ParseMonth(const QString& option, const QString& text) {
    const auto date = ParseNumbers(text, false);
    if (!date) {
        //: %1 the option ("--month"), %2 the value given; YYYY-MM is the form
        //: the option takes and stays as it is
        Usage(texts::FillIn(QCoreApplication::translate(
                                "CommandLine", "%1: '%2' is not a month of the form YYYY-MM"),
                            {OptionWord(option), text}));
    }
    return date->year() / date->month();
}

int ParseNumber(const QString& option, const QString& text, int lowest, int highest) {
    bool ok = false;
    const int n = text.toInt(&ok);
    // toInt would take blanks around the digits, which no other option takes.
    if (!ok || text.trimmed() != text || n < lowest || n > highest) {
        //: %1 the option ("--years"), %2 the value given, %3 and %4 the lowest
        //: and the highest number it takes
        Usage(texts::FillIn(
            QCoreApplication::translate("CommandLine",
                                        "%1: '%2' is not a whole number from %3 to %4"),
            {OptionWord(option), text, QString::number(lowest), QString::number(highest)}));
    }
    return n;
}

// --- The parser of one command ----------------------------------------------

QString JsonHelp() {
    //: JSON, the form of the output, stays as it is
    return QCoreApplication::translate("CommandLine", "Write the facts as JSON.");
}

// The value name of the person options in the help ("--person <NAME>").
QString NameValue() {
    //: the value of --person and --with in the help, "--person <NAME>";
    //: capitals, no blanks
    return QCoreApplication::translate("CommandLine", "NAME");
}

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
        parser_.addOption(
            QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                               QCoreApplication::translate("CommandLine", "Displays this help.")));
    }

    // Without a valueName the option is a plain switch such as --json; with one, the parser
    // demands a value after it.
    void Add(const QString& name, const QString& help, const QString& valueName = QString()) {
        parser_.addOption(QCommandLineOption(name, help, valueName));
    }

    // Parses the arguments after the command name; returns false when help was
    // asked for.
    bool Parse(const QStringList& arguments) {
        parser_.addPositionalArgument(
            command_, QCoreApplication::translate("CommandLine", "The command."), command_);
        if (!parser_.parse(QStringList{QStringLiteral("pelmora")} + arguments)) {
            Usage(parser_.errorText());
        }
        if (parser_.isSet(QStringLiteral("help"))) {
            return false;
        }
        const QStringList extra = parser_.positionalArguments();
        if (!extra.isEmpty()) {
            //: %1 an argument that is no option
            Usage(texts::FillIn(
                QCoreApplication::translate("CommandLine", "unexpected argument '%1'"),
                {extra.constFirst()}));
        }
        return true;
    }

    // The person option comes first in the help, the shape and JSON last.
    void AddPerson(const QString& help = QCoreApplication::translate(
                       "CommandLine", "The person (default: the first person shown).")) {
        Add(QStringLiteral("person"), help, NameValue());
    }
    void AddShapeAndJson() {
        // The value names the choices as they are typed: the shell completions
        // offer them from here.
        Add(QStringLiteral("shape"),
            //: standard and enhanced are the values of --shape, typed as they are
            QCoreApplication::translate(
                "CommandLine",
                "The shape of the curves: standard or enhanced (default: as the window)."),
            QStringLiteral("standard|enhanced"));
        Add(QStringLiteral("json"), JsonHelp());
    }
    ViewOptions View() const { return {Value("person"), Shape(), IsSet("json")}; }

    QString Help() const { return parser_.helpText(); }
    bool IsSet(const char* name) const { return parser_.isSet(QLatin1String(name)); }
    // Gives an empty string when the option is absent, and the last value when it is repeated.
    QString Value(const char* name) const { return parser_.value(QLatin1String(name)); }
    // Gives the values of a repeated option in the order typed; crisis uses it to take several
    // persons.
    QStringList Values(const char* name) const { return parser_.values(QLatin1String(name)); }

    // An empty result means "not given". The runner then puts in today's date, which it gets from
    // the environment and which is not known while parsing.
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
        //: %1 the value given; standard and enhanced are the values --shape
        //: takes, typed as they are
        Usage(texts::FillIn(QCoreApplication::translate(
                                "CommandLine", "--shape: '%1' is neither standard nor enhanced"),
                            {shape}));
    }

    // At most one of the named options.
    void OneOf(const char* a, const char* b) const {
        if (IsSet(a) && IsSet(b)) {
            //: %1 and %2 two options ("--csv", "--ics")
            Usage(texts::FillIn(
                QCoreApplication::translate("CommandLine", "%1 and %2 exclude each other"),
                {OptionWord(QLatin1String(a)), OptionWord(QLatin1String(b))}));
        }
    }

private:
    // Kept from the constructor until Parse, which puts it into the help.
    QString command_;
    QCommandLineParser parser_;
};

// The state of the window showing the person on the day.
texts::InfoState DayState(const DataView& data, const CommandEnvironment& env,
                          const QString& person, std::optional<sys_days> day,
                          std::optional<model::ShapeMode> shape) {
    // Begins with the defaults from the data; the lines below replace the period, the column and
    // the first person, and the shape only when one was given.
    texts::InfoState state = data.BaseState(env.thousandsSeparator);
    const year_month_day selected{day.value_or(env.today)};
    // The day is split into the first of its month and a 1-based column: 2024-03-17 becomes
    // periodStart 2024-03-01 and column 17. Both must come from the same date.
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
    // Just one of the two fields is filled: help when --help was asked for, otherwise run. An
    // empty run is how RunCommandLine recognises the help case.
    QString help;
    Runner run;
};

Parsed DefineDay(const QStringList& arguments) {
    Options options(QStringLiteral("day"), Summary("day"));
    options.AddPerson();
    options.Add(QStringLiteral("date"),
                QCoreApplication::translate("CommandLine", "The day (default: today)."),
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
    Options options(QStringLiteral("month"), Summary("month"));
    options.AddPerson();
    options.Add(QStringLiteral("month"),
                QCoreApplication::translate("CommandLine", "The month (default: this month)."),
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
    Options options(QStringLiteral("compat"), Summary("compat"));
    options.AddPerson(QCoreApplication::translate("CommandLine", "The first person."));
    options.Add(QStringLiteral("with"),
                QCoreApplication::translate("CommandLine", "The second person."), NameValue());
    options.Add(QStringLiteral("date"),
                QCoreApplication::translate("CommandLine", "The day (default: today)."),
                QStringLiteral("YYYY-MM-DD"));
    options.AddShapeAndJson();
    if (!options.Parse(arguments)) {
        return {options.Help(), {}};
    }
    for (const char* name : {"person", "with"}) {
        if (options.Value(name).isEmpty()) {
            //: %1 an option ("--with")
            Usage(texts::FillIn(QCoreApplication::translate("CommandLine", "%1 is missing"),
                                {OptionWord(QLatin1String(name))}));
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
    Options options(QStringLiteral("search"), Summary("search"));
    options.AddPerson();
    options.Add(
        QStringLiteral("from"),
        QCoreApplication::translate("CommandLine", "The first month (default: this month)."),
        QStringLiteral("YYYY-MM"));
    // N, B and W are the value names of the help, which its texts name.
    options.Add(QStringLiteral("years"),
                //: N the value of --years, as the help shows it ("--years <N>")
                QCoreApplication::translate(
                    "CommandLine", "The span in years, 1 to 999 (default: as the search window)."),
                QStringLiteral("N"));
    options.Add(QStringLiteral("best"),
                //: B the value of --best, as the help shows it ("--best <B>"): keep the letter
                QCoreApplication::translate(
                    "CommandLine", "Best days: Average at least B percent, 51 to 99 (default: as "
                                   "the search window)."),
                QStringLiteral("B"));
    options.Add(QStringLiteral("worst"),
                //: W the value of --worst, as the help shows it ("--worst <W>"): keep the letter
                QCoreApplication::translate(
                    "CommandLine", "Worst days: Average at most W percent, 1 to 49 (default: as "
                                   "the search window)."),
                QStringLiteral("W"));
    //: CSV, the form of the output, stays as it is
    options.Add(QStringLiteral("csv"),
                QCoreApplication::translate("CommandLine", "Write the found days as CSV."));
    //: iCalendar, the form of the output, stays as it is
    options.Add(QStringLiteral("ics"),
                QCoreApplication::translate("CommandLine", "Write the found days as iCalendar."));
    options.Add(QStringLiteral("json"), JsonHelp());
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
                Usage(QCoreApplication::translate(model::SearchContext, model::SearchSpanError));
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
    Options options(QStringLiteral("crisis"), Summary("crisis"));
    options.Add(QStringLiteral("person"),
                QCoreApplication::translate(
                    "CommandLine", "A person, may be given more than once (default: the first "
                                   "person shown)."),
                NameValue());
    options.Add(QStringLiteral("from"),
                QCoreApplication::translate("CommandLine", "The first day (default: today)."),
                QStringLiteral("YYYY-MM-DD"));
    options.Add(
        QStringLiteral("days"),
        QCoreApplication::translate("CommandLine", "The span in days, 1 to 36600 (default: 30)."),
        QStringLiteral("N"));
    options.Add(QStringLiteral("months"),
                QCoreApplication::translate("CommandLine", "The span in months, 1 to 1200."),
                QStringLiteral("N"));
    //: iCalendar, the form of the output, stays as it is
    options.Add(QStringLiteral("ics"),
                QCoreApplication::translate("CommandLine", "Write the crisis days as iCalendar."));
    options.Add(QStringLiteral("json"), JsonHelp());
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
                Usage(QCoreApplication::translate("CommandLine",
                                                  "the span would end after the year 9999"));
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

// Expects a name that IsCommand has accepted. The last return has no test of its own, so a branch
// for a new command belongs above it.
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
    //: the start of pelmora --help; keep the line break where a line would
    //: grow longer than 80 characters
    QString description =
        QCoreApplication::translate(
            "CommandLine",
            "Pelmora shows biorhythms. Without arguments it opens its window; with a command\n"
            "it writes the window's texts to standard output and reads its data only.") +
        QStringLiteral("\n\n");
    //: the heading of the list of commands in pelmora --help
    description += QCoreApplication::translate("CommandLine", "Commands:") + QLatin1Char('\n');
    for (const Command& command : Commands) {
        description += QStringLiteral("  ") + QString::fromLatin1(command.name).leftJustified(8) +
                       Translated(command.summary) + QLatin1Char('\n');
    }
    //: the end of pelmora --help; COMMAND stands for a command's name, pelmora
    //: and --help are typed as they are
    description +=
        QLatin1Char('\n') +
        QCoreApplication::translate("CommandLine",
                                    "'pelmora COMMAND --help' describes the options of a command.\n"
                                    "Exit status: 0 done, 1 data error, 2 usage error.");
    parser.setApplicationDescription(description);
    parser.addOption(
        QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                           QCoreApplication::translate("CommandLine", "Displays this help.")));
    parser.addOption(
        QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                           QCoreApplication::translate("CommandLine", "Displays the version.")));
    // The argument's name stays: the shell completions read the help in
    // English, and a command is typed by its English name in any language.
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QCoreApplication::translate("CommandLine", "The command to run."));
    return parser.helpText();
}

// One line: control characters of a name or value would break it.
std::string OneLine(const QString& message) {
    QString line = message;
    for (QChar& c : line) {
        // Line feed, tab and escape all belong to this category. Each is replaced by one
        // character, so a name with a line feed between a and b prints as a?b.
        if (c.category() == QChar::Other_Control) {
            c = QLatin1Char('?');
        }
    }
    return std::string("pelmora: ").append(line.toStdString()).append("\n");
}

} // namespace

// Looks at the first argument only and decides between a command and the window. Without arguments
// the window opens.
bool WantsCommandLine(const QStringList& arguments) {
    if (arguments.isEmpty()) {
        return false;
    }
    const QString& first = arguments.constFirst();
    // Needs the same spellings that RunCommandLine compares with; one listed here but not handled
    // there would end as an unknown command.
    static const QStringList Own{QStringLiteral("--help"), QStringLiteral("-h"),
                                 QStringLiteral("-?"), QStringLiteral("--version"),
                                 QStringLiteral("-v")};
    // Tested before the file check below, so a command name wins even when a file called "day"
    // exists in the current folder.
    if (IsCommand(first) || Own.contains(first)) {
        return true;
    }
    // Other words with a dash are left to the window, as is the path of an existing file. What
    // remains, such as the mistyped "dya", goes to the command line and gets the "unknown command"
    // message instead of a window.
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
            if (first.isEmpty()) {
                //: pelmora --help is typed as it is
                Usage(QCoreApplication::translate("CommandLine",
                                                  "a command is missing; see pelmora --help"));
            }
            //: %1 the word given as the command; pelmora --help is typed as it is
            Usage(texts::FillIn(QCoreApplication::translate(
                                    "CommandLine", "unknown command '%1'; see pelmora --help"),
                                {first}));
        }
        const Parsed parsed = DefineCommand(first, arguments.mid(1));
        result.out = parsed.run ? parsed.run(env) : parsed.help.toStdString();
    } catch (const CommandError& error) {
        result = {error.exitCode, {}, OneLine(error.message)};
    } catch (const model::PelmoraError& error) {
        result = {ExitDataError, {}, OneLine(storage::ErrorMessage(error))};
    }
    return result;
}

} // namespace pelmora::cli

// Every command and form against a golden file of the fixture folder. The
// golden files were read line by line against the window when written; a
// difference here is a change of what Pelmora says.
#include "CliTestData.h"

#include <QDir>
#include <gtest/gtest.h>

namespace pelmora::cli {
namespace {

using testing::FixtureEnvironment;
using testing::GoldenPath;
using testing::ReadFile;

struct Golden {
    const char* file;
    QStringList arguments;
};

const Golden Goldens[] = {
    {"day.txt", {"day"}},
    {"day-bob-enhanced.txt",
     {"day", "--person", "bob", "--date", "2024-03-10", "--shape", "enhanced"}},
    {"day-before-birth.txt", {"day", "--person", "Zoë, Jr.", "--date", "1999-12-31"}},
    {"day.json", {"day", "--json"}},
    {"month.txt", {"month", "--month", "2024-03"}},
    {"month-enhanced.txt", {"month", "--month", "2024-02", "--shape", "enhanced"}},
    {"month.json", {"month", "--month", "2024-02", "--person", "Bob", "--json"}},
    {"compat.txt", {"compat", "--person", "Ann", "--with", "Zoë, Jr."}},
    {"compat-enhanced.json",
     {"compat", "--person", "Ann", "--with", "Bob", "--shape", "enhanced", "--json"}},
    {"search.txt", {"search", "--from", "2024-01"}},
    {"search.csv",
     {"search", "--from", "2024-01", "--years", "1", "--best", "75", "--worst", "25", "--csv"}},
    {"search.ics",
     {"search", "--person", "Zoë, Jr.", "--from", "2024-01", "--years", "1", "--ics"}},
    {"crisis.txt", {"crisis", "--person", "Ann", "--person", "Zoë, Jr.", "--months", "1"}},
    {"crisis.ics",
     {"crisis", "--from", "2024-03-10", "--days", "12", "--person", "Zoë, Jr.", "--ics"}},
};

TEST(GoldenOutputTest, EveryCommandWritesItsGoldenFile) {
    for (const Golden& golden : Goldens) {
        SCOPED_TRACE(golden.file);
        const CommandResult result = RunCommandLine(golden.arguments, FixtureEnvironment());
        EXPECT_EQ(result.exitCode, ExitOk);
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.out, ReadFile(GoldenPath(golden.file)).toStdString());
    }
}

// Each number option takes the ends of its range and nothing beyond them;
// a date needs a year from 1 on.
TEST(GoldenOutputTest, NumbersAndDatesTakeTheirWholeRangeAndNoMore) {
    const struct {
        QStringList command;
        const char* option;
        int lowest;
        int highest;
    } ranges[] = {
        {{"search", "--from", "9000-01"}, "--years", 1, 999},
        {{"search", "--years", "1"}, "--best", 51, 99},
        {{"search", "--years", "1"}, "--worst", 1, 49},
        {{"crisis"}, "--days", 1, 36600},
        {{"crisis"}, "--months", 1, 1200},
    };
    const auto exitCode = [](const QStringList& arguments) {
        return RunCommandLine(arguments, FixtureEnvironment()).exitCode;
    };
    for (const auto& range : ranges) {
        SCOPED_TRACE(range.option);
        const auto with = [&range](int value) {
            return range.command + QStringList{range.option, QString::number(value)};
        };
        EXPECT_EQ(exitCode(with(range.lowest)), ExitOk);
        EXPECT_EQ(exitCode(with(range.highest)), ExitOk);
        EXPECT_EQ(exitCode(with(range.lowest - 1)), ExitUsageError);
        EXPECT_EQ(exitCode(with(range.highest + 1)), ExitUsageError);
    }
    for (const QStringList& arguments :
         {QStringList{"day", "--date", "0000-01-01"}, QStringList{"month", "--month", "0000-12"},
          QStringList{"crisis", "--from", "0000-12-31"},
          // the month after the span is in the year 10000
          QStringList{"search", "--from", "9001-01", "--years", "999"}}) {
        const CommandResult result = RunCommandLine(arguments, FixtureEnvironment());
        EXPECT_EQ(result.exitCode, ExitUsageError) << arguments.join(' ').toStdString();
        EXPECT_EQ(result.out, "");
    }
    EXPECT_EQ(exitCode({"day", "--date", "0001-01-01"}), ExitOk);
}

// Which arguments the command line takes, and which start the window.
TEST(GoldenOutputTest, CommandsAndHelpRunWithoutAWindowFilesAndQtOptionsOpenIt) {
    const QString existing = testing::FixtureFolder() + "/pelmora.dat";
    const struct {
        QStringList arguments;
        bool commandLine;
    } cases[] = {
        {{}, false},
        {{existing}, false},
        {{"-platform", "offscreen"}, false},
        {{"-style", "Fusion"}, false},
        {{"day"}, true},
        {{"crisis", "--ics"}, true},
        {{"--help"}, true},
        {{"-h"}, true},
        {{"--version"}, true},
        {{"-v"}, true},
        // A word that is neither a command nor a file: a mistyped command.
        {{"dya"}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WantsCommandLine(c.arguments), c.commandLine)
            << c.arguments.join(' ').toStdString();
    }
}

} // namespace
} // namespace pelmora::cli

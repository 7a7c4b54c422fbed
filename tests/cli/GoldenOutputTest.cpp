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

// The real program as a child process: what reaches standard output and
// standard error, the exit codes, and what jq makes of the JSON.
#include "CliTestData.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pelmora::cli {
namespace {

// The exit code stays -1 unless the program ended normally, so a crash matches none of the
// expected codes.
struct ProgramRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Gives each test its own temporary copy of the settings and person files, so a test may overwrite
// or delete them without touching the fixture folder or another test. The folder goes away with
// the fixture object.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running on an incomplete folder.
        ASSERT_TRUE(home.isValid());
        for (const char* name : {"pelmora.ini", "pelmora.dat"}) {
            ASSERT_TRUE(QFile::copy(testing::FixtureFolder() + "/" + name, home.filePath(name)));
        }
    }

    // The program on the data folder home, or on folder when given.
    ProgramRun Pelmora(const QStringList& arguments, const QString& folder = {}) const {
        QProcess program;
        // Starts from the environment of the test run, so that the search paths stay as they are,
        // and changes only what follows.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PELMORA_HOME", folder.isEmpty() ? home.path() : folder);
        // A fixed locale keeps the machine's own language settings out of the compared texts; it
        // is a UTF-8 one because of names such as "Zoë, Jr.".
        env.insert("LC_ALL", "C.UTF-8");
        // No display at all: the command line must not need one.
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        program.setProcessEnvironment(env);
        program.start(PELMORA_PROGRAM, arguments);
        // Waits at most 30 seconds. A timeout is recorded as a failure, but the function still
        // returns a result.
        EXPECT_TRUE(program.waitForFinished(30000));
        // QProcess's exit code means something only after a normal exit. The two channels are read
        // separately, so tests can tell output from messages.
        return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
                program.readAllStandardOutput(), program.readAllStandardError()};
    }

    // Compares contents by hash: two equal digests mean that the file's bytes did not change in
    // between.
    QByteArray Digest(const QString& name) const {
        return QCryptographicHash::hash(testing::ReadFile(home.filePath(name)),
                                        QCryptographicHash::Sha256);
    }

    QTemporaryDir home;
};

// errorPart need only occur somewhere in the message; the test itself checks the "pelmora: "
// prefix and the line end.
struct BadCase {
    QStringList arguments;
    int exitCode;
    const char* errorPart;
};

TEST_F(ProgramTest, EveryErrorIsOneLineAnExitCodeAndNoOutput) {
    // The year limit counts the month after a search span: from 9999-01 over 1 year the span ends
    // in December 9999, but the next month is in the year 10000, so it is refused. For crisis, 5
    // days from 9999-12-30 run to 3 January 10000. Unknown people and unreadable birth dates are
    // data errors; the rest are usage errors.
    const BadCase cases[] = {
        {{"dya"}, ExitUsageError, "unknown command 'dya'"},
        {{"day", "--bogus"}, ExitUsageError, "Unknown option 'bogus'"},
        {{"day", "--date"}, ExitUsageError, "Missing value after '--date'"},
        {{"day", "--date", "2024-02-30"}, ExitUsageError, "--date: '2024-02-30' is not a date"},
        {{"day", "--date", "5.3.2024"}, ExitUsageError, "--date: '5.3.2024' is not a date"},
        {{"day", "--shape", "round"}, ExitUsageError, "--shape: 'round'"},
        {{"day", "extra"}, ExitUsageError, "unexpected argument 'extra'"},
        {{"month", "--month", "2024-13"}, ExitUsageError, "--month: '2024-13' is not a month"},
        {{"compat", "--person", "Ann"}, ExitUsageError, "--with is missing"},
        {{"search", "--years", "1000"}, ExitUsageError, "--years: '1000' is not a whole number"},
        {{"search", "--years", " 5"}, ExitUsageError, "--years: ' 5' is not a whole number"},
        {{"search", "--best", "50"}, ExitUsageError, "--best: '50'"},
        {{"search", "--worst", "x"}, ExitUsageError, "--worst: 'x'"},
        {{"search", "--csv", "--ics"}, ExitUsageError, "--csv and --ics exclude each other"},
        {{"search", "--from", "9999-01", "--years", "2"}, ExitUsageError, "after the year 9999"},
        {{"search", "--from", "9999-01", "--years", "1"}, ExitUsageError, "after the year 9999"},
        {{"search", "--from", "9990-02", "--years", "10"}, ExitUsageError, "after the year 9999"},
        {{"crisis", "--days", "3", "--months", "1"}, ExitUsageError, "exclude each other"},
        {{"crisis", "--ics", "--json"}, ExitUsageError, "--ics and --json exclude each other"},
        {{"search", "--json", "--csv"}, ExitUsageError, "--csv and --json exclude each other"},
        {{"crisis", "--from", "9999-12-30", "--days", "5"}, ExitUsageError, "after the year 9999"},
        {{"day", "--person", "Zed"}, ExitDataError, "no person is named 'Zed'"},
        {{"day", "--person", "Broken"},
         ExitDataError,
         "'31.02.1990' is not a valid date: the date of birth of Broken"},
        {{"crisis", "--person", "Ann", "--person", "Broken", "--ics"},
         ExitDataError,
         "the date of birth of Broken"},
        {{"compat", "--person", "Ann", "--with", "Nobody", "--json"},
         ExitDataError,
         "no person is named 'Nobody'"},
    };
    for (const BadCase& bad : cases) {
        SCOPED_TRACE(bad.arguments.join(' ').toStdString());
        const ProgramRun run = Pelmora(bad.arguments);
        EXPECT_EQ(run.exitCode, bad.exitCode);
        // Nothing may reach standard output on an error, not even when --json or --ics asked for a
        // document.
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.startsWith("pelmora: ")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(bad.errorPart)) << run.err.toStdString();
        // One newline in all, and below it the check that it comes last: together they mean a
        // single, finished line.
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith('\n'));
    }
}

// A person named twice, in any letter case, is listed once: the calendar
// then has no UID twice.
TEST_F(ProgramTest, APersonNamedTwiceInCrisisIsListedOnce) {
    // The run with one name is the measure for the run with two.
    const ProgramRun once = Pelmora({"crisis", "--person", "Ann", "--days", "40", "--ics"});
    const ProgramRun twice =
        Pelmora({"crisis", "--person", "Ann", "--person", "ann", "--days", "40", "--ics"});
    ASSERT_EQ(twice.exitCode, 0) << twice.err.toStdString();
    // Without any event the comparison below would hold trivially, so the 40 days must contain at
    // least one.
    EXPECT_GT(once.out.count("UID:"), 0);
    EXPECT_EQ(twice.out.count("UID:"), once.out.count("UID:"));
}

// The steps build on one another in the same folder: the settings are overwritten first, then the
// person file is replaced, so their order matters.
TEST_F(ProgramTest, DataErrorsOfTheFolder) {
    // No person shown: the settings name nobody stored.
    QFile settings(home.filePath("pelmora.ini"));
    // WriteOnly truncates the copied settings, so only the section written below remains.
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[Persons]\r\nPerson1=Gone\r\n");
    // Closing flushes the text to disk before the child process reads it.
    settings.close();
    ProgramRun run = Pelmora({"day"});
    EXPECT_EQ(run.exitCode, ExitDataError);
    EXPECT_EQ(run.err, "pelmora: no person is shown; name one with --person\n");
    EXPECT_EQ(run.out, "");

    // A person file that exists but cannot be read.
    QFile::remove(home.filePath("pelmora.dat"));
    // A directory under the file's name exists but cannot be opened as a file, whatever rights the
    // test runs with.
    ASSERT_TRUE(QDir(home.path()).mkdir("pelmora.dat"));
    // Ann is named outright, because the settings written above show nobody who is stored.
    run = Pelmora({"day", "--person", "Ann"});
    EXPECT_EQ(run.exitCode, ExitDataError);
    EXPECT_TRUE(run.err.startsWith("pelmora: Unable to read ")) << run.err.toStdString();
    EXPECT_EQ(run.out, "");

    // PELMORA_HOME naming a file, or a folder below one: the folder is
    // what is wrong, not the person.
    const QString file = home.filePath("pelmora.ini");
    // Both paths must lead to the same culprit: for "pelmora.ini/below" the message gives the
    // whole path as the data folder, yet names pelmora.ini as what is not a folder.
    for (const QString& folder : {file, file + "/below"}) {
        run = Pelmora({"day", "--person", "Ann"}, folder);
        EXPECT_EQ(run.exitCode, ExitDataError);
        EXPECT_EQ(run.err, "pelmora: cannot read the data folder " + folder.toUtf8() + ": " +
                               file.toUtf8() + " is not a folder\n");
        EXPECT_EQ(run.out, "");
    }

    // An empty folder: no person at all.
    const QTemporaryDir empty;
    // Started directly, not through Pelmora(), so only PELMORA_HOME differs from the environment
    // of the test run; display and locale stay as they are.
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PELMORA_HOME", empty.path());
    program.setProcessEnvironment(env);
    program.start(PELMORA_PROGRAM, {"month"});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), ExitDataError);
    EXPECT_EQ(program.readAllStandardError(), "pelmora: no person is stored yet\n");
    // The failed command must also leave the folder empty, with no new settings or person file in
    // it.
    EXPECT_EQ(QDir(empty.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

TEST_F(ProgramTest, CommandsOnlyReadTheDataFiles) {
    const QByteArray settings = Digest("pelmora.ini");
    const QByteArray persons = Digest("pelmora.dat");
    // The time is compared as well as the digest, because rewriting the file with the same bytes
    // would leave the digest unchanged.
    const QDateTime modified = QFileInfo(home.filePath("pelmora.ini")).lastModified();
    // Covers each of the five commands and the help, with some of the export forms among them.
    for (const QStringList& arguments : {QStringList{"day"},
                                         {"month", "--json"},
                                         {"compat", "--person", "Ann", "--with", "Bob"},
                                         {"search", "--years", "1", "--ics"},
                                         {"crisis", "--ics"},
                                         {"--help"}}) {
        EXPECT_EQ(Pelmora(arguments).exitCode, ExitOk) << arguments.join(' ').toStdString();
    }
    EXPECT_EQ(Digest("pelmora.ini"), settings);
    EXPECT_EQ(Digest("pelmora.dat"), persons);
    EXPECT_EQ(QFileInfo(home.filePath("pelmora.ini")).lastModified(), modified);
    // The exact list shows that no further file was left behind. entryList sorts by name, hence
    // pelmora.dat before pelmora.ini.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              (QStringList{"pelmora.dat", "pelmora.ini"}));
}

TEST_F(ProgramTest, HelpAndVersion) {
    const ProgramRun version = Pelmora({"--version"});
    EXPECT_EQ(version.exitCode, ExitOk);
    EXPECT_TRUE(version.out.startsWith("pelmora ")) << version.out.toStdString();
    const ProgramRun help = Pelmora({"--help"});
    EXPECT_EQ(help.exitCode, ExitOk);
    for (const char* command : {"day", "month", "compat", "search", "crisis"}) {
        // Looks for the command at the start of a line, indented by two spaces, and followed by a
        // space, so the same word within a sentence or as part of a longer one does not count.
        EXPECT_TRUE(help.out.contains(QByteArray("\n  ") + command + ' ')) << command;
        const ProgramRun commandHelp = Pelmora({command, "--help"});
        EXPECT_EQ(commandHelp.exitCode, ExitOk);
        EXPECT_TRUE(commandHelp.out.contains("--help")) << command;
    }
}

// The manual page names every command and every option that --help names.
TEST_F(ProgramTest, TheManualPageNamesWhatHelpNames) {
    const QByteArray manual = testing::ReadFile(PELMORA_MAN_PAGE);
    // ReadFile returns nothing for a file it cannot open; stopping here gives one clear failure
    // instead of one for each name.
    ASSERT_FALSE(manual.isEmpty());
    // Takes the name without its dashes, and only at the start of the text or after white space:
    // "-v, --version" gives "version".
    static const QRegularExpression Option(QStringLiteral("(?:^|\\s)--([a-z-]+)"));
    int options = 0;
    for (const char* command : {"day", "month", "compat", "search", "crisis"}) {
        // In the page's source the command stands alone on a line after the bold macro, as ".B
        // day".
        EXPECT_TRUE(manual.contains(QByteArray(".B ") + command + '\n')) << command;
        // The general help is added to each command's own, so the options it names are checked
        // once per command.
        const QString help =
            QString::fromUtf8(Pelmora({command, "--help"}).out + Pelmora({"--help"}).out);
        for (const QRegularExpressionMatch& match : Option.globalMatch(help)) {
            ++options;
            const QByteArray name = match.captured(1).toUtf8();
            // Manual page source writes the dash as "\-", so --person is looked for as
            // "\-\-person".
            EXPECT_TRUE(manual.contains("\\-\\-" + name)) << command << " --" << name.data();
        }
    }
    // Guards against a pattern that finds nothing, which would let the loop pass without checking.
    // Repeated names count each time.
    EXPECT_GT(options, 20);
}

// jq reads every JSON form, and a few facts of each come out as the texts
// say them.
TEST_F(ProgramTest, JqReadsEveryJsonForm) {
    const QString jq = QStandardPaths::findExecutable("jq");
    // A missing jq fails the test instead of skipping it.
    ASSERT_FALSE(jq.isEmpty()) << "jq is not installed (scripts/install-deps)";
    struct Query {
        QStringList arguments;
        const char* filter;
        const char* expected;
    };
    // The expected texts are jq's own output: one line per result, with strings still in their
    // JSON quotes. Ann, born 1965-03-07, is 58 on 2024-03-05, two days before her next birthday.
    // February 2024 has 29 days. One month from 2024-03-01 ends on 2024-03-31, as the last day is
    // included, and crisisDays[4] is the fifth entry, since jq counts from 0.
    const Query queries[] = {
        {{"day", "--date", "2024-03-05", "--json"},
         R"(.name + " " + (.age.years|tostring) + " " + (.values[] | select(.component=="Physical") | .phase))",
         "\"Ann 58 Negative\"\n"},
        {{"day", "--date", "2024-03-10", "--person", "Bob", "--shape", "enhanced", "--json"},
         "[.values[].percent]",
         "[34,81,2,19,39]\n"},
        {{"month", "--month", "2024-02", "--json"},
         "(.days|length), .bestDay, .worstDay",
         "29\n\"2024-02-21\"\n\"2024-02-03\"\n"},
        {{"compat", "--person", "Ann", "--with", "Zoë, Jr.", "--date", "2024-03-05", "--json"},
         "[.compatibility[].percent], [.persons[].name]",
         "[4,36,64,53]\n[\"Ann\",\"Zoë, Jr.\"]\n"},
        // The same days as the CSV and text forms (golden search.csv, crisis.txt).
        {{"search", "--from", "2024-01", "--years", "1", "--best", "75", "--worst", "25", "--json"},
         R"([.days[:4][] | .date + "," + .kind + "," + (.percent|tostring)])",
         R"(["2024-01-16,worst,25","2024-01-27,best,77","2024-01-28,best,80","2024-02-01,worst,23"])"
         "\n"},
        {{"crisis", "--person", "Ann", "--person", "Zoë, Jr.", "--months", "1", "--from",
          "2024-03-01", "--json"},
         R"(.to, (.crisisDays|length), (.crisisDays[4] | .date + " " + .summary))",
         "\"2024-03-31\"\n14\n\"2024-03-12 Emotional crisis for Zoë, Jr.\"\n"},
    };
    for (const Query& query : queries) {
        SCOPED_TRACE(query.arguments.join(' ').toStdString());
        const ProgramRun run = Pelmora(query.arguments);
        ASSERT_EQ(run.exitCode, ExitOk) << run.err.toStdString();
        QProcess reader;
        // With -c each result is written compactly on a single line, which the expected arrays
        // rely on.
        reader.start(jq, {"-c", query.filter});
        reader.write(run.out);
        // jq reads until its input ends; with the channel left open it would go on waiting and the
        // wait below would time out.
        reader.closeWriteChannel();
        ASSERT_TRUE(reader.waitForFinished(30000));
        // jq exits with an error when its input is not valid JSON or the filter does not fit it.
        EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
        EXPECT_EQ(reader.readAllStandardOutput(), query.expected);
    }
}

} // namespace
} // namespace pelmora::cli
